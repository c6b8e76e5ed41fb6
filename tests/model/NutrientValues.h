#pragma once

#include "model/Nutrients.h"

#include <cstdint>

// A nutrient vector written out: weight, total fat, saturated fat, omega-3, cholesterol.
inline CNutrients Vec(std::int32_t w, std::int32_t f, std::int32_t s, std::int32_t o,
                      std::int32_t c) {
    CNutrients v;
    v.m_lValue = {w, f, s, o, c};
    return v;
}
