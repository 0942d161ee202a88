// Fixed-width unsigned integers of 128 and 192 bits for the fast conversions.
// The 32-bit target has no 128-bit integer type, so the product is also
// built from 32-bit halves; the native build checks both agree.
#pragma once
#include <cstdint>

namespace numtext {

struct uint128 {
    std::uint64_t hi, lo;
};

// Little-endian limbs: w[0] holds bits 0..63.
struct uint192 {
    std::uint64_t w[3];
};

constexpr uint128 mul_64x64_halves(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFFu)};
}

constexpr uint128 mul_64x64(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ using u128 = unsigned __int128;
    const u128 p = static_cast<u128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return mul_64x64_halves(a, b);
#endif
}

// a * (b.hi:b.lo), exact in 192 bits.
constexpr uint192 mul_64x128(std::uint64_t a, uint128 b) {
    const uint128 low = mul_64x64(a, b.lo);
    const uint128 high = mul_64x64(a, b.hi);
    const std::uint64_t mid = low.hi + high.lo;
    return {{low.lo, mid, high.hi + (mid < low.hi ? 1u : 0u)}};
}

// x + a; the callers' values leave room, so no carry leaves bit 191.
constexpr uint192 add(uint192 x, std::uint64_t a) {
    x.w[0] += a;
    if (x.w[0] < a && ++x.w[1] == 0) ++x.w[2];
    return x;
}

// x + 2^p for 0 <= p < 192, with the same room for the carry.
constexpr uint192 add_pow2(uint192 x, int p) {
    const std::uint64_t a = std::uint64_t{1} << (p % 64);
    int i = p / 64;
    x.w[i] += a;
    if (x.w[i] < a)
        while (++i < 3 && ++x.w[i] == 0) {
        }
    return x;
}

// Index of the highest set bit; x must not be zero.
constexpr int top_bit(uint192 x) {
    for (int i = 2;; --i)
        if (x.w[i] != 0) return 64 * i + 63 - __builtin_clzll(x.w[i]);
}

// The 64 bits of x starting at bit p (bits above 191 read as zero).
constexpr std::uint64_t bits_from(uint192 x, int p) {
    if (p >= 192) return 0;
    const int i = p / 64, s = p % 64;
    std::uint64_t r = x.w[i] >> s;
    if (s != 0 && i < 2) r |= x.w[i + 1] << (64 - s);
    return r;
}

// Whether any of the bits of x below bit p is set.
constexpr bool any_below(uint192 x, int p) {
    if (p <= 0) return false;
    for (int i = 0; i < 3; ++i) {
        if (p <= 64 * i) return false;
        const int n = p - 64 * i;
        const std::uint64_t mask = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        if ((x.w[i] & mask) != 0) return true;
    }
    return false;
}

}  // namespace numtext
