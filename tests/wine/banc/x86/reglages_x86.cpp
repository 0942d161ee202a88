// On x86 the x87 control word governs the DLL's conversions.
#include <windows.h>

#include "hote.h"
#include "reglages_fp.h"

namespace banc {

avec_mode::avec_mode(mode_arrondi m, bool demasque) : cw_(lire_cw()), mxcsr_(lire_mxcsr()) {
  ecrire_cw(static_cast<std::uint16_t>((demasque ? 0x1332 : 0x037F) | (m << 10)));
  ecrire_mxcsr(demasque ? 0x1900 : 0x1F80);
}

void operation_invalide() {
  // 0/0 flags the invalid operation; the fwait raises it; the pop runs after
  // the trap. Wine resumes with the register stack as it stood at the trap:
  // start the x87 afresh.
  asm volatile("fldz\n\tfldz\n\tfdivrp\n\tfwait\n\tfstp %%st(0)" ::: "st");
  const std::uint16_t cw = lire_cw();
  asm volatile("fninit");
  ecrire_cw(cw);
}

void desarmer(void* contexte) {
  CONTEXT* c = static_cast<CONTEXT*>(contexte);
  c->FloatSave.ControlWord |= 0x3F;
  c->FloatSave.StatusWord &= ~0x80FFu;
  auto* mxcsr = reinterpret_cast<DWORD*>(c->ExtendedRegisters + 24);  // in the FXSAVE image
  *mxcsr = (*mxcsr | 0x1F80) & ~0x3Fu;
}

// fld qword, fstp dword under mode m with every exception masked.
std::uint32_t retrecir_materiel(std::uint64_t bits, mode_arrondi m) {
  const std::uint16_t cw = static_cast<std::uint16_t>(0x037F | (m << 10));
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

std::span<const reglage> reglages_varies() {
  static constexpr reglage table[] = {
      {"default", 0x037F, 0x1F80},
      {"24-bit precision, toward zero", 0x0C7F, 0x1F80},
      {"a Pascal host's exceptions unmasked", 0x1332, 0x1900},
  };
  return table;
}

}  // namespace banc
