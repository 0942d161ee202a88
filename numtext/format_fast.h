// Fast stage of reelentexte: rounds v * 10^q half up to an integer with a
// 128-bit power of ten, decided when the error interval holds no boundary.
#pragma once
#include <cstdint>

#include "binary64.h"
#include "pow10.h"
#include "wide.h"

namespace numtext {

struct scaled_rounding {
    std::uint64_t n;  // floor(v * 10^q + 1/2), or one less when not decided
    bool decided;
};

// For the 15-digit scaling: v * 10^q must lie below 10^16 and
// pow10_min <= q <= pow10_max.
scaled_rounding round_half_up_scaled(unpacked v, int q) noexcept;

// The same rounding in one 64x64 product, P = m * (the high half of T):
// v * 10^q lies in [P, P + m) * 2^-sh, and is P * 2^-sh itself when T's low
// half is zero. Decided when both ends of that interval round alike, and
// left to the stage above for the few values whose scaling puts the half
// below P's high word (some subnormals).
inline scaled_rounding quick_half_up_scaled(unpacked v, int q) {
    const uint128 p = mul_64x64(v.m, pow10_table.t[q - pow10_min].hi);
    const int sh = -(v.e + pow10_shift(q) + 64);
    if (sh < 65 || sh > 127) return {0, false};
    const int r = sh - 64;  // the half, 2^(sh - 1), is bit r - 1 of the high word
    const std::uint64_t hi = p.hi + (std::uint64_t{1} << (r - 1));
    const std::uint64_t n = hi >> r;
    if (q >= 0 && q <= pow10_exact_high_max) return {n, true};
    const std::uint64_t lo = p.lo + (v.m - 1);
    return {n, ((hi + (lo < p.lo ? 1u : 0u)) >> r) == n};
}

}  // namespace numtext
