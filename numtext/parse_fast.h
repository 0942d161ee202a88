// Fast stage of texteenreel: the binary64 nearest to w * 10^q from a 128-bit
// power of ten, decided when both ends of the error interval round alike.
#pragma once
#include <cstdint>

#include "binary64.h"
#include "pow10.h"
#include "wide.h"

namespace numtext {

// Where w * 10^q, 0 < w < 10^19, needs rounding at all: from q = 309 on it is
// at least 10^309, beyond the largest binary64, and rounds to infinity; below
// pow10_min it is under 10^19 * 10^-343 = 10^-324, less than half the
// smallest subnormal, and rounds to zero. The same holds for a value that lies
// below (w + 1) * 10^q, the first 19 digits of a longer number.
inline constexpr int max_scaled_q = 308;

constexpr bool scaled_q_in_range(int q) {
    return static_cast<unsigned>(q - pow10_min) <= static_cast<unsigned>(max_scaled_q - pow10_min);
}

// The bits of w * 10^q for w = 0 or q out of that range: zero or infinity.
constexpr std::uint64_t out_of_range_bits(std::uint64_t w, int q) {
    return w != 0 && q > max_scaled_q ? infinity_bits : 0;
}

struct estimate {
    std::uint64_t bits;  // rounding of a lower bound of the value: the answer or one unit below
    bool decided;        // bits is the correctly rounded answer
};

// The common case in one 64x64 product: with P = (w shifted up to 64 bits)
// times the high half of T, w * 10^q lies in [P, P + 2^64) * 2^k, so P's high
// word is right or one too small; that settles a normal result unless one
// more unit would carry into the rounding bit. Not decided: a result outside
// the normal range, or that case. Needs 0 < w and pow10_min <= q <= pow10_max.
inline estimate quick_binary64(std::uint64_t w, int q) {
    // w is shifted before the product: shifting the 128-bit product after
    // would overlap finding w's leading zeros, but costs more instructions
    // than that saves.
    const int lz = __builtin_clzll(w);
    const uint128 p = mul_64x64(w << lz, pow10_table.t[q - pow10_min].hi);
    const int high = static_cast<int>(p.hi >> 63);  // P's top bit is bit 126 or 127
    const int ex = 190 + high + pow10_shift(q) - lz;
    if (!normal_exponent(ex)) return {0, false};
    // The 53 bits of the result and the rounding bit, rounded half up. No
    // branch: the rounding bit is as likely set as clear.
    const int below = 9 + high;  // bits of P's high word below the rounding bit
    const std::uint64_t low_end = p.hi >> below;
    const std::uint64_t bits = normal_bits(ex, (low_end + 1) >> 1);
    if (q >= 0 && q <= pow10_exact_high_max) {  // P is the exact value: a tie goes to even
        const bool tie = (low_end & 1) != 0 && (p.hi & ((std::uint64_t{1} << below) - 1)) == 0 && p.lo == 0;
        return {bits - (tie && (low_end & 2) == 0), true};
    }
    // Otherwise the value lies in [P, P + 2^64): decided when one more unit of
    // P's high word rounds alike, that is when the rounding bit is set or the
    // unit does not carry into it (a high word of all ones is left undecided).
    const std::uint64_t high_end = (p.hi + 1) >> below;
    return {bits, ((low_end & 1) | static_cast<std::uint64_t>(high_end == low_end)) != 0};
}

// The value is w * 10^q, or when `more` is set lies strictly between
// w * 10^q and (w + 1) * 10^q. Needs 0 < w < 10^19 (10^18 <= w when
// `more` is set: the first 19 digits of a longer number) and
// pow10_min <= q <= pow10_max.
estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept;

}  // namespace numtext
