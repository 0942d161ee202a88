// 128-bit approximations of the powers of ten that both conversions scale by.
//
// For q in [pow10_min, pow10_max]: 10^q lies in [T * 2^s, (T + 1) * 2^s) with
// T = pow10(q), 2^127 <= T < 2^128 and s = pow10_shift(q). T is 10^q itself,
// shifted, for 0 <= q <= 55 (5^55 < 2^128); elsewhere it is truncated.
#pragma once
#include <cstdint>

#include "bignum.h"
#include "wide.h"

namespace numtext {

// texteenreel scales 19 digits down to 10^-342; reelentexte scales the
// smallest subnormal (about 10^-324) up to 15 digits, by 10^338.
inline constexpr int pow10_min = -342;
inline constexpr int pow10_max = 338;

// floor(q * log2(10)) - 127; the table builder checks it for every q.
constexpr int pow10_shift(int q) { return ((q * 217706) >> 16) - 127; }

constexpr bool pow10_exact(int q) { return q >= 0 && q <= 55; }

// Up to here (5^27 < 2^64) the low half of T is zero: T's high half alone is
// 10^q, shifted.
inline constexpr int pow10_exact_high_max = 27;

struct pow10_table_t {
    uint128 t[pow10_max - pow10_min + 1];
    bool shifts_agree;
};

// Exact big-integer arithmetic at compile time: 10^q for q >= 0; for q < 0,
// floor(2^K / 10^-q) by repeated division by ten, since
// floor(floor(x / a) / b) == floor(x / (a * b)).
constexpr pow10_table_t make_pow10_table() {
    pow10_table_t table{};
    table.shifts_agree = true;
    bignum p{};
    big_set(p, 1);
    for (int q = 0; q <= pow10_max; ++q) {
        const int bits = big_bits(p);
        bignum shifted = p;  // 10^q times 2^(128 - bits) when it has fewer than 128 bits
        for (int b = bits; b < 128; b += 16) big_mul_small(shifted, 1u << 16);
        table.t[q - pow10_min] = big_top128(shifted);
        if (bits - 128 != pow10_shift(q)) table.shifts_agree = false;
        big_mul_small(p, 10);
    }
    constexpr int k = 1408;  // 2^1408 / 10^342 still has more than 128 bits
    bignum r{};
    r.size = k / 32 + 1;
    r.limb[k / 32] = 1;
    for (int n = 1; n <= -pow10_min; ++n) {
        big_div_small(r, 10);
        table.t[-n - pow10_min] = big_top128(r);
        if (big_bits(r) - 128 - k != pow10_shift(-n)) table.shifts_agree = false;
    }
    return table;
}

extern const pow10_table_t pow10_table;

inline uint128 pow10(int q) { return pow10_table.t[q - pow10_min]; }

}  // namespace numtext
