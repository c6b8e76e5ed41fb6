/*
 * Splits the integer at the start of a text into sign and digits without converting it;
 * LeadingInt16 then turns those digits into a wrapped 16-bit value.
 */
#include "framework/core/LeadingInteger.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

LeadingInteger ScanLeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    LeadingInteger number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.negative = text[i] == '-';
        ++i;
    }
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    number.digits = text.substr(i, end - i);
    return number;
}

std::int16_t LeadingInt16(std::string_view text) {
    const LeadingInteger number = ScanLeadingInteger(text);
    // Unsigned 16-bit arithmetic wraps the way the old 16-bit conversion did.
    std::uint16_t value = 0;
    // Cutting to 16 bits at each digit gives the same low bits as cutting once at the end: "70000"
    // runs 7, 70, 700, 7000, then 70000 - 65536 = 4464.
    for (const char digit : number.digits)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(digit - '0'));
    // For "-65535" value is 65535 here, and 0 - 65535 wraps to 1.
    if (number.negative)
        value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}
