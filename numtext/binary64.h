// Bit-level facts of IEEE-754 binary64 shared by both conversions, and the
// one rounding of a wide binary value to it: where the normal range ends, how
// a result's bits are put together, when a subnormal is left.
#pragma once
#include <cstdint>

#include "wide.h"

namespace numtext {

inline constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t infinity_bits = std::uint64_t{0x7FF} << 52;
inline constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << 52) - 1;
inline constexpr std::uint64_t hidden_bit = std::uint64_t{1} << 52;

// A finite nonzero binary64 lies in [2^ex, 2^(ex + 1)): normal for ex in
// [min_exponent, max_exponent], with 53 significant bits; below, subnormal,
// a multiple of 2^subnormal_exponent.
inline constexpr int min_exponent = -1022;
inline constexpr int max_exponent = 1023;
inline constexpr int subnormal_exponent = -1074;

constexpr bool normal_exponent(int ex) {
    return static_cast<unsigned>(ex - min_exponent) <= static_cast<unsigned>(max_exponent - min_exponent);
}

// The bits of the normal binary64 m * 2^(ex - 52), 2^52 <= m <= 2^53: the
// hidden bit of m adds one to the exponent field (ex + 1023), so that a
// rounding carry to 2^53 moves to the next binade, and from the largest to
// infinity.
constexpr std::uint64_t normal_bits(int ex, std::uint64_t m) {
    return (static_cast<std::uint64_t>(ex - min_exponent) << 52) + m;
}

// A finite magnitude as m * 2^e with m < 2^53.
struct unpacked {
    std::uint64_t m;
    int e;
};

constexpr unpacked decode(std::uint64_t magnitude) {
    const int biased = static_cast<int>(magnitude >> 52);
    const std::uint64_t fraction = magnitude & fraction_mask;
    if (biased == 0) return {fraction, subnormal_exponent};
    return {fraction | hidden_bit, biased + subnormal_exponent - 1};
}

enum class rounding { nearest_even, up };

// Binary64 magnitude bits of x * 2^e2 rounded as `r` says; `above` tells
// that the value lies strictly above x * 2^e2, by less than 2^e2. Too large
// gives the infinity bits, too small (to nearest) zero. x must have at least
// 54 bits (the callers' have 128 or more).
constexpr std::uint64_t round_binary64(uint192 x, int e2, rounding r, bool above = false) {
    const int top = top_bit(x);
    const int ex = top + e2;
    if (ex > max_exponent) return infinity_bits;
    const bool normal = ex >= min_exponent;
    // Bit of x that becomes the last bit of the result: 53 bits for a normal
    // number, the 2^-1074 place for a subnormal one.
    const int p = normal ? top - 52 : subnormal_exponent - e2;
    std::uint64_t m = bits_from(x, p);
    const bool half = (bits_from(x, p - 1) & 1) != 0;
    const bool below_half = above || any_below(x, p - 1);
    if (r == rounding::up ? half || below_half : half && ((m & 1) != 0 || below_half)) ++m;
    // A subnormal's bits are m itself; a carry to 2^52 makes it the smallest normal.
    return normal ? normal_bits(ex, m) : m;
}

}  // namespace numtext
