// The syntax of a number text, read in one place: the one reader that every
// way of texteenreel goes through, and the walks over the mantissa it found.
//
//   blank*  [+|-]  ( digit+ [ "." digit* ] | "." digit+ )  [ (E|e) [+|-] digit+ ]  NUL
//
// Always inline, so that the common path keeps what it reads in registers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "digits.h"

namespace numtext {

struct scanned {
    const char* begin;               // first mantissa character (a digit or the ".")
    const char* end;                 // one past the last mantissa character
    std::uint64_t low_digits;        // the mantissa's digits as an integer, modulo 2^64
    std::ptrdiff_t digits;           // mantissa digits, leading zeros included
    std::ptrdiff_t fraction;         // of them after the "."
    const char* exponent_begin;      // the explicit exponent's digits
    std::ptrdiff_t exponent_digits;  // how many, 0 when there is no exponent
    std::uint32_t low_exponent;      // their value modulo 2^32
    bool negative_exponent;
    bool negative;
    bool valid;
};

// Reads `text` up to its NUL, never beyond; `text` is not null. A text that
// does not follow the syntax gives valid == false, the other fields zero.
[[gnu::always_inline]] inline scanned scan(const char* text) {
    const char* p = text;
    while (*p == ' ') ++p;
    // Signs by branches, not by arithmetic on the pointer: the reads that
    // follow then start before the sign's byte is loaded.
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;

    const char* const begin = p;
    std::uint64_t w;
    p = read_integer(p, w);
    const char* const integer_end = p;
    const char* fraction_begin = p;
    if (*p == '.') p = append_digits(fraction_begin = p + 1, w);
    const char* const end = p;
    const std::ptrdiff_t digits = (integer_end - begin) + (end - fraction_begin);
    if (digits == 0) return {};

    bool negative_exponent = false;
    std::uint32_t e = 0;
    const char* exponent_begin = p;
    std::ptrdiff_t exponent_digits = 0;
    if ((*p | 0x20) == 'e') {  // "E" or "e"
        ++p;
        negative_exponent = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        exponent_begin = p;
        p = read_integer(p, e);
        exponent_digits = p - exponent_begin;
        if (exponent_digits == 0) return {};
    }
    if (*p != '\0') return {};
    return {.begin = begin,
            .end = end,
            .low_digits = w,
            .digits = digits,
            .fraction = end - fraction_begin,
            .exponent_begin = exponent_begin,
            .exponent_digits = exponent_digits,
            .low_exponent = e,
            .negative_exponent = negative_exponent,
            .negative = negative,
            .valid = true};
}

// Explicit exponents of up to this many digits are low_exponent itself.
inline constexpr std::ptrdiff_t exact_exponent_digits = 9;

// Longer ones saturate here: far beyond any decimal exponent that can matter,
// and far from overflowing when digit counts are added.
inline constexpr std::int64_t exponent_limit = std::int64_t{1} << 48;

// The explicit exponent, saturated at exponent_limit; 0 when there is none.
inline std::int64_t explicit_exponent(const scanned& s) {
    std::int64_t e = s.low_exponent;
    if (s.exponent_digits > exact_exponent_digits) {
        e = 0;
        for (std::ptrdiff_t i = 0; i < s.exponent_digits && e < exponent_limit; ++i)
            e = e * 10 + digit_value(s.exponent_begin[i]);
    }
    return s.negative_exponent ? -e : e;
}

// value = (the digits in [first, end), "." skipped, read as one integer) * 10^exponent
struct significand {
    const char* first;
    const char* end;
    std::int64_t count;  // digits in [first, end)
    std::int64_t exponent;
};

// The mantissa of a valid scan without its leading zeros.
inline significand significant(const scanned& s) {
    const char* p = s.begin;
    std::int64_t zeros = 0;
    for (; p != s.end && (*p == '0' || *p == '.'); ++p) zeros += *p == '0';
    return {p, s.end, s.digits - zeros, explicit_exponent(s) - s.fraction};
}

// w * 10^n plus the next n digits from p, "." skipped (there must be n);
// returns where it stopped.
template <class Word>
inline const char* take_digits(const char* p, std::int64_t n, Word& w) {
    for (; n != 0; ++p)
        if (*p != '.') w = w * 10 + digit_value(*p), --n;
    return p;
}

// Whether a digit in [p, end) is not zero.
inline bool any_nonzero(const char* p, const char* end) {
    for (; p != end; ++p)
        if (*p != '0' && *p != '.') return true;
    return false;
}

}  // namespace numtext
