// Exact stage of texteenreel: decides the rounding with big integers when the
// fast stage cannot, comparing the decimal with binary midpoints.
#pragma once
#include <cstdint>

#include "scan.h"

namespace numtext {

// Correctly rounded binary64 magnitude bits of the value, given a candidate
// at most a few units below it. The value must lie below 10^327 and, when it has
// more than 19 digits, its first 19 digits times 10^(count - 19 + exponent)
// must be at least 10^-342 -- the bounds of the fast stage.
std::uint64_t exact_binary64(const significand& s, std::uint64_t candidate) noexcept;

}  // namespace numtext
