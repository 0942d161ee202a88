#include "format_exact.h"

#include "bignum.h"

namespace numtext {

std::uint64_t round_half_up_exact(unpacked v, int q, std::uint64_t n) noexcept {
    // v * 10^q >= n + 1/2  <=>  m * 5^q * 2^(e + q + 1) >= 2n + 1, with the
    // power of five moved to the right-hand side when q < 0.
    bignum lhs, rhs;
    big_set(lhs, v.m);
    big_set(rhs, 2 * n + 1);
    if (q >= 0)
        big_mul_pow5(lhs, q);
    else
        big_mul_pow5(rhs, -q);
    return big_compare_shifted(lhs, v.e + q + 1, rhs) >= 0 ? n + 1 : n;
}

}  // namespace numtext
