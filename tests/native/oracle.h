// Exact reference conversions for the tests, on GMP rationals. They share no
// code and no method with numtext: the syntax is a POSIX regular expression,
// rounding is by exact division with remainder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace oracle {

// value = (digits read as an integer) * 10^exponent, negated when negative.
struct decimal_text {
    bool negative;
    std::string digits;    // one or more of 0-9, leading zeros allowed
    std::string exponent;  // decimal integer, optional sign, any length
};

// Nearest binary64 bits, ties to even; beyond the range: infinity or zero.
std::uint64_t nearest(const decimal_text& d);

struct parsed {
    std::uint64_t bits;
    bool valid;
};

// The number-text syntax read as documented in numtext.h; invalid gives +0.
parsed parse(std::string_view text);

// The 23-column text of any binary64, rounded half up on the exact value.
std::string number_text(std::uint64_t bits);

// floor(log10(v)) of a finite, nonzero binary64 magnitude.
long decimal_exponent(std::uint64_t bits);

// Exact decimal value of a finite binary64 magnitude; the last digit is not
// a zero unless the value is zero.
decimal_text exact_value(std::uint64_t bits);

// Exact decimal value of the midpoint between the finite magnitude `bits`
// and the next binary64 above it.
decimal_text midpoint_above(std::uint64_t bits);

}  // namespace oracle
