// Decimal digits as they are read, one byte after the other: a byte is read
// only once the one before it is known not to be the NUL.
#pragma once
#include <cstdint>

namespace numtext {

// The digit's value, or above 9 for any other character.
constexpr unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

constexpr bool is_digit(char c) { return digit_value(c) <= 9; }

// w * 10^n + the n digits at p (modulo 2^64); returns the first non-digit.
inline const char* accumulate_digits(const char* p, std::uint64_t& w) {
    for (;; ++p) {
        const unsigned d = digit_value(*p);
        if (d > 9) return p;
        w = w * 10 + d;
    }
}

}  // namespace numtext
