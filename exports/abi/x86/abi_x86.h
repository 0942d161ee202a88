#pragma once
// The 32-bit x86 side of the seam (see abi.h): three conventions (written in
// conventions.h), reals in ST(0). Reals are handed to the host in ST(0) by an
// 80-bit load, which never raises and never quiets a signalling NaN;
// conversions read the host's x87 rounding mode but never change it.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "noyau.h"
#include "reel.h"

namespace abi {

// A real argument in its stack slot. Stack slots are only 4-byte aligned, and
// a plain double parameter would be copied to an 8-byte aligned place first.
using reel_arg = noyau::reel_memoire;

struct etendu {  // the x87's 80-bit register format, as fldt reads it
  std::uint64_t mantisse;
  std::uint16_t signe_exposant;
};

// The image of a double or float in the x87's 80-bit format, for an fldt: exact
// for every one, NaN payloads and subnormals included (the wider exponent makes
// every subnormal normal).
constexpr etendu image_x87(std::uint64_t signe, std::uint32_t exposant, std::uint64_t fraction, int bits_fraction,
                           int biais) {
  const std::uint16_t s = static_cast<std::uint16_t>(signe << 15);
  const int decalage = 63 - bits_fraction;
  const std::uint32_t tout_un = bits_fraction == 52 ? 0x7FF : 0xFF;
  if (exposant == tout_un) return {(1ull << 63) | (fraction << decalage), static_cast<std::uint16_t>(s | 0x7FFF)};
  if (exposant == 0) {
    if (fraction == 0) return {0, s};
    const int zeros = std::countl_zero(fraction);
    // fraction * 2^(1 - biais - bits_fraction), renormalized with its top bit at 63
    const int e = 16383 + 63 + 1 - biais - bits_fraction - zeros;
    return {fraction << zeros, static_cast<std::uint16_t>(s | e)};
  }
  return {(1ull << 63) | (fraction << decalage),
          static_cast<std::uint16_t>(s | (static_cast<int>(exposant) - biais + 16383))};
}

constexpr etendu image_x87(noyau::reel r) {
  return image_x87(r.bits >> 63, static_cast<std::uint32_t>(r.bits >> 52) & 0x7FF, r.bits & ((1ull << 52) - 1), 52,
                   1023);
}

constexpr etendu image_x87(noyau::reel32 r) {
  return image_x87(r.bits >> 31, (r.bits >> 23) & 0xFF, r.bits & ((1u << 23) - 1), 23, 127);
}

// Leaves the real in ST(0) as the function's result; callers return this value
// directly so that the compiler adds no store or reload after the load.
template <class R>
[[gnu::always_inline]] inline auto en_st0(R r) {
  using T = std::conditional_t<std::is_same_v<R, noyau::reel>, double, float>;
  const etendu e = image_x87(r);
  T resultat;
  asm volatile("fldt %1" : "=t"(resultat) : "m"(e));
  return resultat;
}

// Leaves in ST(0) the real that lies in memory (see noyau::lieu_reel). A
// normal double is loaded from there as it is: exact, raises nothing, and a
// load of the size and address of the store that wrote it does not wait for
// that store. Zero is fldz. NaNs (a signalling one would raise or be quieted),
// infinities and subnormals (which would flag a denormal) keep the 80-bit way.
// A shared place is first copied with one 8-byte load and one 8-byte store
// (fildll/fistpll: exact in every precision), so the value tested is the one loaded.
[[gnu::always_inline]] inline double en_st0(noyau::lieu_reel lieu) {
  const reel_arg* place = lieu.fixe;
  reel_arg copie;
  if (lieu.partage != nullptr) {
    asm volatile("fildll %1\n\tfistpll %0" : "=m"(copie) : "m"(*lieu.partage) : "st");
    place = &copie;
  }
  std::uint32_t mots[2];
  __builtin_memcpy(mots, place, sizeof mots);
  const unsigned exposant = (mots[1] >> 20) & 0x7FFu;
  double resultat;
  if (exposant - 1 < 0x7FEu) {
    asm volatile("fldl %1" : "=t"(resultat) : "m"(*place));
  } else if (exposant == 0 && ((mots[1] << 1) | mots[0]) == 0) {
    if (mots[1] != 0)
      asm volatile("fldz\n\tfchs" : "=t"(resultat));
    else
      asm volatile("fldz" : "=t"(resultat));
  } else {
    noyau::reel r;
    __builtin_memcpy(&r.bits, mots, sizeof r.bits);
    return en_st0(r);
  }
  return resultat;
}

// An integer result in ST(0): fild of a 4-byte slot, exact and untouched by
// the host's precision control.
[[gnu::always_inline]] inline double en_st0(reel_entier n) {
  double resultat;
  asm volatile("fildl %1" : "=t"(resultat) : "m"(n.n));
  return resultat;
}

// Results: reals go back in ST(0), everything else in EAX untouched.
[[gnu::always_inline]] inline std::int32_t rendre(std::int32_t n) { return n; }
[[gnu::always_inline]] inline const char* rendre(const char* t) { return t; }
[[gnu::always_inline]] inline double rendre(noyau::reel r) { return en_st0(r); }
[[gnu::always_inline]] inline float rendre(noyau::reel32 r) { return en_st0(r); }
[[gnu::always_inline]] inline double rendre(noyau::lieu_reel l) { return en_st0(l); }
[[gnu::always_inline]] inline double rendre(reel_entier n) { return en_st0(n); }

// The bits of a real argument, read from its stack slot as integers.
[[gnu::always_inline]] inline noyau::reel bits(const reel_arg& d) {
  noyau::reel r;
  __builtin_memcpy(&r.bits, &d, sizeof r.bits);
  return r;
}

[[gnu::always_inline]] inline noyau::reel32 bits(const float& f) {
  noyau::reel32 r;
  __builtin_memcpy(&r.bits, &f, sizeof r.bits);
  return r;
}

// Rounding mode of the calling thread, from the x87 control word.
inline unsigned mode_arrondi() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return (cw >> 10) & 3u;
}

// The channel conversion: the x87's own rounding to a 64-bit integer under the
// thread's rounding mode, keeping the low 32 bits. A real without a 64-bit
// value (NaN, infinity, |x| >= 2^63) gives 0, the low half of the integer
// indefinite; it is caught before the conversion so that a host that unmasked
// the invalid-operation exception never sees it raised here.
std::int32_t reelenentier(noyau::reel r);

// The same conversion of a real argument read where the host left it. A normal
// real is loaded as it is, which is exact and raises nothing; rebuilding it in
// 80-bit form from integer registers would make the load wait for three
// narrower stores, the largest cost of a real-argument call. Zero gives 0 in
// every mode; subnormals, NaNs, infinities and reals beyond 2^63 take the
// bit-pattern way.
[[gnu::always_inline]] inline std::int32_t reelenentier(const reel_arg& argument) {
  std::uint32_t mots[2];
  __builtin_memcpy(mots, &argument, sizeof mots);
  const unsigned exposant = (mots[1] >> 20) & 0x7FFu;
  if (exposant == 0 && ((mots[1] << 1) | mots[0]) == 0) return 0;
  if (exposant == 0 || exposant >= 1023 + 63) return reelenentier(bits(argument));
  std::int64_t entier;
  asm volatile("fldl %1\n\tfistpll %0" : "=m"(entier) : "m"(argument) : "st");
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(entier));
}

}  // namespace abi
