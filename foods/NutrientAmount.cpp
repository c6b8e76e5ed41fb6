/*
 * Turns decimal text into whole nanograms and nanograms into the rounded values of the food file.
 * NanogramsPerUnit gives the factor that ParseAmount multiplies by, and the two rounding functions
 * divide back down. It is all integer arithmetic, so the limits below are what keep it from
 * overflowing.
 */
#include "foods/NutrientAmount.h"

#include <algorithm>

namespace {

constexpr Nanograms PER_GRAM = 1'000'000'000;
constexpr std::int32_t MAX_VALUE = 32767;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Adding half the divisor rounds halves up for amounts that are not negative: 1.15 g in decigrams
// is (1,150,000,000 + 50,000,000) / 100,000,000 = 12. The cap is applied before narrowing to 32
// bits.
std::int32_t Rounded(Nanograms amount, Nanograms per) {
    return static_cast<std::int32_t>(std::min<Nanograms>((amount + per / 2) / per, MAX_VALUE));
}

} // namespace

std::optional<Nanograms> NanogramsPerUnit(std::string_view unit) {
    struct Unit {
        std::string_view name;
        Nanograms nanograms;
    };
    constexpr Unit units[] = {{"G", PER_GRAM}, {"MG", PER_GRAM / 1000}, {"UG", PER_GRAM / 1000000}};
    for (const Unit& u : units) {
        // Only `unit` is raised to upper case, so the names in the table must be upper case.
        // Differing lengths never match.
        if (std::equal(unit.begin(), unit.end(), u.name.begin(), u.name.end(),
                       [](char a, char b) { return Upper(a) == b; }))
            return u.nanograms;
    }
    return std::nullopt;
}

std::optional<Nanograms> ParseAmount(std::string_view text, Nanograms perUnit) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without the npos check, point + 1 would wrap to 0 and "12" would count as its own decimals.
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), IsDigit);
    };
    if (whole.size() + decimals.size() == 0 || !allDigits(whole) || !allDigits(decimals))
        return std::nullopt;
    Nanograms amount = 0;
    for (const char c : whole) {
        amount = amount * 10 + (c - '0');
        // Checked after each digit, so a long number stops before it can overflow; `perUnit` must
        // be positive.
        if (amount > AMOUNT_LIMIT / perUnit)
            return AMOUNT_LIMIT;
    }
    amount *= perUnit;
    // Nine decimals times at most a gram's nanograms stay within 64 bits.
    Nanograms fraction = 0;
    Nanograms scale = 1;
    // For "1.15" in grams, fraction is 15 and scale 100, which adds 150,000,000. Multiplying
    // before dividing keeps those digits.
    for (const char c : decimals.substr(0, 9)) {
        fraction = fraction * 10 + (c - '0');
        scale *= 10;
    }
    return std::min(amount + fraction * perUnit / scale, AMOUNT_LIMIT);
}

std::int32_t RoundToDecigrams(Nanograms amount) {
    return Rounded(amount, PER_GRAM / 10);
}

std::int32_t RoundToMilligrams(Nanograms amount) {
    return Rounded(amount, PER_GRAM / 1000);
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    // Eighteen digits stay within 64 bits; no id of the data set comes near.
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}
