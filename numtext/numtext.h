// Number texts: decimal text to binary64 and binary64 to the 23-column text.
//
// Reals cross this interface as IEEE-754 binary64 bit patterns, never as
// double: the library runs inside hosts whose floating-point settings would
// otherwise leak into the result (the x87 precision and rounding control of a
// 32-bit host, the MXCSR rounding and flush-to-zero modes of a 64-bit one).
// Both conversions use integer arithmetic only, so they give the same answer
// whatever the host set, and raise no floating-point exception it unmasked.
// They allocate nothing, keep no mutable state (safe from any thread) and need
// no C runtime start-up.
#pragma once
#include <cstdint>

namespace numtext {

struct parse_result {
    std::uint64_t bits;  // IEEE-754 binary64 bits
    bool valid;          // the text follows the syntax below
};

// Reads a decimal number from `text` up to its NUL, never beyond.
//
// Syntax, from the first character to the NUL:
//   blank*  [+|-]  ( digit+ [ "." digit* ] | "." digit+ )  [ (E|e) [+|-] digit+ ]
// "blank" is the character 32 only; "." is always the separator; nothing may
// follow the number, not even a blank.
//
// Value: the correctly rounded binary64 (nearest, ties to even) of the exact
// decimal, for any length of mantissa or exponent.
//   - "-" gives a negative result, so "-0" gives negative zero.
//   - A number beyond the binary64 range rounds to the infinity of its sign;
//     one too small rounds to the zero of its sign. Both are valid.
//   - A malformed text (blanks only, a sign alone, a trailing blank, a comma,
//     letters, "inf", "nan", ...) gives +0.0 with valid == false.
//   - A null pointer and the empty text give +0.0 with valid == false: they
//     do not follow the syntax, and +0.0 is their fixed value.
inline parse_result texteenreel(const char* text) noexcept;

// What texteenreel_bits returns for a text that does not follow the syntax:
// a NaN, which no text gives.
inline constexpr std::uint64_t malformed_text = 0x7FF8000000000001;

// texteenreel in one 64-bit result, the bits or malformed_text: cheaper to
// return where a 16-byte result goes through memory (32- and 64-bit Windows).
std::uint64_t texteenreel_bits(const char* text) noexcept;

inline parse_result texteenreel(const char* text) noexcept {
    const std::uint64_t bits = texteenreel_bits(text);
    return bits == malformed_text ? parse_result{0, false} : parse_result{bits, true};
}

inline constexpr int number_text_length = 23;

// Writes the 23-column number text of `bits`, then a NUL, into `out`.
//
// Finite reals: column 1 is "-" when the sign bit is set (negative zero too),
// else a blank; then d.dddddddddddddd (15 significant digits), "E", the sign
// of the decimal exponent ("+" for 0 and above) and its magnitude in 4 digits.
// The digits are the exact binary value rounded half up at the 15th digit: a
// remainder of half a unit or more rounds up, decided on the exact value. A
// rounding that reaches 10 gives 1.00000000000000 and the next exponent.
// Zero gives 0.00000000000000E+0000 after the sign column.
// Infinities give "+Inf"/"-Inf" behind 19 blanks; every NaN gives "Nan"
// behind 20 blanks.
void reelentexte(std::uint64_t bits, char (&out)[24]) noexcept;

}  // namespace numtext
