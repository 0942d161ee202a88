#include "parse_exact.h"

#include "bignum.h"
#include "binary64.h"

namespace numtext {
namespace {

// A binary midpoint has at most 768 significant digits (the one just below
// 2^-1022 has the most), so the first 800 digits and whether any later digit
// is nonzero decide every comparison with one.
constexpr std::int64_t kept_digits = 800;

constexpr std::uint32_t pow10_u32[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The value as v * 2^e10 / scale: v holds the digits times 5^e10 when e10 >= 0,
// scale holds 5^-e10 otherwise.
struct exact_fraction {
    bignum v;
    bignum scale;
    int e10;
    bool sticky;  // nonzero digits beyond the kept ones
};

exact_fraction exact_value(const significand& s) {
    exact_fraction x;
    big_set(x.v, 0);
    const std::int64_t kept = s.count < kept_digits ? s.count : kept_digits;
    const char* p = s.first;
    for (std::int64_t n = 0; n < kept; n += 9) {  // nine digits to a 32-bit chunk
        const int chunk_digits = kept - n < 9 ? static_cast<int>(kept - n) : 9;
        std::uint32_t chunk = 0;
        p = take_digits(p, chunk_digits, chunk);
        big_mul_small(x.v, pow10_u32[chunk_digits]);
        big_add_small(x.v, chunk);
    }
    x.sticky = any_nonzero(p, s.end);
    x.e10 = static_cast<int>(s.exponent + (s.count - kept));
    big_set(x.scale, 1);
    if (x.e10 >= 0)
        big_mul_pow5(x.v, x.e10);
    else
        big_mul_pow5(x.scale, -x.e10);
    return x;
}

// Sign of value - (upper midpoint of the binary64 c): (2m + 1) * 2^(e - 1).
int compare_with_midpoint(const exact_fraction& x, std::uint64_t c) {
    const unpacked b = decode(c);
    bignum mid;
    big_mul_u64(x.scale, 2 * b.m + 1, mid);
    const int r = big_compare_shifted(x.v, x.e10 - (b.e - 1), mid);
    return r == 0 && x.sticky ? 1 : r;
}

}  // namespace

std::uint64_t exact_binary64(const significand& s, std::uint64_t c) noexcept {
    const exact_fraction x = exact_value(s);
    // Up while the value passes c's upper midpoint; a tie goes to the even one.
    while (c < infinity_bits) {
        const int r = compare_with_midpoint(x, c);
        if (r < 0 || (r == 0 && (c & 1) == 0)) break;
        ++c;
    }
    return c;
}

}  // namespace numtext
