/*
 * Turns a painter's drawing into a list of values that a test can compare and print; nothing
 * reaches a screen. Each override of the canvas wraps its arguments in a small struct and appends
 * it to one vector. Two entries are equal just when they hold the same struct type with equal
 * fields, so a pen and a brush set to one colour still differ. The stream operators give each
 * struct its text, and PrintTo picks the one for the type held.
 */
#pragma once

#include "simulation/canvas.h"

#include <ostream>
#include <variant>
#include <vector>

// Readable failure messages for the drawing's values.
namespace drawing {

// int{} makes the channels print as numbers even where their type is a character type. Being in
// Color's own namespace lets argument-dependent lookup find this from recording, whose own
// operators hide outer ones.
inline std::ostream& operator<<(std::ostream& out, drawing::Color c) {
    return out << "rgb(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

} // namespace drawing

namespace simulation {

inline std::ostream& operator<<(std::ostream& out, Point p) {
    return out << "(" << p.X << "," << p.Y << ")";
}

} // namespace simulation

namespace recording {

using drawing::Color;
using simulation::Point;

struct PenColor {
    drawing::Color color;
    friend bool operator==(const PenColor&, const PenColor&) = default;
};
struct PenWidth {
    int width = 0;
    friend bool operator==(const PenWidth&, const PenWidth&) = default;
};
struct BrushColor {
    drawing::Color color;
    friend bool operator==(const BrushColor&, const BrushColor&) = default;
};
// With no fields, any two are equal: a comparison checks only that the call came at this place.
struct BrushSolid {
    friend bool operator==(const BrushSolid&, const BrushSolid&) = default;
};
struct Polygon {
    std::vector<Point> vertices;
    friend bool operator==(const Polygon&, const Polygon&) = default;
};
struct MoveTo {
    Point to;
    friend bool operator==(const MoveTo&, const MoveTo&) = default;
};
struct LineTo {
    Point to;
    friend bool operator==(const LineTo&, const LineTo&) = default;
};
// Edges are kept as passed, so the same box with left and right swapped compares unequal.
struct Ellipse {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Ellipse&, const Ellipse&) = default;
};

using Call =
    std::variant<PenColor, PenWidth, BrushColor, BrushSolid, Polygon, MoveTo, LineTo, Ellipse>;

// Every drawing call with its arguments, in the order the painter made them.
class RecordingCanvas : public simulation::Canvas {
public:
    void setPenColor(drawing::Color color) override { calls.push_back(PenColor{color}); }
    void setPenWidth(int width) override { calls.push_back(PenWidth{width}); }
    void setBrushColor(drawing::Color color) override { calls.push_back(BrushColor{color}); }
    void setBrushSolid() override { calls.push_back(BrushSolid{}); }
    void polygon(std::span<const Point> vertices) override {
        // A span only refers to the caller's points, so they are copied to outlive the call.
        calls.push_back(Polygon{{vertices.begin(), vertices.end()}});
    }
    void moveTo(Point to) override { calls.push_back(MoveTo{to}); }
    void lineTo(Point to) override { calls.push_back(LineTo{to}); }
    void ellipse(int left, int top, int right, int bottom) override {
        calls.push_back(Ellipse{left, top, right, bottom});
    }

    std::vector<Call> calls;
};

inline std::ostream& operator<<(std::ostream& out, const PenColor& c) {
    return out << "penColor " << c.color;
}
inline std::ostream& operator<<(std::ostream& out, const PenWidth& c) {
    return out << "penWidth " << c.width;
}
inline std::ostream& operator<<(std::ostream& out, const BrushColor& c) {
    return out << "brushColor " << c.color;
}
inline std::ostream& operator<<(std::ostream& out, const BrushSolid&) {
    return out << "brushSolid";
}
// Vertices (0,0) and (4,2) give "polygon (0,0) (4,2)"; an empty list gives just "polygon".
inline std::ostream& operator<<(std::ostream& out, const Polygon& c) {
    out << "polygon";
    for (const Point& p : c.vertices) {
        out << " " << p;
    }
    return out;
}
inline std::ostream& operator<<(std::ostream& out, const MoveTo& c) {
    return out << "moveTo " << c.to;
}
inline std::ostream& operator<<(std::ostream& out, const LineTo& c) {
    return out << "lineTo " << c.to;
}
inline std::ostream& operator<<(std::ostream& out, const Ellipse& c) {
    return out << "ellipse " << c.left << "," << c.top << "," << c.right << "," << c.bottom;
}
// The generic lambda is compiled for every alternative of Call, so a new one needs its own
// operator<<.
inline void PrintTo(const Call& call, std::ostream* out) {
    std::visit([out](const auto& c) { *out << c; }, call);
}

} // namespace recording
