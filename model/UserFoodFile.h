#pragma once

#include "model/FoodDatabase.h"
#include "model/Nutrients.h"
#include "model/UserFoodPiece.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// A day names its foods by 16-bit indices, and 65535 is a deleted food whatever the file
// holds (it stands for "any larger value"): the pieces beyond can never be eaten.
inline constexpr std::size_t MAX_USER_FOODS =
    std::numeric_limits<std::uint16_t>::max() - NUM_BUILTIN_FOODS;

// The personal food file: one food per piece of at most 118 characters of a text
// file, counted once when opened (the count keeps nothing of the text). Its text is read
// whole at the first lookup and again only when CheckForChanges finds that the file
// changed (its identity, size or times differ, or another file replaced it under its
// name); an entry is parsed at its first lookup and kept for as long as that version of
// the file is the one read. Lookups ask the system nothing, but for that first reading.
class CUserFoodFile {
public:
    // Opens the personal food file that FindUserFoodFile names for this process: the
    // current folder's, else the data folder's (the program's one instance).
    CUserFoodFile();
    explicit CUserFoodFile(const std::string& path);
    ~CUserFoodFile();
    CUserFoodFile(const CUserFoodFile&) = delete;
    CUserFoodFile& operator=(const CUserFoodFile&) = delete;

    // Closes any open file, then opens and counts `path`. N = 0 when it cannot be opened
    // or is no plain file (a pipe is not waited for).
    void Open(const std::string& path);
    void Close();

    bool IsOpen() const;
    // N, the number of entries counted when the file was opened: at most 65301, the
    // personal foods that the indices 234 to 65534 of a day's entries can name.
    std::uint16_t GetCount() const;

    // Reads the file again when it changed since it was last read, following its name to a
    // file that replaced it (a file whose name has gone away is read on as it was);
    // otherwise only looks at the file's stamp. Every lookup until the next call reads the
    // version this call found, so one action sees one version of the file and the next
    // action sees an edit made in between. Called once at the start of each user action of
    // the window program (the action start of its command routing) and of each run of
    // tav-report. N stays as counted at open.
    void CheckForChanges();

    // Entry k (0 <= k < N) of the version last read, parsed at its first lookup; the
    // reference holds until the next CheckForChanges, Open or Close. An entry that the file
    // no longer holds (it was shortened after opening) reads as an empty piece: the name ""
    // and the values (100, 0, 0, 0, 0). Looking up the entries in turn lists the personal
    // foods in file order.
    const UserFoodEntry& GetEntry(unsigned k);
    // Name of entry k, without the surrounding quotes.
    std::string GetName(unsigned k);
    // Values of food index nFood (234 + k): channel 0 the basis weight, the others for it.
    CNutrients GetUserFoodNutrients(unsigned nFood);

    // How often this object asked the system for the file's stamp (a stat or fstat) and
    // read the file's text from its start: what tests and benchmarks hold the reading to.
    struct FileCalls {
        std::uint64_t stamps = 0;
        std::uint64_t texts = 0;
    };
    FileCalls Calls() const;

private:
    struct Impl;
    Impl* m_impl;
};

extern CUserFoodFile theUserFoodFile;
