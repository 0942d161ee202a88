#include "conversions_reel32.h"

#include <bit>
#include <cstdint>

#include "abi.h"

namespace conversions_reel32 {

noyau::reel elargir(noyau::reel32 r) {
  const std::uint64_t signe = static_cast<std::uint64_t>(r.bits >> 31) << 63;
  const std::uint32_t exposant = (r.bits >> 23) & 0xFF;
  std::uint64_t fraction = r.bits & ((1u << 23) - 1);
  if (exposant == 0xFF) {
    // Infinity; or a NaN, which keeps its payload and comes out quiet, as the
    // IEEE conversion gives it.
    const std::uint64_t calme = fraction != 0 ? 1ull << 51 : 0;
    return {signe | 0x7FFull << 52 | fraction << 29 | calme};
  }
  if (exposant == 0) {
    if (fraction == 0) return {signe};
    // A subnormal float is a normal double: shift its leading one out.
    const int zeros = std::countl_zero(fraction) - 40;  // leading zeros within 23 bits, plus one
    fraction = (fraction << zeros) & ((1u << 23) - 1);
    const std::uint64_t e = static_cast<std::uint64_t>(1023 - 126 - zeros);
    return {signe | e << 52 | fraction << 29};
  }
  return {signe | static_cast<std::uint64_t>(exposant - 127 + 1023) << 52 | fraction << 29};
}

noyau::reel32 retrecir(noyau::reel r) {
  const std::uint32_t signe = static_cast<std::uint32_t>(r.bits >> 63) << 31;
  const int exposant = static_cast<int>(r.bits >> 52) & 0x7FF;
  const std::uint64_t fraction = r.bits & ((1ull << 52) - 1);
  if (exposant == 0x7FF) {
    if (fraction == 0) return {signe | 0x7F800000u};
    // A NaN keeps the top of its payload and comes out quiet, as the IEEE
    // conversion gives it.
    return {signe | 0x7FC00000u | static_cast<std::uint32_t>(fraction >> 29)};
  }
  if (exposant == 0 && fraction == 0) return {signe};

  // The magnitude is m * 2^e exactly; bring it to q * 2^eq with q of 24 bits,
  // or fewer in the float subnormal range, then round the dropped bits.
  const std::uint64_t m = exposant == 0 ? fraction : fraction | 1ull << 52;
  const int e = (exposant == 0 ? 1 : exposant) - 1075;
  const int longueur = 64 - std::countl_zero(m);
  int eq = longueur + e - 24;
  if (eq < -149) eq = -149;
  const int decalage = eq - e;  // at least 29: a double has more bits than a float
  std::uint64_t q, reste, moitie;
  if (decalage >= 64) {
    q = 0;
    reste = m;  // nonzero, and below half of 2^decalage
    moitie = ~0ull;
  } else {
    q = m >> decalage;
    reste = m & ((1ull << decalage) - 1);
    moitie = 1ull << (decalage - 1);
  }
  const bool negatif = signe != 0;
  const unsigned mode = abi::mode_arrondi();
  switch (mode) {
    case 0:  // nearest, ties to even
      if (reste > moitie || (reste == moitie && (q & 1))) ++q;
      break;
    case 1:  // down
      if (negatif && reste != 0) ++q;
      break;
    case 2:  // up
      if (!negatif && reste != 0) ++q;
      break;
    default:  // toward zero
      break;
  }
  // q carries its leading one into the exponent field, which also handles a
  // subnormal rounding up to the smallest normal and a mantissa carry.
  const std::uint64_t resultat = (static_cast<std::uint64_t>(eq + 149) << 23) + q;
  if (resultat >= 0x7F800000u) {
    const bool vers_infini = mode == 0 || (mode == 1 && negatif) || (mode == 2 && !negatif);
    return {signe | (vers_infini ? 0x7F800000u : 0x7F7FFFFFu)};
  }
  return {signe | static_cast<std::uint32_t>(resultat)};
}

}  // namespace conversions_reel32
