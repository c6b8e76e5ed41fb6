#pragma once

#include <cstdint>
#include <optional>

// The amounts the quick-input popup menus offer, and the grams each choice gives.

// Serving multiples of a food's basis amount; the factors are single precision.
struct ServingChoice {
    const char* szText;
    float fFactor;
};
inline constexpr int NUM_SERVING_CHOICES = 12;
extern const ServingChoice g_servingChoices[NUM_SERVING_CHOICES];

inline constexpr int NUM_OUNCE_CHOICES = 8;
inline constexpr double GRAMS_PER_OUNCE = 28.35;

inline constexpr int NUM_GRAM_CHOICES = 10;
extern const std::uint16_t g_gramChoices[NUM_GRAM_CHOICES];

// The grams of serving row i for a food of the given basis amount: the factor times the
// basis truncated toward zero, and at least 1; nullopt when that is more than an entry's
// 16-bit amount holds (3 of a 30000 g food), so that no serving is ever applied wrapped.
std::optional<std::uint16_t> ServingAmount(int row, std::uint16_t basis);
// The grams of n whole ounces, truncated toward zero.
std::uint16_t OunceAmount(int n);

// The grams that popup command nID gives for a food of the given basis amount, or
// nullopt when nID is none of the quick-input commands or a serving too large to hold.
std::optional<std::uint16_t> QuickAmount(unsigned nID, std::uint16_t basis);
