// Fixed-capacity unsigned big integers for the exact conversion paths and for
// building the power-of-ten table at compile time. Everything lives on the
// caller's stack; no operation allocates.
#pragma once
#include <cstdint>

#include "wide.h"

namespace numtext {

// The largest exact-path operand is about 2670 bits: 800 decimal digits, or
// an odd 54-bit midpoint times 5^1123. 90 limbs of 32 bits leave margin.
inline constexpr int big_limbs = 90;

// Little-endian 32-bit limbs, no leading zero limb; size 0 is the zero.
// Operations never write past the capacity; the callers' bounds keep every
// value inside it.
struct bignum {
    std::uint32_t limb[big_limbs];
    int size;
};

constexpr void big_set(bignum& b, std::uint64_t v) {
    b.size = 0;
    while (v != 0) {
        b.limb[b.size++] = static_cast<std::uint32_t>(v);
        v >>= 32;
    }
}

constexpr void big_push_carry(bignum& b, std::uint64_t carry) {
    if (carry != 0 && b.size < big_limbs) b.limb[b.size++] = static_cast<std::uint32_t>(carry);
}

constexpr void big_mul_small(bignum& b, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < b.size; ++i) {
        const std::uint64_t p = std::uint64_t{b.limb[i]} * m + carry;
        b.limb[i] = static_cast<std::uint32_t>(p);
        carry = p >> 32;
    }
    big_push_carry(b, carry);
}

constexpr void big_add_small(bignum& b, std::uint32_t a) {
    std::uint64_t carry = a;
    for (int i = 0; i < b.size && carry != 0; ++i) {
        const std::uint64_t s = std::uint64_t{b.limb[i]} + carry;
        b.limb[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    big_push_carry(b, carry);
}

// b *= 5^n, in steps of 5^13, the largest power of five below 2^32.
constexpr void big_mul_pow5(bignum& b, int n) {
    constexpr std::uint32_t pow5[14] = {1,     5,      25,      125,     625,      3125,      15625,
                                        78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
    for (; n >= 13; n -= 13) big_mul_small(b, pow5[13]);
    if (n > 0) big_mul_small(b, pow5[n]);
}

// out = a * m, from the products of each limb with the two halves of m.
constexpr void big_mul_u64(const bignum& a, std::uint64_t m, bignum& out) {
    const std::uint64_t m0 = m & 0xFFFFFFFFu, m1 = m >> 32;
    std::uint64_t carry = 0, prev0 = 0, prev1 = 0, prev2 = 0;  // products of limbs i-1, i-1, i-2
    int n = 0;
    for (int i = 0; i < a.size + 2 && i < big_limbs; ++i) {
        const std::uint64_t ai = i < a.size ? a.limb[i] : 0;
        const std::uint64_t p0 = ai * m0, p1 = ai * m1;
        const std::uint64_t s = (p0 & 0xFFFFFFFFu) + (prev0 >> 32) + (prev1 & 0xFFFFFFFFu) + (prev2 >> 32) + carry;
        out.limb[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
        prev2 = prev1;
        prev1 = p1;
        prev0 = p0;
        n = i + 1;
    }
    out.size = n;
    while (out.size > 0 && out.limb[out.size - 1] == 0) --out.size;
}

// b = floor(b / d); returns the remainder.
constexpr std::uint32_t big_div_small(bignum& b, std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = b.size - 1; i >= 0; --i) {
        const std::uint64_t cur = (rem << 32) | b.limb[i];
        b.limb[i] = static_cast<std::uint32_t>(cur / d);
        rem = cur % d;
    }
    while (b.size > 0 && b.limb[b.size - 1] == 0) --b.size;
    return static_cast<std::uint32_t>(rem);
}

constexpr int big_bits(const bignum& b) {
    if (b.size == 0) return 0;
    return 32 * b.size - __builtin_clz(b.limb[b.size - 1]);
}

// Limb i of a * 2^shift, shift >= 0.
constexpr std::uint32_t big_shifted_limb(const bignum& a, int i, int shift) {
    const int whole = shift / 32, part = shift % 32;
    const int j = i - whole;
    const std::uint32_t hi = (j >= 0 && j < a.size) ? a.limb[j] : 0;
    if (part == 0) return hi;
    const std::uint32_t lo = (j - 1 >= 0 && j - 1 < a.size) ? a.limb[j - 1] : 0;
    return (hi << part) | (lo >> (32 - part));
}

// Sign of a * 2^shift - b, without forming the shifted value.
constexpr int big_compare_shifted(const bignum& a, int shift, const bignum& b) {
    if (shift < 0) return -big_compare_shifted(b, -shift, a);
    if (a.size == 0) return b.size == 0 ? 0 : -1;
    const int abits = big_bits(a) + shift, bbits = big_bits(b);
    if (abits != bbits) return abits < bbits ? -1 : 1;
    for (int i = b.size - 1; i >= 0; --i) {
        const std::uint32_t x = big_shifted_limb(a, i, shift);
        if (x != b.limb[i]) return x < b.limb[i] ? -1 : 1;
    }
    return 0;
}

// The 32 bits of b starting at bit p (bits outside b read as zero).
constexpr std::uint32_t big_bits_at(const bignum& b, int p) {
    const int j = p / 32, s = p % 32;
    const std::uint32_t lo = (j >= 0 && j < b.size) ? b.limb[j] : 0;
    if (s == 0) return lo;
    const std::uint32_t hi = (j + 1 < b.size) ? b.limb[j + 1] : 0;
    return (lo >> s) | (hi << (32 - s));
}

// The top 128 bits of b, truncated; b must have at least 128 bits.
constexpr uint128 big_top128(const bignum& b) {
    const int low = big_bits(b) - 128;
    std::uint64_t w[4] = {};
    for (int i = 0; i < 4; ++i) w[i] = big_bits_at(b, low + 32 * i);
    return {(w[3] << 32) | w[2], (w[1] << 32) | w[0]};
}

}  // namespace numtext
