#include "model/PortionFormat.h"

#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

std::string FormatPortion(double x) {
    // A count that is no number (a basis of 0) has no value to show, like a missing value.
    if (!std::isfinite(x))
        return res::LoadString(IDS_VALUE_NA);
    // Appended to the sign: GCC 12 at -O3 warns falsely (-Wrestrict) for "-" + text,
    // which inserts at the front of the string.
    if (x < 0)
        return std::string("-").append(FormatPortion(-x));

    // Round the shortest decimal text that stands for x, not its binary value: an amount of
    // 15 g of a 100 g basis is 0.15 to the user even though the nearest double lies a
    // little below it, and it shows as 0.2. Ties go away from zero.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    const std::string_view text(buf, ec == std::errc() ? end - buf : 0);
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point < text.size() ? text.substr(point + 1) : "";

    // From 10 up the whole part stands alone, truncated, as it also does for a count below
    // 10 that rounds up to 10.0 (9.96 shows as 9): the text never claims more units than
    // the entry holds.
    if (whole.size() >= 2)
        return std::string(whole);
    int units = whole.empty() ? 0 : whole[0] - '0';
    int tenths = fraction.empty() ? 0 : fraction[0] - '0';
    if (fraction.size() >= 2 && fraction[1] >= '5') {
        if (++tenths == 10) {
            tenths = 0;
            ++units;
        }
    }
    if (units == 10)
        return std::string(whole);
    return std::string{static_cast<char>('0' + units), '.', static_cast<char>('0' + tenths)};
}
