#include "simulation/extended_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using simulation::ExtendedReal;

constexpr bool LongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;
// The smallest normalised significand, 2^63: the results expected below have this bit set.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;
// The largest significand, 2^64 - 1; adding 1 to it carries into a 65th bit and raises the
// exponent.
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// sign x significand x 2^exponent.
struct Parts {
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    // Compares the fields, not the value: 1 x 2^0 and 2^63 x 2^-63 are both one, yet unequal here.
    // Expected results therefore have to be written in normalised form, while operands need not
    // be.
    friend bool operator==(const Parts&, const Parts&) = default;
};

std::ostream& operator<<(std::ostream& out, const Parts& p) {
    return out << (p.negative ? "-" : "+") << p.significand << " * 2^" << p.exponent;
}

ExtendedReal make(Parts p) {
    return ExtendedReal::fromParts(p.negative, p.significand, p.exponent);
}

Parts partsOf(const ExtendedReal& x) {
    return {x.negative(), x.significand(), x.exponent()};
}

long double toLongDouble(Parts p) {
    // Exact where long double holds 64 significand bits, as the conversion keeps every bit and
    // ldexp changes just the exponent. With a narrower format the conversion itself could round.
    const long double magnitude = std::ldexp(static_cast<long double>(p.significand), p.exponent);
    return p.negative ? -magnitude : magnitude;
}

// Significands drawn by xorshift, the same on every run.
struct XorShift {
    std::uint64_t state;
    std::uint64_t operator()() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

enum class Operation { Subtract, Multiply, Divide };

ExtendedReal apply(Operation operation, const ExtendedReal& a, const ExtendedReal& b) {
    switch (operation) {
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    // Reached just for a value outside the enumerators; it gives every path a return value.
    return {};
}

// Mirrors the overload above, so one table entry can drive both kinds of arithmetic.
long double apply(Operation operation, long double a, long double b) {
    switch (operation) {
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    return 0;
}

struct OperationCase {
    const char* name;
    Operation operation;
    Parts left;
    Parts right;
    Parts expected; // the exact result rounded to 64 bits, halves to even, normalised
};

// (2^21 + 1)^2 = 2^42 + 2^22 + 1. Multiplied by 4194305, which is 2^22 + 1, it gives an odd 65-bit
// product: the one bit that does not fit is exactly half of the last kept place.
constexpr std::uint64_t Wide = 2097153ull * 2097153ull;
// 2^30 + 1, which normalises to 2^63 + 2^33 with exponent -33. One unit in the last place is thus
// 2^-33, and subtracting 2^-34 lands on a tie.
constexpr std::uint64_t Odd31 = (1ull << 30) + 1;

// Sums appear as subtraction of a negative operand. The spacing changes at one: below it
// neighbours are 2^-64 apart, above it 2^-63. So 1 - 2^-65 is a tie and goes to the even
// significand, one itself, while 1 - 3 x 2^-66 is three quarters of a step down and becomes
// AllOnes x 2^-64. AllOnes + 2 is 2^64 + 1, where the spacing is 2, so it ties and falls back to
// 2^64.
const OperationCase OperationCases[] = {
    {"product on a tie, kept bit even: down",
     Operation::Multiply,
     {false, Wide, 0},
     {false, 4194305, 0},
     {false, 9223383031975247872ull, 1}},
    {"product on a tie, kept bit odd: up",
     Operation::Multiply,
     {false, Wide, 0},
     {false, 4194307, 0},
     {false, 9223387430025953282ull, 1}},
    {"product just short of a tie",
     Operation::Multiply,
     {false, AllOnes, 0},
     {false, Top + 1, 0},
     {false, Top, 64}},
    {"difference on a tie, kept bit odd: up",
     Operation::Subtract,
     {false, Odd31, 0},
     {false, 1, -34},
     {false, 9223372045444710400ull, -33}},
    {"difference on a tie, kept bit even: down",
     Operation::Subtract,
     {false, Odd31, 0},
     {false, 3, -34},
     {false, 9223372045444710398ull, -33}},
    {"difference just past a tie",
     Operation::Subtract,
     {false, Odd31, 0},
     {false, (1ull << 26) + 1, -60},
     {false, 9223372045444710399ull, -33}},
    {"difference just short of a tie",
     Operation::Subtract,
     {false, Odd31, 0},
     {false, (1ull << 26) - 1, -60},
     {false, 9223372045444710400ull, -33}},
    {"subtrahend far below the last bit",
     Operation::Subtract,
     {false, 1, 0},
     {false, 1, -100},
     {false, Top, -63}},
    {"tie just below one", Operation::Subtract, {false, 1, 0}, {false, 1, -65}, {false, Top, -63}},
    {"just past the tie below one",
     Operation::Subtract,
     {false, 1, 0},
     {false, 3, -66},
     {false, AllOnes, -64}},
    // The subtrahend's last bit lies below every guard bit: without it the result would sit on
    // a tie and go the other way.
    {"just short of the tie below one by a far bit",
     Operation::Subtract,
     {false, 1, 0},
     {false, Top + 1, -128},
     {false, AllOnes, -64}},
    {"sum just past a tie by a far bit",
     Operation::Subtract,
     {false, 1, 0},
     {true, Top + 1, -127},
     {false, Top + 1, -63}},
    {"sum carrying into a new bit, exact",
     Operation::Subtract,
     {false, AllOnes, 0},
     {true, 1, 0},
     {false, Top, 1}},
    {"sum carrying onto a tie",
     Operation::Subtract,
     {false, AllOnes, 0},
     {true, 2, 0},
     {false, Top, 1}},
    {"difference changing sign",
     Operation::Subtract,
     {false, 2, 0},
     {false, 5, 0},
     {true, 13835058055282163712ull, -62}},
    {"a third",
     Operation::Divide,
     {false, 1, 0},
     {false, 3, 0},
     {false, 12297829382473034411ull, -65}},
    {"negative quotient",
     Operation::Divide,
     {true, 7, 0},
     {false, 3, 0},
     {true, 10760600709663905109ull, -62}},
    {"the drift's 250 / 60",
     Operation::Divide,
     {false, 250, 0},
     {false, 60, 0},
     {false, 9607679205057058133ull, -61}},
    {"largest significands",
     Operation::Divide,
     {false, AllOnes, 0},
     {false, Top + 1, 0},
     {false, 18446744073709551613ull, -63}},
};

// Each operation rounds its exact result once, to nearest with halves to even.
TEST(ExtendedReal, OperationsRoundTheExactResult) {
    for (const OperationCase& c : OperationCases) {
        EXPECT_EQ(partsOf(apply(c.operation, make(c.left), make(c.right))), c.expected) << c.name;
    }
}

// The same cases through the x87 unit, where long double is its format.
TEST(ExtendedReal, OperationsMatchLongDouble) {
    if constexpr (LongDoubleIsExtended) {
        for (const OperationCase& c : OperationCases) {
            const ExtendedReal result = apply(c.operation, make(c.left), make(c.right));
            // The comparison is made in long double and leaves the table's expected column out, so
            // the two tests judge the results independently.
            EXPECT_EQ(toLongDouble(partsOf(result)),
                      apply(c.operation, toLongDouble(c.left), toLongDouble(c.right)))
                << c.name;
        }
    } else {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
}

// Quotients of many significands through the x87 unit: the division's digit estimates are
// corrected where they come out too large, which only some divisors show (a low top digit, a
// numerator just under the divisor, long runs of ones or zeros), so these are drawn among them.
TEST(ExtendedReal, QuotientsMatchLongDouble) {
    if constexpr (!LongDoubleIsExtended) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    } else {
        XorShift next{0x9E3779B97F4A7C15ULL};
        const std::uint64_t shapes[] = {
            0, AllOnes, Top, Top | 0xFFFFFFFFULL, 0x80000000FFFFFFFFULL, 0xFFFFFFFF00000000ULL};
        for (int i = 0; i < 200000; ++i) {
            std::uint64_t a = next() | Top;
            std::uint64_t b = next() | Top;
            // Now and then a shape that pushes the estimates to their corrections.
            if (i % 4 == 1) {
                b = shapes[next() % std::size(shapes)] | Top | (next() & 0xFF);
            } else if (i % 4 == 2) {
                a = b - (next() & 0xFFFF);
                a |= Top;
            }
            const Parts left{(i & 1) != 0, a, -static_cast<std::int32_t>(next() % 80)};
            const Parts right{(i & 2) != 0, b, -static_cast<std::int32_t>(next() % 80)};
            const ExtendedReal quotient = make(left) / make(right);
            ASSERT_EQ(toLongDouble(partsOf(quotient)), toLongDouble(left) / toLongDouble(right))
                << std::hex << a << " / " << b;
        }
    }
}

// Divisors of at most 32 significant bits (every whole number the drift divides by) go by a
// reciprocal: one made ready once and used for many dividends gives the x87 unit's quotients, at
// the ends of the reciprocal's range (a power of two, 2^32 - 1 as the top digit), for the whole
// numbers up to 100,000, and with dividends at and just under the divisor, short themselves, or
// all ones.
TEST(ExtendedReal, ShortDivisorsMatchLongDouble) {
    if constexpr (!LongDoubleIsExtended) {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    } else {
        XorShift next{0x2545F4914F6CDD1DULL};
        std::vector<std::uint64_t> divisors{Top, 0xFFFFFFFF00000000ULL, 0x8000000100000000ULL};
        for (std::int32_t whole = 1; whole <= 100000; whole += whole < 1000 ? 1 : 97) {
            divisors.push_back(ExtendedReal::fromInt32(whole).significand());
        }
        for (int i = 0; i < 2000; ++i) {
            divisors.push_back((next() | Top) & 0xFFFFFFFF00000000ULL);
        }
        for (const std::uint64_t b : divisors) {
            const Parts right{(b & 0x100000000ULL) != 0, b,
                              -static_cast<std::int32_t>(next() % 40)};
            const ExtendedReal::Divisor divisor(make(right));
            ASSERT_NE(divisor.reciprocal(), 0U) << std::hex << b;
            const std::uint64_t dividends[] = {b,
                                               b - 1 < Top ? AllOnes : b - 1,
                                               (b - (next() & 0xFFFFFFFF)) | Top,
                                               (next() | Top) & 0xFFFFFFFF00000000ULL,
                                               AllOnes,
                                               Top,
                                               next() | Top,
                                               next() | Top};
            for (const std::uint64_t a : dividends) {
                const Parts left{(a & 1) != 0, a, -static_cast<std::int32_t>(next() % 40)};
                const long double expected = toLongDouble(left) / toLongDouble(right);
                ASSERT_EQ(toLongDouble(partsOf(make(left) / divisor)), expected)
                    << std::hex << a << " / " << b;
            }
        }
    }
}

struct RoundCase {
    const char* name;
    Parts value;
    std::int32_t expected;
};

// The final rounding to a whole row: halves to the even neighbour, anything off a half to the
// nearer one; the x87 unit agrees where long double is its format.
TEST(ExtendedReal, RoundsToTheNearestIntegerHalvesToEven) {
    // The value is significand x 2^exponent, so 2.5 is 5 x 2^-1. The near halves need all 64 bits:
    // 2^63 + 1 with exponent -64 is 0.5 + 2^-64 and rounds to 1, but a 53-bit double would hold it
    // as 0.5 and give 0.
    const RoundCase cases[] = {
        {"2.5", {false, 5, -1}, 2},
        {"3.5", {false, 7, -1}, 4},
        {"-2.5", {true, 5, -1}, -2},
        {"-3.5", {true, 7, -1}, -4},
        {"0.5", {false, 1, -1}, 0},
        {"-0.5", {true, 1, -1}, 0},
        {"1.5", {false, 3, -1}, 2},
        {"12345.5", {false, 24691, -1}, 12346},
        {"12346.5", {false, 24693, -1}, 12346},
        {"2.5 less 2^-62", {false, 5 * (1ull << 61) - 1, -62}, 2},
        {"0.5 less 2^-65", {false, AllOnes, -65}, 0},
        {"0.5 and 2^-64", {false, Top + 1, -64}, 1},
        {"-(0.5 and 2^-64)", {true, Top + 1, -64}, -1},
        {"2^-200", {false, 1, -200}, 0},
        {"largest int32", {false, (1ull << 31) - 1, 0}, 2147483647},
        {"smallest int32", {true, 1ull << 31, 0}, -2147483647 - 1},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(make(c.value).roundToInt32(), c.expected) << c.name;
        if constexpr (LongDoubleIsExtended) {
            // For -0.5 nearbyint returns negative zero, which still compares equal to the expected
            // 0.
            EXPECT_EQ(std::nearbyint(toLongDouble(c.value)), c.expected) << c.name << " (x87)";
        }
    }
}

// Every 32-bit integer fits in the significand: conversion and rounding give it back.
TEST(ExtendedReal, Int32ConvertsExactly) {
    // Zero has no leading bit to normalise, and the smallest value has magnitude 2^31, one more
    // than the largest int32. It is written as a subtraction because 2147483648 does not fit in an
    // int.
    const std::int32_t values[] = {0, 1, -1, 60, 83, -24, 2147483647, -2147483647 - 1, 123456789};
    for (const std::int32_t v : values) {
        EXPECT_EQ(ExtendedReal::fromInt32(v).roundToInt32(), v) << v;
    }
}

} // namespace
