#pragma once

#include <array>
#include <cstdint>

// Nutrient channels, in the fixed order every vector, column and file uses.
enum NutrientChannel : int {
    NUT_WEIGHT = 0,      // gram
    NUT_TOTAL_FAT = 1,   // decigram
    NUT_SAT_FAT = 2,     // decigram
    NUT_OMEGA3 = 3,      // decigram
    NUT_CHOLESTEROL = 4, // milligram
};
inline constexpr int NUM_NUTRIENTS = 5;

// Five signed 32-bit channels. A plain value: copied freely, default all zeros.
class CNutrients {
public:
    std::array<std::int32_t, NUM_NUTRIENTS> m_lValue{};

    // Adds other's channels, each negative one counting as 0.
    CNutrients& operator+=(const CNutrients& other);
    // Subtracts other's channels, each negative one counting as 0.
    CNutrients& operator-=(const CNutrients& other);
    // Every channel set to v, sign-extended.
    void Fill(std::int16_t v);

    std::int32_t& operator[](int c) { return m_lValue[c]; }
    std::int32_t operator[](int c) const { return m_lValue[c]; }
    friend bool operator==(const CNutrients&, const CNutrients&) = default;
};
