// The digits of the number text: a 32-bit fixed-point method that writes two
// digits per 32-bit product, and a division by 10^8 without a division.
#pragma once
#include <cstdint>
#include <cstring>

#include "wide.h"

namespace numtext {

// "00" to "99".
struct digit_pairs {
    char c[200];
};

constexpr digit_pairs make_pairs() {
    digit_pairs p{};
    for (int i = 0; i < 100; ++i) {
        p.c[2 * i] = static_cast<char>('0' + i / 10);
        p.c[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return p;
}

inline constexpr digit_pairs pairs = make_pairs();

inline void put_pair(char* p, std::uint32_t v) { std::memcpy(p, pairs.c + 2 * v, 2); }

// Digits of v < 10^8 from a 32-bit binary fraction of v / 10^6: each 32-bit
// product by 100 brings the next two digits above the fraction. The first
// step gives v / 10^6 in the high word and the fraction in the low word, at
// or above its exact value (the + 1 makes up for the truncation) and less
// than 2^32 / 10^6 above it (the constant's excess is below 441), which keeps
// all six digits exact; the tests try every v. Returns v / 10^6; `tail`
// receives the other six digits as three pairs.
inline std::uint32_t lead_and_six(std::uint32_t v, char* tail) {
    std::uint64_t y = ((std::uint64_t{v} * 281474977) >> 16) + 1;  // 281474977 = ceil(2^48 / 10^6)
    const std::uint32_t lead = static_cast<std::uint32_t>(y >> 32);
    for (int i = 0; i < 3; ++i) {
        y = std::uint64_t{static_cast<std::uint32_t>(y)} * 100;
        put_pair(tail + 2 * i, static_cast<std::uint32_t>(y >> 32));
    }
    return lead;
}

inline void put_eight(char* p, std::uint32_t v) { put_pair(p, lead_and_six(v, p + 2)); }

// floor(n / 10^8) for n < 2^50 by a multiply, so that 32-bit code calls no
// division routine: with M = ceil(2^77 / 10^8) = (2^77 + r) / 10^8, r below
// 2^26, n * M / 2^77 exceeds n / 10^8 by n * r / (10^8 * 2^77), less than
// 10^-8, too little to reach the next integer.
inline std::uint32_t div_1e8(std::uint64_t n) {
    constexpr std::uint64_t inverse = 1511157274518287;  // ceil(2^77 / 10^8)
    return static_cast<std::uint32_t>(mul_64x64(n, inverse).hi >> 13);
}

}  // namespace numtext
