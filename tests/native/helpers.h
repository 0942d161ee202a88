// Small conveniences shared by the numtext tests.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext.h"

namespace testing_numtext {

constexpr std::uint64_t bits_of(double d) { return std::bit_cast<std::uint64_t>(d); }

constexpr double double_of(std::uint64_t u) { return std::bit_cast<double>(u); }

inline std::string number_text(std::uint64_t bits) {
    char out[24];
    // Prefilled so that a column left unwritten shows as '#'.
    std::memset(out, '#', sizeof out);
    numtext::reelentexte(bits, out);
    // Takes 23 characters whatever they hold, so an early NUL stays in the result.
    return std::string(out, sizeof out - 1) + (out[23] == '\0' ? "" : "<no NUL>");
}

inline constexpr std::uint64_t inf_bits = std::uint64_t{0x7FF} << 52;
inline constexpr std::uint64_t sign = std::uint64_t{1} << 63;
// Magnitude bits sort as their values do, so one below infinity is the largest finite value.
inline constexpr std::uint64_t max_finite = inf_bits - 1;

}  // namespace testing_numtext
