// reelenentier as a host sees it: the x87's rounding to a 64-bit integer under
// the rounding mode the host selected, then the low 32 bits; a real without a
// 64-bit value gives 0 and raises nothing, even with the invalid-operation
// exception unmasked. The whole 32-bit result is visible through the binary
// output write to slot 4, which drives no device and keeps the value as given.
#include <climits>
#include <cmath>
#include <string>

#include "reglages_fp.h"
#include "fixture.h"

namespace {

using namespace banc;

using Reelenentier = Dll;

// One prefix per calling convention; nom() puts it before a root such as sbdouble, so that each
// row of the tables below runs through the three exports and must give the same answer in all of
// them.
constexpr const char* conventions[] = {"", "std", "c"};

std::string nom(const char* prefixe, const char* racine) { return std::string(prefixe) + racine; }

// Both powers are exact doubles. At 2^51 neighbouring doubles lie 0.5 apart, so 2^51 + 0.5 is
// still an exact tie, yet its integer part needs more than 32 bits. 2^63 is the first value past
// the signed 64-bit range, while -2^63 is still inside it.
constexpr double deux_51 = 2251799813685248.0, deux_63 = 9223372036854775808.0;

struct cas {
  const char* nom;
  // Kept as bits, so that a row can give a subnormal directly and the value reaches the member
  // without any arithmetic under the mode being tested.
  std::uint64_t reel;
  mode_arrondi mode;
  // The low 32 bits of the rounded 64-bit integer, read as signed.
  std::int32_t attendu;
};

const cas arrondis[] = {
    {"2.5 ties to even", bits_de(2.5), au_plus_pres, 2},
    {"3.5 ties to even", bits_de(3.5), au_plus_pres, 4},
    {"-2.5 ties to even", bits_de(-2.5), au_plus_pres, -2},
    {"-3.5 ties to even", bits_de(-3.5), au_plus_pres, -4},
    {"0.5 ties to even", bits_de(0.5), au_plus_pres, 0},
    {"-0.5 ties to even", bits_de(-0.5), au_plus_pres, 0},
    {"1.5 ties to even", bits_de(1.5), au_plus_pres, 2},
    {"2.4999", bits_de(2.4999), au_plus_pres, 2},
    {"2.5001", bits_de(2.5001), au_plus_pres, 3},
    {"2.9 nearest", bits_de(2.9), au_plus_pres, 3},
    {"-2.9 nearest", bits_de(-2.9), au_plus_pres, -3},
    {"2^51 + 0.5 to even, low half 0", bits_de(deux_51 + 0.5), au_plus_pres, 0},
    {"1e-300 nearest", bits_de(1e-300), au_plus_pres, 0},
    {"2.9 down", bits_de(2.9), vers_le_bas, 2},
    {"-2.1 down", bits_de(-2.1), vers_le_bas, -3},
    {"2.5 down", bits_de(2.5), vers_le_bas, 2},
    {"-0.5 down", bits_de(-0.5), vers_le_bas, -1},
    {"1e-300 down", bits_de(1e-300), vers_le_bas, 0},
    {"-1e-300 down", bits_de(-1e-300), vers_le_bas, -1},
    {"the negative subnormal nearest zero, down", 0x8000000000000001ull, vers_le_bas, -1},
    {"-(2^51 + 0.5) down, low half all ones", bits_de(-(deux_51 + 0.5)), vers_le_bas, -1},
    {"2.1 up", bits_de(2.1), vers_le_haut, 3},
    {"-2.9 up", bits_de(-2.9), vers_le_haut, -2},
    {"2.5 up", bits_de(2.5), vers_le_haut, 3},
    {"-0.5 up", bits_de(-0.5), vers_le_haut, 0},
    {"1e-300 up", bits_de(1e-300), vers_le_haut, 1},
    {"the smallest subnormal, up", 0x0000000000000001ull, vers_le_haut, 1},
    {"2^51 + 0.5 up", bits_de(deux_51 + 0.5), vers_le_haut, 1},
    {"2.9 toward zero", bits_de(2.9), vers_zero, 2},
    {"-2.9 toward zero", bits_de(-2.9), vers_zero, -2},
    {"2.5 toward zero", bits_de(2.5), vers_zero, 2},
    {"-0.9 toward zero", bits_de(-0.9), vers_zero, 0},
    {"-(2^51 + 0.5) toward zero", bits_de(-(deux_51 + 0.5)), vers_zero, 0},
};

// Integers are exact in every mode; only their low 32 bits are kept.
const struct entier_exact {
  const char* nom;
  // Each value is an integer that a double holds exactly, so no mode may change it.
  double reel;
  // Doubles just below 2^63 lie 1024 apart, so the largest is 2^63 - 1024; its low half is
  // 0xFFFFFC00, which is -1024.
  std::int32_t attendu;
} entiers[] = {
    {"2^31 wraps", 2147483648.0, INT_MIN},
    {"2^32 + 1", 4294967297.0, 1},
    {"2^32 - 1", 4294967295.0, -1},
    {"2^32", 4294967296.0, 0},
    {"-(2^31 + 1)", -2147483649.0, INT_MAX},
    {"-1", -1.0, -1},
    {"-0", -0.0, 0},
    {"2^24 + 1, whatever the precision", 16777217.0, 16777217},
    {"10^18", 1e18, static_cast<std::int32_t>(static_cast<std::uint32_t>(1000000000000000000ull))},
    {"the largest below 2^63", 9223372036854774784.0, -1024},
    {"-2^63 itself", -deux_63, 0},
};

// No signed 64-bit integer: 0 in every mode, with or without the invalid trap.
const struct sans_valeur {
  const char* nom;
  // Bits rather than a double, since loading a signalling NaN into the x87 as a 64-bit real would
  // make it quiet before the DLL saw it.
  std::uint64_t reel;
} sans_valeurs[] = {
    {"quiet NaN", 0x7FF8000000000000ull},
    {"negative quiet NaN", 0xFFF8000000000000ull},
    {"signalling NaN", 0x7FF0000000000001ull},
    {"NaN with a payload", 0x7FF8000000000123ull},
    {"+infinity", 0x7FF0000000000000ull},
    {"-infinity", 0xFFF0000000000000ull},
    {"1e19", bits_de(1e19)},
    {"-1e19", bits_de(-1e19)},
    {"2^63", bits_de(deux_63)},
    {"the real just below -2^63", bits_de(-9223372036854777856.0)},
    {"1e300", bits_de(1e300)},
    {"-1e300", bits_de(-1e300)},
    {"the largest real", 0x7FEFFFFFFFFFFFFFull},
};

// Makes the converted integer observable by a write and a read back through slot 4. It only
// borrows the library, which must outlive it.
class sonde_t {
 public:
  explicit sonde_t(const bibliotheque& dll) : dll_(dll) {}
  // The value reelenentier gives, as the binary output write stored it.
  std::int32_t valeur(const char* prefixe, std::uint64_t reel) const {
    // No table expects this filler, so a write that never reaches the slot shows up as a wrong
    // value instead of passing on what the previous case left there.
    dll_("sb", {i(4), i(0x5A5A5A5A)});
    // The channel is the exact integer 4.0, which selects slot 4 in every mode; only the second
    // real is put to the test.
    dll_(nom(prefixe, "sbdouble").c_str(), {d(4.0), d_bits(reel)});
    return dll_("rsb", {i(4)}).entier();
  }

 private:
  const bibliotheque& dll_;
};

TEST_F(Reelenentier, RoundsUnderTheHostsModeAndKeepsTheLow32Bits) {
  const sonde_t sonde(dll);
  for (bool unmasque : {false, true}) {
    for (const cas& c : arrondis) {
      // The mode holds for this scope only, so each row starts from the host's own setting.
      avec_mode reglage(c.mode, unmasque);
      for (const char* p : conventions)
        EXPECT_EQ(sonde.valeur(p, c.reel), c.attendu)
            << p << "sbdouble: " << c.nom << (unmasque ? ", invalid unmasked" : "");
    }
    for (mode_arrondi m : modes) {
      avec_mode reglage(m, unmasque);
      for (const entier_exact& e : entiers)
        for (const char* p : conventions)
          EXPECT_EQ(sonde.valeur(p, bits_de(e.reel)), e.attendu)
              << p << "sbdouble: " << e.nom << ", " << noms_modes[m] << (unmasque ? ", invalid unmasked" : "");
    }
  }
  // 2^24 + 1 needs 25 significant bits. If the conversion rounded it to single precision on the
  // way, 16777216 would come back.
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    EXPECT_EQ(sonde.valeur("", bits_de(16777217.0)), 16777217) << r.nom << " changes no exact conversion";
  }
}

// Flush-to-zero and denormals-are-zero in MXCSR change no conversion: in 64
// bits a subnormal channel rounded up is still 1, not the 0 that SSE would
// give a subnormal read as zero.
TEST_F(Reelenentier, DenormalsAreZeroAndFlushToZeroChangeNothing) {
  const sonde_t sonde(dll);
  for (const cas& c : arrondis) {
    avec_mode reglage(c.mode);
    // Bit 15 is flush-to-zero and bit 6 is denormals-are-zero. Or-ing them in leaves the other
    // MXCSR bits alone, the rounding mode and exception masks included.
    ecrire_mxcsr(lire_mxcsr() | 0x8040);
    for (const char* p : conventions)
      EXPECT_EQ(sonde.valeur(p, c.reel), c.attendu) << p << "sbdouble: " << c.nom << ", with DAZ and FTZ";
  }
}

TEST_F(Reelenentier, RealsWithoutAnIntegerValueGiveZeroAndRaiseNothing) {
  const sonde_t sonde(dll);
  for (bool unmasque : {false, true}) {
    for (mode_arrondi m : modes) {
      // With the exception masked, the x87's own answer for an invalid conversion is 2^63 as a bit
      // pattern, whose low half is already 0. The unmasked pass is therefore the one that shows
      // that nothing is raised.
      avec_mode reglage(m, unmasque);
      for (const sans_valeur& s : sans_valeurs)
        for (const char* p : conventions)
          EXPECT_EQ(sonde.valeur(p, s.reel), 0)
              << p << "sbdouble: " << s.nom << ", " << noms_modes[m] << (unmasque ? ", invalid unmasked" : "");
    }
  }
}

TEST_F(Reelenentier, ChannelsFollowTheModeToo) {
  // Each slot holds 100 plus its number, so the value read back names the slot that was chosen.
  // Slot 8 is not written here and reads 0.
  for (int canal = 0; canal < 8; ++canal) dll("sb", {i(canal), i(100 + canal)});
  // An axis reads as its raw position divided by 256: channel 2 gives 2.0 and channel 3 gives 3.0.
  virtuel::manette.z = 2 * 256;
  virtuel::manette.r = 3 * 256;
  struct canal_cas {
    const char* nom;
    std::uint64_t reel;
    mode_arrondi mode;
    bool demasque;
    // 777.0 is the answer outside slots 0 to 8: -0.5 rounded down is -1 and gives 777.0, while 7.5
    // rounded up is 8, still a slot.
    double rsbdouble;  // the slot read, or 777.0
  } const table[] = {
      {"2.9 toward zero is channel 2", bits_de(2.9), vers_zero, false, 102.0},
      {"2.9 nearest is channel 3", bits_de(2.9), au_plus_pres, false, 103.0},
      {"2.1 up is channel 3", bits_de(2.1), vers_le_haut, false, 103.0},
      {"-0.5 down is channel -1", bits_de(-0.5), vers_le_bas, false, 777.0},
      {"-0.5 nearest is channel 0", bits_de(-0.5), au_plus_pres, false, 100.0},
      {"7.5 up is channel 8", bits_de(7.5), vers_le_haut, false, 0.0},
      {"8.5 up is channel 9", bits_de(8.5), vers_le_haut, false, 777.0},
      {"8.5 nearest is channel 8", bits_de(8.5), au_plus_pres, false, 0.0},
      {"NaN, invalid unmasked, is channel 0", 0x7FF8000000000000ull, au_plus_pres, true, 100.0},
      {"infinity, invalid unmasked, toward zero, is channel 0", 0x7FF0000000000000ull, vers_zero, true, 100.0},
  };
  for (const canal_cas& c : table) {
    avec_mode reglage(c.mode, c.demasque);
    for (const char* p : conventions)
      EXPECT_EQ(dll(nom(p, "rsbdouble").c_str(), {d_bits(c.reel)}).reel(), c.rsbdouble) << p << ": " << c.nom;
  }
  {
    avec_mode reglage(vers_zero);
    EXPECT_EQ(dll("eadouble", {d(2.9)}).reel(), 2.0) << "toward zero, 2.9 reads channel 2";
  }
  // The block above has ended and taken its mode with it, so the same 2.9 now rounds to nearest.
  EXPECT_EQ(dll("eadouble", {d(2.9)}).reel(), 3.0) << "nearest, 2.9 reads channel 3";
}

}  // namespace
