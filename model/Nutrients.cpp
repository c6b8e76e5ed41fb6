#include "model/Nutrients.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sums wrap around in two's complement instead of overflowing: a day of 32764 entries of
// 65535 g of a pure oil passes the 32-bit range, and wrapping keeps a running total that
// gains and loses the same entry exact, which saturation would not.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

CNutrients& CNutrients::operator+=(const CNutrients& other) {
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        m_lValue[c] = WrappingAdd(m_lValue[c], std::max(other[c], 0));
    return *this;
}

CNutrients& CNutrients::operator-=(const CNutrients& other) {
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        m_lValue[c] = WrappingSub(m_lValue[c], std::max(other[c], 0));
    return *this;
}

void CNutrients::Fill(std::int16_t v) {
    m_lValue.fill(v);
}
