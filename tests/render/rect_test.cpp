/*
 * Checks the rectangle arithmetic twice: on small literal examples, then exhaustively over pairs
 * of one-dimensional spans at the limits of int. The second test keeps a 64-bit model of each span
 * beside the Rect built from it, and compares the two pixel by pixel at chosen probes. Each span
 * is tried along both axes, so a slip in only the horizontal or only the vertical code shows up.
 */
#include "render/rect.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using render::Rect;

// A few rectangles, by hand.
TEST(Rect, EdgesAndOperations) {
    // Columns 1 to 3 and rows 2 to 5: right() and bottom() are one past the last pixel, so column
    // 4 and row 6 are already outside.
    const Rect a{1, 2, 3, 4};
    EXPECT_EQ(a.right(), 4);
    EXPECT_EQ(a.bottom(), 6);
    EXPECT_TRUE(a.contains(1, 2));
    EXPECT_TRUE(a.contains(3, 5));
    EXPECT_FALSE(a.contains(4, 5));
    EXPECT_FALSE(a.contains(3, 6));
    EXPECT_EQ(intersected(a, Rect{3, 0, 5, 3}), (Rect{3, 2, 1, 1}));
    // The whole value is compared, so an empty intersection has to come back as the default Rect,
    // not as one of zero width at column 4.
    EXPECT_EQ(intersected(a, Rect{4, 2, 5, 3}), Rect{}) << "touching edges share no pixel";
    EXPECT_EQ(united(a, Rect{5, 0, 1, 1}), (Rect{1, 0, 5, 6}));
    EXPECT_EQ(united(a, Rect{9, 9, 0, 5}), a) << "an empty rectangle adds nothing";
    EXPECT_EQ(a.translated(-2, 3), (Rect{-1, 5, 3, 4}));
}

// Rectangles at the ends of int, either way along both axes: every answer is the exact one for
// the pixels that int can name, and (under the sanitizers) no sum overflows on the way. A union
// more than INT_MAX pixels long is cut to INT_MAX from its start.
TEST(Rect, ExactAtTheEndsOfInt) {
    const std::vector<int> starts{INT_MIN, INT_MIN + 1, -2, -1, 0, 1, 2, INT_MAX - 1, INT_MAX};
    const std::vector<int> lengths{INT_MIN, -1, 0, 1, 2, INT_MAX - 1, INT_MAX};
    // Includes both sides of the cuts: a span of INT_MAX pixels from INT_MIN ends with pixel -2,
    // and -1 is out.
    const std::vector<int> probes{INT_MIN, INT_MIN + 1, INT_MIN + 2, -3,          -2,     -1, 0, 1,
                                  2,       3,           INT_MAX - 2, INT_MAX - 1, INT_MAX};
    struct Span {
        std::int64_t start;
        std::int64_t length;
        // Zero and negative lengths cover nothing, as no p satisfies both comparisons.
        bool covers(std::int64_t p) const { return start <= p && p < start + length; }
    };
    std::vector<Span> spans;
    for (const int start : starts) {
        for (const int length : lengths) {
            spans.push_back({start, length});
        }
    }
    for (const bool across : {true, false}) {
        // The span along the axis under test, one pixel along the other.
        const auto rect = [&](Span s) {
            const auto start = static_cast<int>(s.start);
            const auto length = static_cast<int>(s.length);
            return across ? Rect{start, 0, length, 1} : Rect{0, start, 1, length};
        };
        const auto has = [&](const Rect& r, int p) {
            return across ? r.contains(p, 0) : r.contains(0, p);
        };
        const auto moved = [&](const Rect& r, int by) {
            return across ? r.translated(by, 0) : r.translated(0, by);
        };
        for (const Span a : spans) {
            const Rect ra = rect(a);
            const std::string name = std::string(across ? "across" : "down") + " from " +
                                     std::to_string(a.start) + ", " + std::to_string(a.length);
            // The edge saturates but the pixels do not: one pixel at INT_MAX has its right edge at
            // INT_MAX, yet must still contain INT_MAX.
            const std::int64_t end = std::clamp<std::int64_t>(a.start + a.length, INT_MIN, INT_MAX);
            ASSERT_EQ(across ? ra.right() : ra.bottom(), end) << name;
            for (const int p : probes) {
                ASSERT_EQ(has(ra, p), a.covers(p)) << name << ", pixel " << p;
            }
            for (const int by : starts) {
                const Rect m = moved(ra, by);
                for (const int p : probes) {
                    // A move past the end of int must drop pixels, not wrap: INT_MAX pixels from
                    // INT_MIN, moved by -1, still end at -3.
                    ASSERT_EQ(has(m, p), (Span{a.start + by, a.length}.covers(p)))
                        << name << " moved by " << by << ", pixel " << p;
                }
            }
            for (const Span b : spans) {
                const Rect rb = rect(b);
                const Rect both = intersected(ra, rb);
                const Rect either = united(ra, rb);
                const bool aEmpty = a.length <= 0;
                const bool bEmpty = b.length <= 0;
                const std::int64_t first = std::min(a.start, b.start);
                const std::int64_t last = std::max(a.start + a.length, b.start + b.length);
                const Span hull{first, std::min<std::int64_t>(last - first, INT_MAX)};
                for (const int p : probes) {
                    ASSERT_EQ(has(both, p), a.covers(p) && b.covers(p))
                        << name << " with " << b.start << ", " << b.length << ", pixel " << p;
                    // An empty operand is set aside first, since its start would otherwise stretch
                    // the hull.
                    const bool expected = aEmpty   ? b.covers(p)
                                          : bEmpty ? a.covers(p)
                                                   : hull.covers(p);
                    ASSERT_EQ(has(either, p), expected)
                        << name << " and " << b.start << ", " << b.length << ", pixel " << p;
                }
            }
        }
    }
}

} // namespace
