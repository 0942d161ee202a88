// Fast stage of texteenreel: the binary64 nearest to w * 10^q from a 128-bit
// power of ten, decided when both ends of the error interval round alike.
#pragma once
#include <cstdint>

#include "wide.h"

namespace numtext {

// Nearest binary64 magnitude bits to x * 2^e2, ties to even; x != 0.
// Too large gives the infinity bits, too small zero.
std::uint64_t round_binary64(U192 x, int e2) noexcept;

struct Estimate {
    std::uint64_t bits;  // rounding of a lower bound of the value: the answer or one unit below
    bool decided;        // bits is the correctly rounded answer
};

// The value is w * 10^q, or when `more` is set lies strictly between
// w * 10^q and (w + 1) * 10^q. Needs 0 < w < 10^19 (10^18 <= w when
// `more` is set: the first 19 digits of a longer number) and
// pow10_min <= q <= pow10_max.
Estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept;

}  // namespace numtext
