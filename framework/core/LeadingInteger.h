#pragma once

#include <cstdint>
#include <string_view>

// The integer a text starts with, found as the old runtime's text-to-number conversions
// found it: blanks and tabs (no other white space), then at most one sign, then decimal
// digits up to the first character that is not one ("12abc" is 12); a blank between the
// sign and the digits, or a second sign, leaves no digits. The profile's integers, the
// amount field and the personal food file's values are all found so; what the digits then
// become (wrapped to 16 bits, saturated, a negative value refused) is each reader's rule.
struct LeadingInteger {
    bool negative = false;   // a '-' came before the digits
    std::string_view digits; // the digits, a view into the text; empty when there are none
};

LeadingInteger ScanLeadingInteger(std::string_view text);

// The leading integer kept to its low 16 bits and read back signed, as the old 16-bit
// conversion gave it: "65535" is -1, "70000" is 4464, "-65535" is 1, a text that starts
// with no number 0. However many digits there are, nothing overflows.
std::int16_t LeadingInt16(std::string_view text);
