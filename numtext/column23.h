// The DLL's own number text, read as a whole: [ -]d.ddddddddddddddE[+-]dddd.
// Its bytes are first checked one after the other, each only once the one
// before it is known (never past the NUL); the digits are then read four at a
// time from fixed places, so that no read waits for the one before it.
#pragma once
#include <cstdint>
#include <cstring>

#include "digits.h"

namespace numtext {

// The four bytes at p as a word, the first in the low byte.
inline std::uint32_t load4(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap32(v);
#endif
    return v;
}

// The number the four digits at p make. XOR takes "0" off each digit
// without a borrow reaching the next byte; then bytes 0 and 2 of
// v * 10 + (v >> 8) hold the two two-digit numbers.
inline std::uint32_t four_digits_at(const char* p) {
    std::uint32_t v = load4(p) ^ 0x30303030;
    v = v * 10 + (v >> 8);
    return ((v & 0x00FF00FF) * (100 * 65536 + 1)) >> 16;
}

struct scaled_digits {
    std::uint64_t w;  // the 15 digits as an integer
    int q;            // the power of ten it is multiplied by
};

// Either sign is as likely: these test for both in one go, without a branch.
constexpr bool blank_or_minus(char c) {
    const unsigned k = static_cast<unsigned>(static_cast<unsigned char>(c)) - ' ';  // "-" is 13 above
    return (k < 14) & (((1u | 1u << ('-' - ' ')) >> (k & 15)) & 1);
}

constexpr bool plus_or_minus(char c) { return ((static_cast<unsigned char>(c) - unsigned{'+'}) & ~2u) == 0; }

// Whether `t` is a 23-column number text; when it is, `d` receives its value.
inline bool column23(const char* t, scaled_digits& d) {
    if (!blank_or_minus(t[0]) || !is_digit(t[1]) || t[2] != '.') return false;
    for (int i = 3; i < 17; ++i)
        if (!is_digit(t[i])) return false;
    if (t[17] != 'E' || !plus_or_minus(t[18])) return false;
    for (int i = 19; i < 23; ++i)
        if (!is_digit(t[i])) return false;
    if (t[23] != '\0') return false;
    // Nine digits, then six: each part fits 32 bits.
    const std::uint32_t first9 = digit_value(t[1]) * 100000000 + four_digits_at(t + 3) * 10000 + four_digits_at(t + 7);
    const std::uint32_t last6 = (digit_value(t[11]) * 10 + digit_value(t[12])) * 10000 + four_digits_at(t + 13);
    d.w = std::uint64_t{first9} * 1000000 + last6;
    const int e = static_cast<int>(four_digits_at(t + 19));
    d.q = (t[18] == '-' ? -e : e) - 14;
    return true;
}

}  // namespace numtext
