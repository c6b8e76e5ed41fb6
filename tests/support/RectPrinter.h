#pragma once

#include <QRect>

#include <ostream>

// Readable failures for rectangles.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
