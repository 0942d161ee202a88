#pragma once
// Reals inside the library travel as their IEEE 754 bit patterns. A double held
// in a C++ variable may pass through the x87, which quiets a signalling NaN and
// rounds to the host's precision; a bit pattern passes untouched.
#include <bit>
#include <cstdint>

namespace noyau {

struct reel {
  std::uint64_t bits;
};

struct reel32 {
  std::uint32_t bits;
};

inline constexpr reel zero{0};
inline constexpr reel plus777{0x4088480000000000ull};   //  777.0
inline constexpr reel moins777{0xC088480000000000ull};  // -777.0

// The exact real m * 2^echelle, for |m| < 2^53: integer arithmetic only, so the
// result does not depend on the host's x87 precision.
constexpr reel reel_exact(std::int64_t m, int echelle) {
  if (m == 0) return zero;
  std::uint64_t signe = m < 0 ? 1ull << 63 : 0;
  std::uint64_t mag = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  int longueur = 64 - std::countl_zero(mag);
  std::uint64_t fraction = (mag << (53 - longueur)) & ((1ull << 52) - 1);
  std::uint64_t exposant = static_cast<std::uint64_t>(1023 + longueur - 1 + echelle);
  return reel{signe | exposant << 52 | fraction};
}

constexpr reel reel_de_entier(std::int32_t n) { return reel_exact(n, 0); }

// A real where it lies in memory, which may be only 4-byte aligned (a real
// argument in a 32-bit stack slot). It is only ever read as bits or by a load
// that cannot change them.
typedef double reel_memoire __attribute__((aligned(4)));

inline constexpr reel_memoire moins777_memoire = -777.0;

}  // namespace noyau
