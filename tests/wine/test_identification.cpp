// The title and description texts under their five exports each.
#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using Identification = Dll;

// Compares raw addresses rather than characters, so an export that built a fresh copy of the same
// text would fail even with the right words.
TEST_F(Identification, EveryFormGivesTheOneTextAtOneAddress) {
  struct cas {
    const char* texte;
    const char* sans_argument[3];
    const char* avec_entier;
    const char* avec_reel;
  } const table[] = {
      {"Gameport = joystick", {"titre", "stdtitre", "ctitre"}, "titreparam", "titreparamdouble"},
      {"DLL (32 bits) pour joystick, par Orvandel, le 1 mars 2014",
       {"detail", "stddetail", "cdetail"},
       "detailparam",
       "detailparamdouble"},
  };
  for (const cas& c : table) {
    const char* adresse = dll(c.sans_argument[0], {}).texte();
    EXPECT_STREQ(adresse, c.texte);
    // The second round calls the argument-free exports again after the integer ones, so an address
    // that moved after a call with an argument would show.
    for (int tour = 0; tour < 2; ++tour) {
      for (const char* nom : c.sans_argument) EXPECT_EQ(dll(nom, {}).texte(), adresse) << nom;
      for (std::int32_t n : {0, -1, 0x7FFFFFFF}) EXPECT_EQ(dll(c.avec_entier, {i(n)}).texte(), adresse);
    }
  }
  EXPECT_NE(dll("titre", {}).texte(), dll("detail", {}).texte());
}

TEST_F(Identification, TheIgnoredRealMayBeAnyEightBytes) {
  // Kept as integers and passed with d_bits, since moving a signalling NaN through a
  // floating-point register as a double can turn it quiet and change the pattern under test.
  const std::uint64_t motifs[] = {
      0x7FF0000000000001ull,  // signalling NaN
      0xFFF8000000000000ull,  // quiet NaN
      0x7FF0000000000000ull,  // infinity
      0x0000000000000001ull,  // subnormal
      0xFFFFFFFFFFFFFFFFull,
  };
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    for (std::uint64_t m : motifs) {
      EXPECT_STREQ(dll("titreparamdouble", {d_bits(m)}).texte(), "Gameport = joystick");
      // Stricter than the line above: the address must match, not just the characters.
      EXPECT_EQ(dll("detailparamdouble", {d_bits(m)}).texte(), dll("detail", {}).texte());
    }
  }
}

}  // namespace
