#include "parse_fast.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {

std::uint64_t round_binary64(uint192 x, int e2) noexcept {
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

namespace {

// Both ends of the error interval rounded in full: for any result,
// subnormal and overflowing ones included, and for the rare normal results
// the quick test below leaves open.
estimate estimate_by_both_ends(std::uint64_t w, int q, bool more) {
    const uint128 t = pow10(q);
    const int e2 = pow10_shift(q);
    const uint192 low = mul_64x128(w, t);
    const std::uint64_t bits = round_binary64(low, e2);
    if (!more && pow10_exact(q)) return {bits, true};
    // 10^q < (T + 1) * 2^e2, so the value stays below (w + more) * (T + 1).
    const std::uint64_t wu = more ? w + 1 : w;
    const uint192 high = more ? add(mul_64x128(wu, t), wu) : add(low, wu);
    return {bits, round_binary64(high, e2) == bits};
}

}  // namespace

estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept {
    // With w normalized the product's top bit is bit 190 or 191, so a normal
    // result's 53 bits and its rounding bit all lie in the top limb.
    const int lz = __builtin_clzll(w);
    const uint192 x = mul_64x128(w << lz, pow10(q));
    const int top = 190 + static_cast<int>(x.w[2] >> 63);
    const int ex = top + pow10_shift(q) - lz;
    if (ex < -1022 || ex > 1023) return estimate_by_both_ends(w, q, more);
    const int shift = top - 52 - 128;  // 10 or 11
    std::uint64_t m = x.w[2] >> shift;
    const bool round_bit = ((x.w[2] >> (shift - 1)) & 1) != 0;
    const std::uint64_t below = x.w[2] & ((std::uint64_t{1} << (shift - 1)) - 1);
    const std::uint64_t bits_base = static_cast<std::uint64_t>(ex + 1022) << 52;
    if (!more && pow10_exact(q)) {
        if (round_bit && ((m & 1) != 0 || below != 0 || x.w[1] != 0 || x.w[0] != 0)) ++m;
        return {bits_base + m, true};
    }
    // The value lies in [x, x + err) with err below 2^64 (from T's
    // truncation), or below 2^(lz + 129) when further digits were dropped
    // (then w has 19 digits, lz <= 4). Past a set rounding bit it rounds up
    // whatever err adds, as err stays under half a unit (2^137 at least);
    // below it, it rounds down unless err can reach the half, which needs
    // every bit of x from err's top up to the rounding bit set.
    if (round_bit) return {bits_base + m + 1, true};
    const std::uint64_t below_mask = (std::uint64_t{1} << (shift - 1)) - 1;
    const bool near_half = more ? (below | ((std::uint64_t{1} << (lz + 1)) - 1)) == below_mask
                                : below == below_mask && x.w[1] == ~std::uint64_t{0};
    if (!near_half) return {bits_base + m, true};
    return estimate_by_both_ends(w, q, more);
}

}  // namespace numtext
