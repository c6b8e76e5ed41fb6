#pragma once

#include <cstdint>
#include <string_view>

// The object archive's tags as the day file uses them. The archive numbers classes and
// objects with one index counter that starts at 1: the class CFood takes the first index
// when its class record is written, every entry the next one after it.
namespace dayformat {

inline constexpr std::uint16_t NEW_CLASS_TAG = 0xFFFF; // followed by a class record
inline constexpr std::uint16_t CLASS_TAG = 0x8000;     // + the index of a known class
inline constexpr std::uint16_t FOOD_SCHEMA = 0;
inline constexpr std::string_view FOOD_CLASS_NAME = "CFood";
// The archive's class name buffer; a longer name is no class it can know.
inline constexpr std::uint16_t MAX_CLASS_NAME = 64;
// The class index the writer gives CFood: it is always the first thing numbered.
inline constexpr std::uint16_t FOOD_CLASS_INDEX = 1;

} // namespace dayformat
