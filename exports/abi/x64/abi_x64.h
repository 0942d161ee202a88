#pragma once
// The x86-64 side of the seam (see abi.h): one convention for every family,
// the Microsoft x64 one (conventions.h), with reals in XMM registers and SSE as the
// floating-point unit. Reals cross as bit patterns (movq), which never raises
// and never quiets a signalling NaN; the one conversion that follows the
// host's rounding mode is cvtsd2si, run only on reals where it can neither
// raise nor be changed by denormals-are-zero.
#include <atomic>
#include <bit>
#include <cstdint>

#include "noyau.h"
#include "reel.h"

namespace abi {

using reel_arg = double;

[[gnu::always_inline]] inline noyau::reel bits(const reel_arg& d) { return {std::bit_cast<std::uint64_t>(d)}; }
[[gnu::always_inline]] inline noyau::reel32 bits(const float& f) { return {std::bit_cast<std::uint32_t>(f)}; }

// Results: integers in EAX, texts and pointers in RAX, reals in XMM0.
[[gnu::always_inline]] inline std::int32_t rendre(std::int32_t n) { return n; }
[[gnu::always_inline]] inline const char* rendre(const char* t) { return t; }
[[gnu::always_inline]] inline double rendre(noyau::reel r) { return std::bit_cast<double>(r.bits); }
[[gnu::always_inline]] inline float rendre(noyau::reel32 r) { return std::bit_cast<float>(r.bits); }
[[gnu::always_inline]] inline double rendre(noyau::lieu_reel l) {
  if (l.partage != nullptr) return std::bit_cast<double>(l.partage->load(std::memory_order_relaxed));
  std::uint64_t b;
  __builtin_memcpy(&b, l.fixe, sizeof b);
  return std::bit_cast<double>(b);
}
// Exact for every 32-bit integer, so neither the rounding mode nor any flag
// can change it.
[[gnu::always_inline]] inline double rendre(reel_entier n) { return static_cast<double>(n.n); }

// Rounding mode of the calling thread, from MXCSR (the same encoding as the x87's).
inline unsigned mode_arrondi() {
  std::uint32_t mxcsr;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  return (mxcsr >> 13) & 3u;
}

// The reals that are not converted by cvtsd2si, decided on the bits: zero and
// subnormals (the only nonzero answers are 1 rounding up and -1 rounding down,
// and denormals-are-zero must not turn them into 0), and those without a
// 64-bit value (0). Out of line, so that the common path needs no frame.
[[gnu::noinline, gnu::cold]] std::int32_t reelenentier_rare(noyau::reel r);

// The channel conversion: cvtsd2si rounds to a 64-bit integer under MXCSR's
// mode; the low 32 bits are kept. A real without a 64-bit value (NaN,
// infinity, |x| >= 2^63) gives 0 and is caught on its bits first, so that a
// host that unmasked invalid operations never sees one raised here. The asm is
// volatile so that the conversion cannot be moved above that test.
[[gnu::always_inline]] inline std::int32_t reelenentier(const reel_arg& argument) {
  const noyau::reel r = bits(argument);
  const unsigned exposant = static_cast<unsigned>(r.bits >> 52) & 0x7FFu;
  if (exposant - 1 >= 1023 + 63 - 1) [[unlikely]]  // 0, or 1086 and above
    return reelenentier_rare(r);
  std::int64_t entier;
  asm volatile("cvtsd2si %1, %0" : "=r"(entier) : "x"(argument));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(entier));
}

[[gnu::always_inline]] inline std::int32_t reelenentier(noyau::reel r) {
  return reelenentier(std::bit_cast<double>(r.bits));
}

}  // namespace abi
