// Fast stage of texteenreel: the binary64 nearest to w * 10^q from a 128-bit
// power of ten, decided when both ends of the error interval round alike.
#pragma once
#include <cstdint>

#include "pow10.h"
#include "wide.h"

namespace numtext {

// Nearest binary64 magnitude bits to x * 2^e2, ties to even; x != 0.
// Too large gives the infinity bits, too small zero.
std::uint64_t round_binary64(U192 x, int e2) noexcept;

struct Estimate {
    std::uint64_t bits;  // rounding of a lower bound of the value: the answer or one unit below
    bool decided;        // bits is the correctly rounded answer
};

// The common case in one 64x64 product: w * 10^q lies in [P, P + w) * 2^k
// for P = w * (the high half of T), so P's high word is right or one too
// small; that settles a normal result unless the bits below the rounding bit
// are all ones. Not decided: a result outside the normal range, or that case.
// Needs 0 < w and pow10_min <= q <= pow10_max.
inline Estimate quick_binary64(std::uint64_t w, int q) {
    const int lz = __builtin_clzll(w);
    const U128 p = mul_64x64(w << lz, pow10_table.t[q - pow10_min].hi);
    const int high = static_cast<int>(p.hi >> 63);  // P's top bit is bit 126 or 127
    const int ex = 190 + high + pow10_shift(q) - lz;
    if (ex < -1022 || ex > 1023) return {0, false};
    const int shift = 10 + high;  // where the 53 bits of a normal result end in P's high word
    const std::uint64_t m = p.hi >> shift;
    // Branch-free: the rounding bit is as likely set as clear.
    std::uint64_t up = (p.hi >> (shift - 1)) & 1;
    const std::uint64_t below_mask = (std::uint64_t{1} << (shift - 1)) - 1;
    const std::uint64_t below = p.hi & below_mask;
    const std::uint64_t base = static_cast<std::uint64_t>(ex + 1022) << 52;
    if (q >= 0 && q <= pow10_exact_high_max) {  // P is the exact value: ties go to even
        up &= (m & 1) | (below != 0) | (p.lo != 0);
        return {base + m + up, true};
    }
    // Otherwise the value lies strictly above P: a set rounding bit rounds up,
    // and a clear one down unless adding one to P's high word could reach it.
    return {base + m + up, (up | (below != below_mask)) != 0};
}

// The value is w * 10^q, or when `more` is set lies strictly between
// w * 10^q and (w + 1) * 10^q. Needs 0 < w < 10^19 (10^18 <= w when
// `more` is set: the first 19 digits of a longer number) and
// pow10_min <= q <= pow10_max.
Estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept;

}  // namespace numtext
