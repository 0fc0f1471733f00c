#pragma once

#include "drawing/color.h"
#include "render/rect.h"

#include <ostream>

// Readable failure messages for pixels and rectangles.
namespace drawing {
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgb(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}
} // namespace drawing

namespace render {
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << "}";
}
} // namespace render
