// The checked call on x86-64: the Microsoft convention for every export, reals
// in XMM registers, the x87 untouched.
#include "appel_x64.h"

#include <gtest/gtest.h>

#include "appel.h"

namespace banc {
namespace {

// What a caller may leave in the bits of an argument register beyond the
// argument itself: the callee must not read them.
constexpr std::uint64_t dechets_gpr = 0xDEADBEEF00000000ull;
constexpr std::uint64_t dechets_xmm = 0x7FF4DEADFFF4BEEFull;  // signalling NaN patterns
constexpr std::uint64_t dechets_simple = 0xFFA0DEAD00000000ull;

void placer(std::initializer_list<argument> args, cadre& c) {
  for (int k = 0; k < 4; ++k) {
    c.gpr[k] = dechets_gpr | 0xC0DE0000u | static_cast<unsigned>(k);
    c.xmm[k][0] = dechets_xmm;
    c.xmm[k][1] = dechets_xmm;
  }
  int k = 0;
  for (const argument& a : args) {
    switch (a.type) {
      case 'i':  // a 32-bit integer: the upper half is the caller's garbage
        c.gpr[k] = dechets_gpr | static_cast<std::uint32_t>(a.bits);
        break;
      case 't':
      case 'p': c.gpr[k] = a.bits; break;
      case 'd': c.xmm[k][0] = a.bits; break;
      case 'f': c.xmm[k][0] = dechets_simple | static_cast<std::uint32_t>(a.bits); break;
    }
    ++k;
  }
}

bool pile_x87_vide(const std::uint8_t fpu[108]) { return (fpu[8] | (fpu[9] << 8)) == 0xFFFF; }

}  // namespace

valeur appeler(const entree& e, const void* fonction, std::initializer_list<argument> args, int) {
  const char* nom = e.nom;
  valeur v;
  cadre c{};
  placer(args, c);
  c.fonction = fonction;
  gp_executer(&c);

  v.retour = c.rax_sortie;
  v.reel_bits = c.xmm0_sortie[0];
  v.simple_bits = static_cast<std::uint32_t>(c.xmm0_sortie[0]);
  EXPECT_EQ(c.rsp_apres, c.rsp_avant) << nom << ": RSP not restored";
  for (int r = 0; r < 8; ++r)
    EXPECT_EQ(c.preserves[r], canaris[r]) << nom << ": " << noms_preserves[r] << " not preserved";
  for (int r = 0; r < 10; ++r) {
    EXPECT_TRUE(c.xmm_preserves[r][0] == canaris_xmm[r][0] && c.xmm_preserves[r][1] == canaris_xmm[r][1])
        << nom << ": XMM" << r + 6 << " not preserved";
  }
  // MXCSR: the control bits (6-15) stay; status flags may be raised, never cleared.
  EXPECT_EQ(c.mxcsr_apres & 0xFFC0u, c.mxcsr_avant & 0xFFC0u)
      << nom << ": MXCSR control bits changed (" << std::hex << c.mxcsr_avant << " to " << c.mxcsr_apres << ")";
  EXPECT_EQ(c.mxcsr_avant & 0x3Fu & ~c.mxcsr_apres, 0u)
      << nom << ": MXCSR status flags cleared (" << std::hex << c.mxcsr_avant << " to " << c.mxcsr_apres << ")";
  const std::uint16_t cw_apres = static_cast<std::uint16_t>(c.fpu[0] | (c.fpu[1] << 8));
  EXPECT_EQ(cw_apres, c.fcw_avant) << nom << ": x87 control word changed";
  EXPECT_TRUE(pile_x87_vide(c.fpu)) << nom << ": the x87 stack is not empty after the call";
  const std::uint16_t fsw = static_cast<std::uint16_t>(c.fpu[4] | (c.fpu[5] << 8));
  v.fsw = fsw;
  EXPECT_EQ(fsw & 0x80, 0) << nom << ": an unmasked x87 exception is pending";
  return v;
}

}  // namespace banc
