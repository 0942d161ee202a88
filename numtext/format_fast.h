// Fast stage of reelentexte: rounds v * 10^q half up to an integer with a
// 128-bit power of ten, decided when the error interval holds no boundary.
#pragma once
#include <cstdint>

#include "binary64.h"

namespace numtext {

struct Rounding {
    std::uint64_t n;  // floor(v * 10^q + 1/2), or one less when not decided
    bool decided;
};

// For the 15-digit scaling: v * 10^q must lie below 10^16 and
// pow10_min <= q <= pow10_max.
Rounding round_half_up_scaled(Binary v, int q) noexcept;

}  // namespace numtext
