#include "extended_real.h"

#include <bit>
#include <cassert>
#include <utility>

namespace simulation {

namespace {

constexpr std::uint64_t Half = std::uint64_t{1} << 63;

// An unsigned 128-bit integer in two halves: room for the exact product of two significands and
// for a significand with 64 guard bits below it.
struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

bool isZero(Wide v) {
    return v.high == 0 && v.low == 0;
}

int countLeadingZeros(Wide v) {
    return v.high != 0 ? std::countl_zero(v.high) : 64 + std::countl_zero(v.low);
}

// 0 <= n < 128.
Wide shiftLeft(Wide v, int n) {
    if (n == 0) {
        return v;
    }
    if (n >= 64) {
        return {v.low << (n - 64), 0};
    }
    return {(v.high << n) | (v.low >> (64 - n)), v.low << n};
}

// Bits shifted out are folded into the lowest bit: the result still shows that the value lies
// strictly between two of its neighbours, which is all that rounding far above needs to know.
Wide shiftRightSticky(Wide v, std::int64_t n) {
    if (n == 0) {
        return v;
    }
    Wide shifted;
    bool lost = false;
    if (n >= 128) {
        lost = !isZero(v);
    } else if (n >= 64) {
        shifted.low = n == 64 ? v.high : v.high >> (n - 64);
        lost = v.low != 0 || (n > 64 && (v.high << (128 - n)) != 0);
    } else {
        shifted = {v.high >> n, (v.low >> n) | (v.high << (64 - n))};
        lost = (v.low << (64 - n)) != 0;
    }
    if (lost) {
        shifted.low |= 1;
    }
    return shifted;
}

Wide add(Wide a, Wide b) {
    Wide sum{a.high + b.high, a.low + b.low};
    if (sum.low < a.low) {
        ++sum.high;
    }
    return sum;
}

// a >= b.
Wide subtract(Wide a, Wide b) {
    Wide difference{a.high - b.high, a.low - b.low};
    if (a.low < b.low) {
        --difference.high;
    }
    return difference;
}

Wide multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Mask = 0xFFFFFFFFu;
    const std::uint64_t lowLow = (a & Mask) * (b & Mask);
    const std::uint64_t lowHigh = (a & Mask) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & Mask);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & Mask) + (highLow & Mask);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & Mask)};
}

struct Quotient {
    std::uint64_t whole = 0;
    std::uint64_t remainder = 0;
};

constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
constexpr std::uint64_t DigitMask = Digit - 1;

// numerator / divisor and its remainder; numerator.high < divisor, whose top bit is set, so the
// quotient fits in 64 bits. Schoolbook division in two digits of 32 bits, each estimated from the
// divisor's top digit and corrected at most twice: two 64-bit divisions, which every processor
// and WebAssembly have, in place of 64 steps of one bit.
Quotient divide(Wide numerator, std::uint64_t divisor) {
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & DigitMask;

    // One digit of the quotient: `top` holds the remainder so far, `next` the numerator's next
    // digit; the new remainder is left in `top`. With the divisor's top bit set, each estimate
    // is at most two too large.
    const auto digit = [&](std::uint64_t& top, std::uint64_t next) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t rest = top - q * divisorHigh;
        while (q >= Digit || q * divisorLow > (rest << 32 | next)) {
            --q;
            rest += divisorHigh;
            if (rest >= Digit) {
                break;
            }
        }
        top = (top << 32 | next) - q * divisor;
        return q;
    };
    std::uint64_t remainder = numerator.high;
    const std::uint64_t upper = digit(remainder, numerator.low >> 32);
    const std::uint64_t lower = digit(remainder, numerator.low & DigitMask);
    return {upper << 32 | lower, remainder};
}

// The same for a divisor top x 2^32 whose lower 32 bits are zero (2^31 <= top < 2^32), with
// reciprocal = floor((2^64 - 1) / top) - 2^32. Dropping the numerator's lowest 32 bits leaves a
// division of three digits by the one digit `top`; each quotient digit comes from one
// multiplication by the reciprocal and is corrected at most twice (the division by an invariant
// integer of Moller and Granlund). The dropped bits come back below the remainder.
Quotient divideShort(Wide numerator, std::uint32_t top, std::uint64_t reciprocal) {
    // (high, low) / top in digits of 32 bits, where high < top; the remainder is left in `high`.
    const auto digit = [&](std::uint32_t& high, std::uint32_t low) {
        const std::uint64_t estimate = reciprocal * high + (std::uint64_t{high} << 32 | low);
        std::uint32_t q = static_cast<std::uint32_t>(estimate >> 32) + 1;
        std::uint32_t rest = low - q * top;
        if (rest > static_cast<std::uint32_t>(estimate)) {
            --q;
            rest += top;
        }
        if (rest >= top) {
            ++q;
            rest -= top;
        }
        high = rest;
        return q;
    };
    std::uint32_t remainder = static_cast<std::uint32_t>(numerator.high >> 32);
    const std::uint32_t upper = digit(remainder, static_cast<std::uint32_t>(numerator.high));
    const std::uint32_t lower = digit(remainder, static_cast<std::uint32_t>(numerator.low >> 32));
    return {std::uint64_t{upper} << 32 | lower,
            std::uint64_t{remainder} << 32 | (numerator.low & DigitMask)};
}

// magnitude x 2^exponent, rounded to 64 significant bits: the upper half after normalising is
// kept, the lower half decides.
ExtendedReal rounded(bool negative, Wide magnitude, std::int32_t exponent) {
    if (isZero(magnitude)) {
        return {};
    }
    const int shift = countLeadingZeros(magnitude);
    magnitude = shiftLeft(magnitude, shift);
    exponent += 64 - shift;
    std::uint64_t significand = magnitude.high;
    if (magnitude.low > Half || (magnitude.low == Half && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = Half;
            ++exponent;
        }
    }
    return ExtendedReal::fromParts(negative, significand, exponent);
}

bool smallerMagnitude(const ExtendedReal& a, const ExtendedReal& b) {
    if (a.exponent() != b.exponent()) {
        return a.exponent() < b.exponent();
    }
    return a.significand() < b.significand();
}

ExtendedReal sum(ExtendedReal x, ExtendedReal y) {
    if (y.significand() == 0) {
        return x;
    }
    if (x.significand() == 0) {
        return y;
    }
    if (smallerMagnitude(x, y)) {
        std::swap(x, y);
    }
    // Both significands go one bit down in the 128 bits, so that a carry out of the larger one
    // still fits; the smaller one is aligned to the larger one's exponent.
    const Wide larger{x.significand() >> 1, x.significand() << 63};
    const Wide smaller = shiftRightSticky({y.significand() >> 1, y.significand() << 63},
                                          static_cast<std::int64_t>(x.exponent()) - y.exponent());
    const std::int32_t exponent = x.exponent() - 63;
    if (x.negative() == y.negative()) {
        return rounded(x.negative(), add(larger, smaller), exponent);
    }
    return rounded(x.negative(), subtract(larger, smaller), exponent);
}

} // namespace

ExtendedReal ExtendedReal::fromParts(bool negative, std::uint64_t significand,
                                     std::int32_t exponent) {
    ExtendedReal value;
    if (significand != 0) {
        const int shift = std::countl_zero(significand);
        value.negative_ = negative;
        value.significand_ = significand << shift;
        value.exponent_ = exponent - shift;
    }
    return value;
}

ExtendedReal ExtendedReal::fromInt32(std::int32_t value) {
    const std::int64_t wide = value;
    return fromParts(wide < 0, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 0);
}

ExtendedReal operator-(const ExtendedReal& minuend, const ExtendedReal& subtrahend) {
    return sum(minuend, ExtendedReal::fromParts(!subtrahend.negative(), subtrahend.significand(),
                                                subtrahend.exponent()));
}

ExtendedReal operator*(const ExtendedReal& left, const ExtendedReal& right) {
    return rounded(left.negative() != right.negative(),
                   multiply(left.significand(), right.significand()),
                   left.exponent() + right.exponent());
}

ExtendedReal::Divisor::Divisor(const ExtendedReal& value) : value_(value) {
    assert(value.significand() != 0);
    if ((value.significand() & DigitMask) == 0) {
        reciprocal_ = ~std::uint64_t{0} / (value.significand() >> 32) - Digit;
    }
}

ExtendedReal operator/(const ExtendedReal& dividend, const ExtendedReal& divisor) {
    return dividend / ExtendedReal::Divisor(divisor);
}

ExtendedReal operator/(const ExtendedReal& dividend, const ExtendedReal::Divisor& prepared) {
    const ExtendedReal& divisor = prepared.value();
    if (dividend.significand() == 0) {
        return {};
    }
    // Scale the dividend so that the quotient of the significands has exactly 64 bits.
    const int scale = dividend.significand() >= divisor.significand() ? 63 : 64;
    const Wide numerator = shiftLeft({0, dividend.significand()}, scale);
    const Quotient q =
        prepared.reciprocal() != 0
            ? divideShort(numerator, static_cast<std::uint32_t>(divisor.significand() >> 32),
                          prepared.reciprocal())
            : divide(numerator, divisor.significand());
    // Below the quotient only the remainder's place against half the divisor matters: below,
    // exactly at or above half, written as a lower half that rounds the same way.
    const std::uint64_t rest = divisor.significand() - q.remainder;
    const std::uint64_t below = q.remainder < rest ? 0 : q.remainder == rest ? Half : Half + 1;
    return rounded(dividend.negative() != divisor.negative(), {q.whole, below},
                   dividend.exponent() - divisor.exponent() - scale - 64);
}

std::int32_t ExtendedReal::roundToInt32() const {
    if (significand_ == 0) {
        return 0;
    }
    assert(exponent_ < 0);
    const std::int32_t fractionBits = -exponent_;
    std::uint64_t whole = 0;
    if (fractionBits < 64) {
        whole = significand_ >> fractionBits;
        const std::uint64_t fraction = significand_ & ((std::uint64_t{1} << fractionBits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
        if (fraction > half || (fraction == half && (whole & 1) != 0)) {
            ++whole;
        }
    } else if (fractionBits == 64 && significand_ > Half) {
        // A value in (1/2, 1); exactly 1/2, and anything smaller, rounds to 0.
        whole = 1;
    }
    assert(whole <= (std::uint64_t{1} << 31) - (negative_ ? 0 : 1));
    const std::int64_t magnitude = static_cast<std::int64_t>(whole);
    return static_cast<std::int32_t>(negative_ ? -magnitude : magnitude);
}

} // namespace simulation
