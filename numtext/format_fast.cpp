#include "format_fast.h"

#include "pow10.h"
#include "wide.h"

namespace numtext {

scaled_rounding round_half_up_scaled(unpacked v, int q) noexcept {
    // v * 10^q lies in [x, x + m) * 2^-sh.
    const uint192 x = mul_64x128(v.m, pow10(q));
    const int sh = -(v.e + pow10_shift(q));
    const uint192 y = add_pow2(x, sh - 1);
    const std::uint64_t n = bits_from(y, sh);
    if (pow10_exact(q)) return {n, true};
    return {n, bits_from(add(y, v.m - 1), sh) == n};
}

}  // namespace numtext
