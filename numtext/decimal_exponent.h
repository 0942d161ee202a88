// The decimal exponent of a binary64: e with 10^e <= v < 10^(e + 1).
#pragma once
#include <cstdint>

#include "binary64.h"

namespace numtext {

// floor(log10(2^ex)) for subnormal_exponent <= ex <= max_exponent (checked
// by the tests); the decimal exponent of v in [2^ex, 2^(ex + 1)) is this or
// one more.
constexpr int log10_pow2(int ex) { return (ex * 78913) >> 18; }

inline constexpr int first_power = log10_pow2(subnormal_exponent) + 1;
inline constexpr int last_power = log10_pow2(max_exponent) + 1;

// Bits of the smallest binary64 at or above 10^k, for first_power <= k <= last_power.
struct power_thresholds_t {
    std::uint64_t bits[last_power - first_power + 1];
};

extern const power_thresholds_t power_thresholds;

// magnitude: the bits of a finite, nonzero, positive binary64.
inline int decimal_exponent(std::uint64_t magnitude) noexcept {
    const int biased = static_cast<int>(magnitude >> 52);
    const int ex = biased != 0 ? biased + min_exponent - 1 : 63 - __builtin_clzll(magnitude) + subnormal_exponent;
    const int e = log10_pow2(ex);
    return magnitude >= power_thresholds.bits[e + 1 - first_power] ? e + 1 : e;
}

}  // namespace numtext
