// The decimal exponent of a binary64: e with 10^e <= v < 10^(e + 1).
#pragma once
#include <cstdint>

namespace numtext {

// magnitude: the bits of a finite, nonzero, positive binary64.
int decimal_exponent(std::uint64_t magnitude) noexcept;

}  // namespace numtext
