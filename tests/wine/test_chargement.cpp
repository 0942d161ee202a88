// Loading and unloading: the host's floating-point settings survive, the store
// starts at zero on every load, and a loaded DLL answers before any other call.
#include <gtest/gtest.h>

#include "hote.h"

namespace {

using namespace banc;

TEST(Chargement, LeavesTheHostsControlWordAndMxcsrAsTheyWere) {
  struct cas {
    const char* nom;
    std::uint16_t cw;
    std::uint32_t mxcsr;
  } const table[] = {
      {"24-bit precision, round up", 0x087F, 0x1F80},
      {"exceptions unmasked, toward zero", 0x0F32, 0x7F80},
      {"a Pascal host's word", cw_pascal, 0x1900},
      {"MXCSR toward zero, flush-to-zero, denormals-are-zero", 0x037F, 0x7F80 | 0x8040},
      {"MXCSR with every exception but precision unmasked, round down", 0x037F, 0x1000 | 0x2000},
  };
  // The DLL's system imports are loaded first, as a host that uses them has
  // them: 64-bit Wine's first load of user32 may raise MXCSR's precision flag.
  const HMODULE systeme[] = {LoadLibraryA("user32.dll"), LoadLibraryA("winmm.dll")};
  for (const cas& c : table) {
    const std::uint16_t cw_avant = lire_cw();
    const std::uint32_t mx_avant = lire_mxcsr();
    ecrire_cw(c.cw);
    ecrire_mxcsr(c.mxcsr);
    const std::uint16_t cw = lire_cw();  // as the x87 reports it, reserved bit included
    const std::uint32_t mxcsr = lire_mxcsr();
    {
      bibliotheque dll;
      EXPECT_EQ(lire_cw(), cw) << c.nom << ": after load";
      EXPECT_EQ(lire_mxcsr(), mxcsr) << c.nom << ": after load";
      dll("ead", {i(0)});
    }
    EXPECT_EQ(lire_cw(), cw) << c.nom << ": after unload";
    EXPECT_EQ(lire_mxcsr(), mxcsr) << c.nom << ": after unload";
    ecrire_cw(cw_avant);
    ecrire_mxcsr(mx_avant);
  }
  for (HMODULE m : systeme)
    if (m != nullptr) FreeLibrary(m);
}

TEST(Chargement, EachLoadStartsFromZeroedOutputs) {
  for (int tour = 0; tour < 3; ++tour) {
    bibliotheque dll;
    EXPECT_EQ(dll("rsa", {i(0)}).entier(), 0);
    EXPECT_EQ(bits_de(dll("rsad", {i(0)}).reel()), 0u);
    for (int canal = 0; canal <= 8; ++canal) EXPECT_EQ(dll("rsb", {i(canal)}).entier(), 0) << canal;
    dll("sa", {i(0), i(42)});
    dll("sad", {i(0), d(2.5)});
    dll("sb", {i(5), i(9)});
  }
}

}  // namespace
