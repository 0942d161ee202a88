// The real-argument family in its three conventions: where each real lies,
// which channel a real selects (ties to even by default), the binary output's
// value rounded the same way, the analog value passed bit for bit, integer
// results as exact reals, and the three conventions acting alike.
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

#include "effets.h"
#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using Reels = Dll;

// Each prefix selects one convention's export of the same member; the tests loop over them so that
// a fault in one argument layout can't hide behind the others.
constexpr const char* conventions[] = {"", "std", "c"};

std::string nom(const char* prefixe, const char* racine) { return std::string(prefixe) + racine; }

// The two differ in the quiet bit, the top bit of the fraction. The signalling one needs some
// other fraction bit set, or the pattern would be infinity.
constexpr std::uint64_t nan_calme = 0x7FF8000000000000ull, nan_signalant = 0x7FF0000000000001ull;

// Channel k of the joystick reads k + 1.25, so a result names the channel read.
void manette_numerotee() {
  // In channel order: the index in this array is the channel number the DLL is asked for.
  DWORD* champs[7] = {&virtuel::manette.x, &virtuel::manette.y, &virtuel::manette.z,  &virtuel::manette.r,
                      &virtuel::manette.u, &virtuel::manette.v, &virtuel::manette.pov};
  // Channel 0 is set to 320, and 320 / 256 = 1.25; channel 6 is set to 1856 and reads 7.25. The
  // quarter shows that the fraction survives, and no channel reads 0 or the 777.0 of a refused
  // one.
  for (int k = 0; k < 7; ++k) *champs[k] = static_cast<DWORD>((k + 1) * 256 + 64);
}

TEST_F(Reels, RegisterMembersTakeTheChannelFromTheFartherEightBytes) {
  // The bench places "channel, value" as each convention lays them out; a
  // member reading its reals from the wrong places takes the value as the channel.
  for (const char* p : conventions) {
    const std::string sadouble = nom(p, "sadouble"), sbdouble = nom(p, "sbdouble");
    // Back to the known starting state, in which slot 6 holds 26, so that nothing stored under the
    // previous convention can satisfy the checks.
    remettre(dll);
    // If the two reals were taken in the wrong order, 2.5 would become the channel, round to 2 and
    // answer -777.0.
    EXPECT_EQ(dll(sadouble.c_str(), {d(0.0), d(2.5)}).reel(), 2.5) << sadouble;
    EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5) << sadouble << " stores its value";
    // The mirror case: taken in the wrong order, this would write 0.0 to channel 0, and the read
    // that follows would no longer find 2.5.
    EXPECT_EQ(dll(sadouble.c_str(), {d(2.5), d(0.0)}).reel(), -777.0) << sadouble << ": channel 2.5 is channel 2";
    EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5) << sadouble << " with channel 2 stores nothing";

    remettre(dll);
    EXPECT_EQ(dll(sbdouble.c_str(), {d(4.0), d(6.0)}).reel(), 777.0) << sbdouble;
    EXPECT_EQ(dll("rsb", {i(4)}).entier(), 6) << sbdouble;
    // In the wrong order the write would have put 4 into slot 6.
    EXPECT_EQ(dll("rsb", {i(6)}).entier(), 26) << sbdouble << " wrote the wrong slot";
  }
}

TEST_F(Reels, AnalogInputChannelsFollowReelenentier) {
  manette_numerotee();
  struct cas {
    const char* nom;
    // Bits, because the table includes NaNs and a subnormal that must arrive unchanged.
    std::uint64_t canal;
    // The value names the channel: 2.5 rounds to 2, which reads 3.25. For -(2^32 - 1) the low 32
    // bits are 1, so channel 1 answers 2.25. Channels 8, -1 and -2 are out of range and give
    // 777.0.
    double attendu;
  } const table[] = {
      {"0.0 reads X with its fraction", bits_de(0.0), 1.25},
      {"2.5 goes to even 2", bits_de(2.5), 3.25},
      {"3.5 goes to even 4", bits_de(3.5), 5.25},
      {"6.5 goes to even 6", bits_de(6.5), 7.25},
      {"7.5 goes to even 8", bits_de(7.5), 777.0},
      {"-0.5 goes to 0", bits_de(-0.5), 1.25},
      {"-0.6 goes to -1", bits_de(-0.6), 777.0},
      {"0.5 goes to 0", bits_de(0.5), 1.25},
      {"1.5 goes to 2", bits_de(1.5), 3.25},
      {"2.4999 goes to 2", bits_de(2.4999), 3.25},
      {"2.5001 goes to 3", bits_de(2.5001), 4.25},
      {"2.9 goes to 3", bits_de(2.9), 4.25},
      {"2^32 keeps its low 32 bits, 0", bits_de(4294967296.0), 1.25},
      {"2^32 + 1 keeps 1", bits_de(4294967297.0), 2.25},
      {"-(2^32 - 1) keeps 1", bits_de(-4294967295.0), 2.25},
      {"-1.5 goes to -2", bits_de(-1.5), 777.0},
      {"a quiet NaN reads channel 0", nan_calme, 1.25},
      {"a signalling NaN reads channel 0", nan_signalant, 1.25},
      {"a negative NaN reads channel 0", 0xFFF8000000000000ull, 1.25},
      {"infinity reads channel 0", bits_de(INFINITY), 1.25},
      {"1e19 reads channel 0", bits_de(1e19), 1.25},
      {"a subnormal reads channel 0", 1, 1.25},
  };
  for (bool demasque : {false, true}) {
    // The second pass repeats the table with exceptions unmasked, where a NaN or 1e19 converted
    // carelessly would raise instead of reading channel 0.
    avec_mode reglage(au_plus_pres, demasque);
    for (const char* p : conventions) {
      for (const cas& c : table) {
        EXPECT_EQ(dll(nom(p, "eadouble").c_str(), {d_bits(c.canal)}).reel(), c.attendu)
            << p << "eadouble: " << c.nom << (demasque ? ", exceptions unmasked" : "");
      }
    }
  }
}

TEST_F(Reels, NameQueriesReturnTheNativePointer) {
  struct cas {
    const char* racine;
    const char* natif;
    double canal;
    // The integer the real must round to, passed to the native member for comparison: 9.5 is a tie
    // and goes to 10, and 4294967305 is 2^32 + 9, which keeps 9.
    std::int32_t canal_natif;
    // In the accented name the literal is split after the E9 escape, because a hex escape takes in
    // every hex digit that follows and would swallow the f.
    const char* texte;
  } const table[] = {
      {"nebdouble", "neb", 8.5, 8, "bouton 8"},
      {"nebdouble", "neb", 9.4, 9, "bouton 9"},
      {"nebdouble", "neb", 9.5, 10, ""},
      {"nebdouble", "neb", -0.4, 0, "bouton 0"},
      {"nebdouble", "neb", 4294967305.0, 9, "bouton 9"},
      {"neadouble", "nead", 6.5, 6, "joystick POV"},
      {"neadouble", "nead", 7.0, 7, ""},
      {"nsadouble", "nsad", 0.4, 0, "sortie analogique fictive"},
      {"nsadouble", "nsad", 1.0, 1, ""},
      {"nsbdouble", "nsb", 2.5, 2,
       "Arr\xEAt D\xE9"
       "fil"},
      {"nsbdouble", "nsb", 3.5, 4, ""},
      {"nsbdouble", "nsb", -1.0, -1, ""},
  };
  for (const char* p : conventions) {
    for (const cas& c : table) {
      const std::string membre = nom(p, c.racine);
      const char* texte = dll(membre.c_str(), {d(c.canal)}).texte();
      // Stops here on null, since two null pointers would pass the pointer comparison below.
      ASSERT_NE(texte, nullptr) << membre << " " << c.canal;
      EXPECT_STREQ(texte, c.texte) << membre << " " << c.canal;
      // Compares addresses, not text: both members must hand out the same string in memory.
      EXPECT_EQ(texte, dll(c.natif, {i(c.canal_natif)}).texte()) << membre << " " << c.canal << ": same pointer";
    }
  }
  EXPECT_EQ(virtuel::manette.lectures_ex + virtuel::manette.lectures, 0) << "naming queries no device";
}

TEST_F(Reels, BinaryOutputWriteRoundsItsValueAsTheNativeWriteWouldBeGiven) {
  struct cas {
    const char* nom;
    double canal;
    std::int32_t canal_natif;
    std::uint64_t valeur;
    std::int32_t passe;  // what sb must receive
  } const table[] = {
      {"1.4 is 1: Caps Lock on", 0.0, 0, bits_de(1.4), 1},
      {"0.5 is 0", 0.0, 0, bits_de(0.5), 0},
      {"0.6 is 1", 0.0, 0, bits_de(0.6), 1},
      {"1.5 is 2, which is not on", 0.0, 0, bits_de(1.5), 2},
      {"2.5 is 2", 0.0, 0, bits_de(2.5), 2},
      {"2^32 + 1 is 1", 0.0, 0, bits_de(4294967297.0), 1},
      {"-0.5 is 0", 0.0, 0, bits_de(-0.5), 0},
      {"-1.0 is -1", 0.0, 0, bits_de(-1.0), -1},
      {"NaN is 0", 0.0, 0, nan_calme, 0},
      {"1e19 is 0", 0.0, 0, bits_de(1e19), 0},
      {"channel 0.6 is Num Lock", 0.6, 1, bits_de(1.0), 1},
      {"channel 2.4 is Scroll Lock", 2.4, 2, bits_de(0.0), 0},
      {"channel 3.49 is the tray, 0.7 opens", 3.49, 3, bits_de(0.7), 1},
      {"the tray, 1.5 closes", 3.0, 3, bits_de(1.5), 2},
      {"channel 4.5 is slot 4", 4.5, 4, bits_de(-7.5), -8},
      {"channel 7.5 is 8, never written", 7.5, 8, bits_de(3.0), 3},
      {"channel -0.6 is -1", -0.6, -1, bits_de(1.0), 1},
  };
  for (const cas& c : table) {
    remettre(dll);
    // The native integer write, given the already rounded channel and value, supplies the
    // reference that the three real-valued members are held to.
    const valeur natif = dll("sb", {i(c.canal_natif), i(c.passe)});
    effets attendu = relever(dll, natif);
    attendu.eax = 0;  // EAX carries nothing back from a real-valued member
    // The real-valued member returns the native integer result converted to a double, so the
    // reference is adjusted to expect that.
    attendu.reel_bits = bits_de(static_cast<double>(natif.entier()));
    for (const char* p : conventions) {
      const std::string membre = nom(p, "sbdouble");
      // Each write starts from the same state as the reference did; otherwise the effects of the
      // previous write would be counted in the comparison.
      remettre(dll);
      effets e = relever(dll, dll(membre.c_str(), {d(c.canal), d_bits(c.valeur)}));
      e.eax = 0;
      EXPECT_EQ(e, attendu) << membre << ": " << c.nom;
      // Only channels 0 to 8 have an entry in rsb; the rows for channel -1 would index outside it.
      if (c.canal_natif >= 0 && c.canal_natif < 9) {
        EXPECT_EQ(dll(nom(p, "rsbdouble").c_str(), {d(c.canal)}).reel(), e.rsb[c.canal_natif])
            << membre << ": " << c.nom;
      }
    }
  }
  remettre(dll);
  // 1.5 is stored as the rounded 2, so the read gives 2.0 and not the real that was passed.
  dll("sbdouble", {d(0.0), d(1.5)});
  EXPECT_EQ(dll("rsbdouble", {d(0.0)}).reel(), 2.0);
}

TEST_F(Reels, AnalogValuePassesBitForBit) {
  const std::uint64_t valeurs[] = {
      bits_de(0.1),          bits_de(-0.0),         nan_signalant,         0x7FF4000000000000ull,
      0xFFF8000000000123ull, 0x0000000000000001ull, 0x800FFFFFFFFFFFFFull, 0x7FEFFFFFFFFFFFFFull,
      bits_de(INFINITY),     bits_de(-INFINITY),    bits_de(16777217.0),   bits_de(2.5),
  };
  for (const reglage& r : reglages_varies()) {
    // The channels 0.4 and -0.2 used below select channel 0 only under rounding to nearest: a
    // setting that rounded up would send 0.4 to channel 1.
    avec_reglage reglage(r);
    for (const char* p : conventions) {
      const std::string membre = nom(p, "sadouble");
      for (std::uint64_t v : valeurs) {
        // Bits are compared because a NaN never equals itself, and -0.0 equals 0.0, so comparing
        // reals would miss a lost sign or payload.
        EXPECT_EQ(dll(membre.c_str(), {d(0.4), d_bits(v)}).reel_bits, v) << membre << " " << std::hex << v;
        EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, v) << membre << " " << std::hex << v;
        EXPECT_EQ(dll(nom(p, "rsadouble").c_str(), {d(-0.2)}).reel_bits, v) << membre << " " << std::hex << v;
      }
      EXPECT_EQ(dll(membre.c_str(), {d(1.0), d(2.5)}).reel(), -777.0) << membre;
      EXPECT_EQ(dll(nom(p, "rsadouble").c_str(), {d(1.0)}).reel(), -777.0) << membre;
      EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, valeurs[std::size(valeurs) - 1])
          << membre << ": channel 1 stores nothing";
    }
  }
}

TEST_F(Reels, IntegerResultsComeBackAsExactReals) {
  // Bit 12 is set here, so an unchecked read of button 12 would answer 1.0.
  virtuel::manette.boutons = 0xFFFF;  // a button 12 that the range check must hide
  remettre(dll);
  // Written after remettre, which gives the slots their starting values and would overwrite these.
  dll("sb", {i(5), i(-5)});
  // The most negative integer has no positive counterpart in 32 bits, so a conversion that negated
  // first would get it wrong.
  dll("sb", {i(6), i(INT_MIN)});
  struct cas {
    const char* racine;
    double canal;
    // Ties go to even here too: 8.5 reads slot 8 and 6.5 reads slot 6, while -0.6 becomes -1 and
    // gives 777.0.
    double attendu;
  } const table[] = {
      {"ebdouble", 12.0, 0.0},           {"ebdouble", 3.4, 1.0},
      {"ebdouble", -1.0, 0.0},           {"rsbdouble", 9.0, 777.0},
      {"rsbdouble", 8.5, 0.0},           {"rsbdouble", -0.6, 777.0},
      {"rsbdouble", 5.0, -5.0},          {"rsbdouble", 6.0, -2147483648.0},
      {"rsbdouble", 6.5, -2147483648.0}, {"rsbdouble", 2.0, 22.0},
  };
  for (const char* p : conventions) {
    for (const cas& c : table) {
      const std::string membre = nom(p, c.racine);
      EXPECT_EQ(dll(membre.c_str(), {d(c.canal)}).reel_bits, bits_de(c.attendu)) << membre << " " << c.canal;
    }
  }
  // With the buttons released, 3.4 must give 0, which shows that the 1.0 above came from bit 3.
  virtuel::manette.boutons = 0;
  for (const char* p : conventions) EXPECT_EQ(dll(nom(p, "ebdouble").c_str(), {d(3.4)}).reel(), 0.0) << p;
}

}  // namespace
