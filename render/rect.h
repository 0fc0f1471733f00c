#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace render {

// A rectangle of pixels: left and top included, width and height counted from there. Any int
// values are allowed. Its pixels are those with int coordinates; where an edge lies past int's
// range, right() and bottom() stop at INT_MAX (a column no frame has), and the operations below
// keep the pixels that int can name, all without an int sum that could overflow.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return clampedToInt(std::int64_t{x} + width); }   // first column past it
    int bottom() const { return clampedToInt(std::int64_t{y} + height); } // first row past it
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const {
        return px >= x && py >= y && std::int64_t{px} < std::int64_t{x} + width &&
               std::int64_t{py} < std::int64_t{y} + height;
    }
    Rect translated(int dx, int dy) const {
        const Span columns = within(std::int64_t{x} + dx, width);
        const Span rows = within(std::int64_t{y} + dy, height);
        return {columns.start, rows.start, columns.length, rows.length};
    }

    friend bool operator==(const Rect&, const Rect&) = default;

private:
    static int clampedToInt(std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    }

    // The columns (or rows) [first, first + length), where first may lie outside int: the part
    // that int can name, as a start and a length, length 0 where none is left.
    struct Span {
        int start;
        int length;
    };
    static Span within(std::int64_t first, int length) {
        if (first > INT_MAX) {
            return {INT_MAX, 0};
        }
        if (first >= INT_MIN) {
            return {static_cast<int>(first), length};
        }
        // Less than length, as first lies left of INT_MIN.
        return {INT_MIN, static_cast<int>(std::max<std::int64_t>(first + length - INT_MIN, 0))};
    }
};

inline Rect intersected(const Rect& a, const Rect& b) {
    const std::int64_t left = std::max(a.x, b.x);
    const std::int64_t top = std::max(a.y, b.y);
    const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
    const std::int64_t bottom =
        std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
    if (right <= left || bottom <= top) {
        return {};
    }
    // Never wider than either: the lengths fit in int.
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// The smallest rectangle that holds both; an empty one adds nothing. One that int cannot hold,
// more than INT_MAX pixels across or down, is cut to INT_MAX from its left or top.
inline Rect united(const Rect& a, const Rect& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const std::int64_t right = std::max(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
    const std::int64_t bottom =
        std::max(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
    return {left, top, static_cast<int>(std::min<std::int64_t>(right - left, INT_MAX)),
            static_cast<int>(std::min<std::int64_t>(bottom - top, INT_MAX))};
}

inline bool intersects(const Rect& a, const Rect& b) {
    return !intersected(a, b).empty();
}

} // namespace render
