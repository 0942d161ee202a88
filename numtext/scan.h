// Syntax of a number text, and what the conversion needs to know about it.
#pragma once
#include <cstdint>

namespace numtext {

// Explicit exponents saturate here: far beyond any decimal exponent that can
// matter, and far from overflowing when digit counts are added.
inline constexpr std::int64_t exponent_limit = std::int64_t{1} << 48;

struct scanned {
    const char* begin;         // first mantissa character (a digit or the ".")
    const char* end;           // one past the last mantissa character
    std::uint64_t low_digits;  // the mantissa's digits as an integer, modulo 2^64
    std::int64_t digits;       // mantissa digits, leading zeros included
    std::int64_t exponent;     // explicit exponent minus the digits after the "."
    bool negative;
    bool valid;
};

// Reads `text` up to its NUL, never beyond; null reads as the empty text.
// When valid is false the other fields mean nothing.
scanned scan(const char* text) noexcept;

}  // namespace numtext
