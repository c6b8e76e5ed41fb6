#pragma once

#include "framework/core/FileError.h"
#include "model/Food.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using DayMeals = std::array<CMeal, NUM_MEALS>;

// Most entries a day file can hold: the archive's object index may not pass 0x7FFE.
inline constexpr std::size_t MAX_DAY_ENTRIES = 32764;

// The day file's bytes for these meals; nullopt when the day has more than
// MAX_DAY_ENTRIES entries (the archive's bad-index failure).
std::optional<std::vector<std::uint8_t>> WriteDayBytes(const DayMeals& meals);

// Reads a day from a day file's bytes. The whole day, or nullopt for any damage;
// bytes after the sixth meal are ignored.
std::optional<DayMeals> ReadDayBytes(std::span<const std::uint8_t> bytes);

// The damage a day file's bytes can have, as the object archive names it.
enum class DayFormatError {
    None,
    EndOfFile, // the bytes end inside a count or an entry
    BadIndex,  // a tag that is neither a class record nor a reference to the class CFood
    BadClass,  // a class record that does not name CFood (or a name of 64 or more bytes)
    BadSchema, // CFood with a schema number other than 0
};

// ReadDayBytes that tells the first damage found. `meals` receives the day only when the
// result is None; reading stops at the first damage.
DayFormatError ParseDayBytes(std::span<const std::uint8_t> bytes, DayMeals& meals);

// The most bytes a reader of a day can consume (six counts of 65535 entries, each with a
// class record); bytes beyond them can never matter.
inline constexpr std::size_t MAX_DAY_FILE_BYTES = NUM_MEALS * (2 + 65535 * 15);

// Loads a day file; on failure `meals` is left untouched.
FileResult LoadDayFile(const std::string& path, DayMeals& meals);

// Saves a day file. The bytes go to a temporary file in the same folder, which then
// replaces the old file, so a failure half-way leaves the old file as it was.
FileResult SaveDayFile(const std::string& path, const DayMeals& meals);
