// Bit-level facts of IEEE-754 binary64 shared by both conversions.
#pragma once
#include <cstdint>

namespace numtext {

inline constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t infinity_bits = std::uint64_t{0x7FF} << 52;
inline constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << 52) - 1;
inline constexpr std::uint64_t hidden_bit = std::uint64_t{1} << 52;

// A finite magnitude as m * 2^e with m < 2^53.
struct unpacked {
    std::uint64_t m;
    int e;
};

constexpr unpacked decode(std::uint64_t magnitude) {
    const int biased = static_cast<int>(magnitude >> 52);
    const std::uint64_t fraction = magnitude & fraction_mask;
    if (biased == 0) return {fraction, -1074};
    return {fraction | hidden_bit, biased - 1075};
}

}  // namespace numtext
