#pragma once
// The host's floating-point settings, as the DLL of this architecture sees
// them. The unit that governs its conversions is the x87 on x86 (control
// word) and SSE on x64 (MXCSR); a test sets the mode on that unit and leaves
// the other at its default, so that a DLL that read the wrong one is seen.
// Implemented per architecture in x86/ and x64/.
#include <cstdint>
#include <span>

namespace banc {

enum mode_arrondi : unsigned { au_plus_pres = 0, vers_le_bas = 1, vers_le_haut = 2, vers_zero = 3 };

inline constexpr mode_arrondi modes[] = {au_plus_pres, vers_le_bas, vers_le_haut, vers_zero};
inline constexpr const char* noms_modes[] = {"nearest", "down", "up", "toward zero"};

// For a scope: rounding mode m on the governing unit, every exception masked,
// or (demasque) unmasked on both units as a strict host has them: on x86 as a
// Pascal host does (invalid operation, zero divide and overflow: x87 0x1332,
// MXCSR 0x1900); on x64 every exception but precision in MXCSR, and the
// Pascal word in the x87.
class avec_mode {
 public:
  explicit avec_mode(mode_arrondi m, bool demasque = false);
  ~avec_mode();
  avec_mode(const avec_mode&) = delete;
  avec_mode& operator=(const avec_mode&) = delete;

 private:
  std::uint16_t cw_;
  std::uint32_t mxcsr_;
};

// The governing unit's own narrowing of a 64-bit real to 32 bits in mode m,
// every exception masked: the reference the DLL's integer narrowing is held
// to. Not for NaNs, which the hardware may quiet on the way in.
std::uint32_t retrecir_materiel(std::uint64_t bits, mode_arrondi m);

// Both units' settings at once.
struct reglage {
  const char* nom;
  std::uint16_t cw;
  std::uint32_t mxcsr;
};

// The default settings, then settings that must change no result: reduced
// precision, flush-to-zero and denormals-are-zero, unmasked exceptions, and
// rounding toward zero (which no channel real of the tests that use these
// crosses), on the governing unit. Tests of what the rounding mode does set
// it with avec_mode.
std::span<const reglage> reglages_varies();

// What a strict host's own invalid operation (0/0 on the governing unit)
// raises: the check that a trap is armed.
void operation_invalide();

// In the context of a floating-point exception: every exception masked and
// every flag cleared on both units, so that the faulting instruction can run
// again and complete.
void desarmer(void* contexte);

class avec_reglage {
 public:
  explicit avec_reglage(const reglage& r);
  ~avec_reglage();
  avec_reglage(const avec_reglage&) = delete;
  avec_reglage& operator=(const avec_reglage&) = delete;

 private:
  std::uint16_t cw_;
  std::uint32_t mxcsr_;
};

}  // namespace banc
