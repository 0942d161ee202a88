// The DLL's own number text: [ -]d.ddddddddddddddE[+-]dddd, 23 columns and a
// NUL. reelentexte writes it at these places, and texteenreel reads it back
// from them before any other way.
#pragma once
#include <cstdint>

#include "digits.h"
#include "numtext.h"

namespace numtext {

namespace column23 {
inline constexpr int sign = 0;            // " " or "-"
inline constexpr int lead = 1;            // the first significant digit
inline constexpr int point = 2;           // "."
inline constexpr int fraction = 3;        // the other 14 digits
inline constexpr int mark = 17;           // "E"
inline constexpr int exponent_sign = 18;  // "+" or "-"
inline constexpr int exponent = 19;       // 4 digits
inline constexpr int end = number_text_length;
static_assert(mark == fraction + 14 && end == exponent + 4);
}  // namespace column23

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
// Its bytes are first checked one after the other, each only once the one
// before it is known (never past the NUL); the digits are then read four at
// a time from fixed places, so that no read waits for the one before it.
inline bool read_column23(const char* t, scaled_digits& d) {
    using namespace column23;
    if (!blank_or_minus(t[sign]) || !is_digit(t[lead]) || t[point] != '.') return false;
    for (int i = fraction; i < mark; ++i)
        if (!is_digit(t[i])) return false;
    if (t[mark] != 'E' || !plus_or_minus(t[exponent_sign])) return false;
    for (int i = exponent; i < end; ++i)
        if (!is_digit(t[i])) return false;
    if (t[end] != '\0') return false;
    // Nine digits, then six: each part fits 32 bits.
    const char* const f = t + fraction;
    const std::uint32_t first9 = digit_value(t[lead]) * 100000000 + four_digits_at(f) * 10000 + four_digits_at(f + 4);
    const std::uint32_t last6 = (digit_value(f[8]) * 10 + digit_value(f[9])) * 10000 + four_digits_at(f + 10);
    d.w = std::uint64_t{first9} * 1000000 + last6;
    const int e = static_cast<int>(four_digits_at(t + exponent));
    d.q = (t[exponent_sign] == '-' ? -e : e) - 14;
    return true;
}

}  // namespace numtext
