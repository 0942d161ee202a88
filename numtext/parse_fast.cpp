#include "parse_fast.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {
namespace {

// Both ends of the error interval rounded in full: for any result,
// subnormal and overflowing ones included, and for the rare normal results
// the quick test below leaves open.
estimate estimate_by_both_ends(std::uint64_t w, int q, bool more) {
    const uint128 t = pow10(q);
    const int e2 = pow10_shift(q);
    const uint192 low = mul_64x128(w, t);
    const std::uint64_t bits = round_binary64(low, e2, rounding::nearest_even);
    if (!more && pow10_exact(q)) return {bits, true};
    // 10^q < (T + 1) * 2^e2, so the value stays below (w + more) * (T + 1).
    const std::uint64_t wu = more ? w + 1 : w;
    const uint192 high = more ? add(mul_64x128(wu, t), wu) : add(low, wu);
    return {bits, round_binary64(high, e2, rounding::nearest_even) == bits};
}

}  // namespace

estimate estimate_binary64(std::uint64_t w, int q, bool more) noexcept {
    // With w normalized the product's top bit is bit 190 or 191, so a normal
    // result's 53 bits and its rounding bit all lie in the top limb.
    const int lz = __builtin_clzll(w);
    const uint192 x = mul_64x128(w << lz, pow10(q));
    const int top = 190 + static_cast<int>(x.w[2] >> 63);
    const int ex = top + pow10_shift(q) - lz;
    if (!normal_exponent(ex)) return estimate_by_both_ends(w, q, more);
    const int shift = top - 52 - 128;  // 10 or 11
    std::uint64_t m = x.w[2] >> shift;
    const bool round_bit = ((x.w[2] >> (shift - 1)) & 1) != 0;
    const std::uint64_t below = x.w[2] & ((std::uint64_t{1} << (shift - 1)) - 1);
    if (!more && pow10_exact(q)) {
        if (round_bit && ((m & 1) != 0 || below != 0 || x.w[1] != 0 || x.w[0] != 0)) ++m;
        return {normal_bits(ex, m), true};
    }
    // The value lies in [x, x + err) with err below 2^64 (from T's
    // truncation), or below 2^(lz + 129) when further digits were dropped
    // (then w has 19 digits, lz <= 4). Past a set rounding bit it rounds up
    // whatever err adds, as err stays under half a unit (2^137 at least);
    // below it, it rounds down unless err can reach the half, which needs
    // every bit of x from err's top up to the rounding bit set.
    if (round_bit) return {normal_bits(ex, m + 1), true};
    const std::uint64_t below_mask = (std::uint64_t{1} << (shift - 1)) - 1;
    const bool near_half = more ? (below | ((std::uint64_t{1} << (lz + 1)) - 1)) == below_mask
                                : below == below_mask && x.w[1] == ~std::uint64_t{0};
    if (!near_half) return {normal_bits(ex, m), true};
    return estimate_by_both_ends(w, q, more);
}

}  // namespace numtext
