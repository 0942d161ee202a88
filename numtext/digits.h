// Decimal digits as they are read, one byte after the other: a byte is read
// only once the one before it is known not to be the NUL.
#pragma once
#include <cstdint>

namespace numtext {

// The digit's value, or above 9 for any other character.
constexpr unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

constexpr bool is_digit(char c) { return digit_value(c) <= 9; }

// w * 10^n + the n digits at p (modulo 2^64, or 2^32 for a 32-bit w);
// returns the first non-digit.
// Four digits a step: the four make one number apart from w, so that w's
// chain of dependent operations is a multiply-add per four digits, not two
// per digit. A byte is read only once the one before it is known a digit.
template <class Word>
inline const char* accumulate_digits(const char* p, Word& w) {
    for (;; p += 4) {
        const unsigned d0 = digit_value(p[0]);
        if (d0 > 9) return p;
        const unsigned d1 = digit_value(p[1]);
        if (d1 > 9) {
            w = w * 10 + d0;
            return p + 1;
        }
        const unsigned d2 = digit_value(p[2]);
        if (d2 > 9) {
            w = w * 100 + (d0 * 10 + d1);
            return p + 2;
        }
        const unsigned d3 = digit_value(p[3]);
        if (d3 > 9) {
            w = w * 1000 + (d0 * 100 + d1 * 10 + d2);
            return p + 3;
        }
        w = w * 10000 + ((d0 * 10 + d1) * 100 + (d2 * 10 + d3));
    }
}

}  // namespace numtext
