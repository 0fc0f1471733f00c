#pragma once

#include <cstdint>

namespace simulation {

// A real number as the x87 unit holds one in extended precision: sign x significand x 2^exponent,
// with a 64-bit significand whose top bit is set. Every operation rounds its exact result to 64
// bits, to nearest with halves to even, as the unit does under its default control word; the
// rows of the drift thus come out alike on every compiler, whatever its long double may be.
// The drift's values are small: overflow, underflow, infinities and NaN never arise and are not
// modelled, and zero carries no sign.
class ExtendedReal {
public:
    ExtendedReal() = default;

    // significand x 2^exponent with the given sign; any significand, it is normalised exactly.
    static ExtendedReal fromParts(bool negative, std::uint64_t significand, std::int32_t exponent);
    static ExtendedReal fromInt32(std::int32_t value);

    friend ExtendedReal operator-(const ExtendedReal& minuend, const ExtendedReal& subtrahend);
    friend ExtendedReal operator*(const ExtendedReal& left, const ExtendedReal& right);

    // A divisor made ready once for many divisions by it; defined below.
    class Divisor;
    // The divisor must not be zero.
    friend ExtendedReal operator/(const ExtendedReal& dividend, const ExtendedReal& divisor);
    friend ExtendedReal operator/(const ExtendedReal& dividend, const Divisor& divisor);

    // The nearest integer, exact halves to the even one; the result must fit in 32 bits.
    std::int32_t roundToInt32() const;

    bool negative() const { return negative_; }
    std::uint64_t significand() const { return significand_; }
    std::int32_t exponent() const { return exponent_; }

private:
    bool negative_ = false;
    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
};

// A divisor made ready once for many divisions by it (the drift divides every electron's values
// by the same two whole numbers each tick). The quotients are operator/'s, bit for bit; where the
// significand has no more than 32 significant bits, as every 32-bit whole number's has, they
// come from a reciprocal worked out here, with multiplications in place of the processor's
// division. The value must not be zero.
class ExtendedReal::Divisor {
public:
    explicit Divisor(const ExtendedReal& value);
    const ExtendedReal& value() const { return value_; }
    // floor((2^64 - 1) / top) - 2^32 for the significand's top 32 bits, where the lower 32 are
    // zero; 0 where they are not (no such reciprocal is ever 0).
    std::uint64_t reciprocal() const { return reciprocal_; }

private:
    ExtendedReal value_;
    std::uint64_t reciprocal_ = 0;
};

} // namespace simulation
