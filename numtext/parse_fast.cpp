#include "parse_fast.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {

std::uint64_t round_binary64(U192 x, int e2) noexcept {
    const int top = top_bit(x);
    const int ex = top + e2;  // the value lies in [2^ex, 2^(ex + 1))
    if (ex > 1023) return infinity_bits;
    const bool normal = ex >= -1022;
    // Bit of x that becomes the last mantissa bit: 53 bits for a normal
    // number, the 2^-1074 place for a subnormal one.
    const int p = normal ? top - 52 : -1074 - e2;
    std::uint64_t m = bits_from(x, p);
    const bool half = (bits_from(x, p - 1) & 1) != 0;
    if (half && ((m & 1) != 0 || any_below(x, p - 1))) ++m;
    // The hidden bit of m adds one to the exponent field, and a rounding
    // carry to 2^53 (or to 2^52 from a subnormal) moves to the next binade.
    if (normal) return (static_cast<std::uint64_t>(ex + 1022) << 52) + m;
    return m;
}

Estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept {
    const U128 t = pow10(q);
    const int e2 = pow10_shift(q);
    const U192 low = mul_64x128(w, t);
    const std::uint64_t bits = round_binary64(low, e2);
    if (!more && pow10_exact(q)) return {bits, true};
    // 10^q < (T + 1) * 2^e2, so the value stays below (w + more) * (T + 1).
    const std::uint64_t wu = more ? w + 1 : w;
    const U192 high = more ? add(mul_64x128(wu, t), wu) : add(low, wu);
    return {bits, round_binary64(high, e2) == bits};
}

}  // namespace numtext
