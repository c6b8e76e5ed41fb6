#pragma once

#include "model/Nutrients.h"

#include <cstdint>
#include <string>

// The personal food file: one food per piece of at most 118 characters of a text
// file, counted once when opened and read from the file's current contents on
// every lookup. A lookup reads only its own piece: the pieces' starts are kept from
// the counting pass and taken anew, in one pass, when the file's identity, size or
// times show that it changed (or that another file replaced it under its name).
class CUserFoodFile {
public:
    // Opens "userfood.txt" of the current directory (the program's one instance).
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

    // Name of entry k (0 <= k < N), without the surrounding quotes. An entry that the
    // file no longer holds (it was shortened after opening) reads as an empty piece: the
    // name "" and the values (100, 0, 0, 0, 0).
    std::string GetName(unsigned k);
    // Values of food index nFood (234 + k): channel 0 the basis weight, the others for it.
    CNutrients GetUserFoodNutrients(unsigned nFood);

private:
    struct Impl;
    Impl* m_impl;
};

extern CUserFoodFile theUserFoodFile;
