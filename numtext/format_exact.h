// Exact stage of reelentexte: settles a half-up rounding the fast stage left
// open, with one big-integer comparison.
#pragma once
#include <cstdint>

#include "binary64.h"

namespace numtext {

// floor(v * 10^q + 1/2), known to be n or n + 1. Needs -294 <= q <= 338 and
// n < 2^52, the range of the 15-digit scaling.
std::uint64_t round_half_up_exact(unpacked v, int q, std::uint64_t n) noexcept;

}  // namespace numtext
