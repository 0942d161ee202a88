#pragma once
// The four x87 rounding modes as a host selects them, and the host's own x87
// conversion of a 64-bit real to 32 bits under one of them: the reference the
// DLL's integer-arithmetic narrowing is held to.
#include <cstdint>

namespace banc {

enum mode_arrondi : unsigned { au_plus_pres = 0, vers_le_bas = 1, vers_le_haut = 2, vers_zero = 3 };

inline constexpr mode_arrondi modes[] = {au_plus_pres, vers_le_bas, vers_le_haut, vers_zero};
inline constexpr const char* noms_modes[] = {"nearest", "down", "up", "toward zero"};

// The control word of a host running in that mode: every exception masked, or
// (unmasque) invalid operation, zero divide and overflow unmasked.
constexpr std::uint16_t cw_du_mode(mode_arrondi m, bool unmasque = false) {
  return static_cast<std::uint16_t>((unmasque ? 0x1332 : 0x037F) | (m << 10));
}

// fld qword, fstp dword under mode m with every exception masked. Not for NaNs:
// the load quiets a signalling one.
inline std::uint32_t retrecir_x87(std::uint64_t bits, mode_arrondi m) {
  const std::uint16_t cw = cw_du_mode(m);
  std::uint16_t avant;
  std::uint32_t resultat;
  asm volatile(
      "fnstcw %1\n\t"
      "fclex\n\t"
      "fldcw %3\n\t"
      "fldl %2\n\t"
      "fstps %0\n\t"
      "fclex\n\t"
      "fldcw %1"
      : "=m"(resultat), "=m"(avant)
      : "m"(bits), "m"(cw));
  return resultat;
}

}  // namespace banc
