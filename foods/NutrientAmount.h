#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// An amount of a nutrient in billionths of a gram: exact for every decimal the data set
// writes in grams, milligrams or micrograms, so that sums and halves round as the decimals
// say (a double would take 1.15 g for a little less and round it down).
using Nanograms = std::int64_t;

// Larger amounts count as this much: far beyond what any value of the file can hold.
inline constexpr Nanograms AMOUNT_LIMIT = 1'000'000'000'000'000; // a thousand tonnes

// The nanograms that one of `unit` stands for ("G", "MG" or "UG", in any case); nullopt
// for any other unit.
std::optional<Nanograms> NanogramsPerUnit(std::string_view unit);

// The amount that `text` gives in units of `perUnit` nanograms: digits with at most one
// decimal point among them. Nullopt for anything else (a sign, an exponent, a blank, no
// digit). Decimals finer than a nanogram are dropped; larger amounts give AMOUNT_LIMIT.
std::optional<Nanograms> ParseAmount(std::string_view text, Nanograms perUnit);

// The amount in whole decigrams or milligrams, halves rounded up, at most 32767 (the
// largest value of the personal food file).
std::int32_t RoundToDecigrams(Nanograms amount);
std::int32_t RoundToMilligrams(Nanograms amount);

// A whole number of digits only (an id of the data set); nullopt for anything else.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
