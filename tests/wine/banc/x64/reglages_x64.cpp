// On x64 MXCSR governs the DLL's conversions.
#include <windows.h>

#include "hote.h"
#include "reglages_fp.h"

namespace banc {

// The initializers save both control words before the body overwrites them. Rounding goes into
// MXCSR bits 13-14 alone: mode 3 with exceptions masked gives 0x1F80 | 0x6000 = 0x7F80.
avec_mode::avec_mode(mode_arrondi m, bool demasque) : cw_(lire_cw()), mxcsr_(lire_mxcsr()) {
  ecrire_cw(demasque ? 0x1332 : 0x037F);
  ecrire_mxcsr((demasque ? 0x1000u : 0x1F80u) | (m << 13));
}

void operation_invalide() {
  double zero = 0.0;
  asm volatile("divsd %0, %0" : "+x"(zero));
}

// Edits the saved context, not the live registers: masks every exception and clears the raised
// flags, so a resumed divsd completes instead of trapping again. An MxCsr of 0x1001 becomes
// 0x1F80.
void desarmer(void* contexte) {
  CONTEXT* c = static_cast<CONTEXT*>(contexte);
  c->MxCsr = (c->MxCsr | 0x1F80) & ~0x3Fu;
  c->FltSave.MxCsr = c->MxCsr;
  c->FltSave.ControlWord |= 0x3F;
  c->FltSave.StatusWord = static_cast<WORD>(c->FltSave.StatusWord & ~0x80FFu);
}

// cvtsd2ss under mode m with every exception masked and no flush-to-zero.
std::uint32_t retrecir_materiel(std::uint64_t bits, mode_arrondi m) {
  const std::uint32_t mxcsr = 0x1F80u | (m << 13);
  std::uint32_t avant, resultat;
  // The closing ldmxcsr restores the status flags too, so an inexact conversion leaves no trace in
  // the caller's MXCSR.
  asm volatile(
      "stmxcsr %1\n\t"
      "ldmxcsr %3\n\t"
      "movq %2, %%xmm0\n\t"
      "cvtsd2ss %%xmm0, %%xmm0\n\t"
      "movd %%xmm0, %0\n\t"
      "ldmxcsr %1"
      : "=r"(resultat), "=m"(avant)
      : "r"(bits), "m"(mxcsr)
      : "xmm0");
  return resultat;
}

std::span<const reglage> reglages_varies() {
  static constexpr reglage table[] = {
      {"default", 0x037F, 0x1F80},
      {"toward zero, flush-to-zero and denormals-are-zero", 0x037F, 0x7F80 | 0x8040},
      {"denormals-are-zero alone", 0x037F, 0x1F80 | 0x0040},
      {"exceptions unmasked but precision", 0x037F, 0x1000},
      {"an x87 at 24-bit precision toward zero, which x64 code ignores", 0x0C7F, 0x1F80},
  };
  // The span stays valid after the return because the table is static.
  return table;
}

}  // namespace banc
