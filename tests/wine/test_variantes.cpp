// The stdcall and cdecl members of the native operations: for every argument,
// out-of-range and negative channels included, each answers exactly what its
// native operation answers, makes the same device queries, and hands the value
// of a write on unchanged.
#include <climits>
#include <string>

#include "effets.h"
#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using Variantes = Dll;

// Builds an export name such as "stdea" from "std" and "ea". The result is a value, so a caller
// passing c_str() must keep it alive until the call ends; a temporary in the same expression does.
std::string nom(const char* prefixe, const char* racine) { return std::string(prefixe) + racine; }

// Every field and button differs, so a member reading the wrong one shows.
void manette_distincte() {
  virtuel::manette.x = 0x0180;
  virtuel::manette.y = 0x2A40;
  virtuel::manette.z = 0x12345;
  virtuel::manette.r = 0xFFFF;
  virtuel::manette.u = 0x80;
  virtuel::manette.v = 0xFFFFFFFF;
  virtuel::manette.pov = 9000;
  virtuel::manette.boutons = 0x12CD;  // buttons 0, 2, 3, 6, 7, 9 and 12 (never reported)
}

constexpr const char* lectures[] = {"ea",  "nea",  "ead", "nead", "nsa", "nsad",
                                    "rsa", "rsad", "eb",  "neb",  "nsb", "rsb"};

// The list mixes channels valid for some roots only with ones far outside, so one loop covers both
// sides of each range check. Negative values and INT_MIN catch a member that tests the upper bound
// alone.
constexpr std::int32_t canaux[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 777, -1, -7, INT_MAX, INT_MIN};

// The native operation is the reference here: no expected answer is written down, so this test
// proves agreement, not correctness. The literal values are pinned by the tests further down.
TEST_F(Variantes, EveryMemberAnswersAsItsNativeOperation) {
  manette_distincte();
  dll("sa", {i(0), i(-123456789)});
  dll("sad", {i(0), d_bits(0xC00921FB54442D18ull)});  // -pi
  // Each binary output gets its own value, 1003 on channel 3 for example, so a readback taken from
  // a neighbouring channel cannot pass by chance.
  for (int canal = 0; canal < 8; ++canal) dll("sb", {i(canal), i(1000 + canal)});
  for (const char* racine : lectures) {
    const entree* e = chercher(racine);
    for (std::int32_t canal : canaux) {
      // The counters only grow from call to call, so each call is measured as a difference. The
      // members are then held to the native count, which catches one that queries the device twice
      // yet returns the right value.
      const int avant_ex = virtuel::manette.lectures_ex, avant = virtuel::manette.lectures;
      const valeur natif = dll(racine, {i(canal)});
      const int requetes_ex = virtuel::manette.lectures_ex - avant_ex, requetes = virtuel::manette.lectures - avant;
      for (const char* p : {"std", "c"}) {
        const std::string membre = nom(p, racine);
        if (membre == "stdrsa") continue;  // rsa alone has no stdcall member
        const int membre_ex = virtuel::manette.lectures_ex, membre_pos = virtuel::manette.lectures;
        const valeur v = dll(membre.c_str(), {i(canal)});
        // Reals are compared by their bits: comparing doubles would accept -0.0 for 0.0 and would
        // fail on two identical NaNs.
        if (e->resultat == 'd')
          EXPECT_EQ(v.reel_bits, natif.reel_bits) << membre << " channel " << canal;
        else
          EXPECT_EQ(v.eax(), natif.eax()) << membre << " channel " << canal;
        EXPECT_EQ(virtuel::manette.lectures_ex - membre_ex, requetes_ex) << membre << ": joystick queries";
        EXPECT_EQ(virtuel::manette.lectures - membre_pos, requetes) << membre << ": button queries";
      }
    }
  }
  // This backs the skip in the loop above: if stdrsa is ever exported, this fails and the skip has
  // to go.
  EXPECT_EQ(dll.adresse("stdrsa"), nullptr) << "the stdcall family has no integer readback";
}

TEST_F(Variantes, SentinelsAndEmptyTextsComeFromTheNativeOperation) {
  virtuel::manette.boutons = 0xFFFF;  // a button 10 that the range check must hide
  EXPECT_EQ(dll("stdea", {i(7)}).entier(), 777);
  EXPECT_EQ(dll("cea", {i(-1)}).entier(), 777);
  for (const char* membre : {"stdeb", "ceb"}) EXPECT_EQ(dll(membre, {i(10)}).entier(), 0) << membre;
  for (const char* membre : {"stdnsb", "cnsb"}) {
    const char* texte = dll(membre, {i(4)}).texte();
    ASSERT_NE(texte, nullptr) << membre;
    EXPECT_STREQ(texte, "") << membre;
  }
  // The sign tells the two refusals apart: a real readback on a bad channel gives -777, a real
  // input gives +777.
  for (const char* membre : {"stdrsad", "crsad"}) EXPECT_EQ(dll(membre, {i(1)}).reel(), -777.0) << membre;
  for (const char* membre : {"stdead", "cead"}) EXPECT_EQ(dll(membre, {i(7)}).reel(), 777.0) << membre;
}

struct ecriture {
  const char* racine;
  std::int32_t canal;
  std::uint64_t valeur;  // an integer, or the bits of a real for sad
};

// Negative integers pass through uint32_t so that the upper half of the 64-bit field stays zero:
// -1 is held as 0x00000000FFFFFFFF. The state is reset before each write, so a 1 followed by a 0
// on one channel is two separate cases, not a sequence.
constexpr ecriture ecritures[] = {
    {"sa", 0, 5},
    {"sa", 0, static_cast<std::uint32_t>(-1)},
    {"sa", 0, static_cast<std::uint32_t>(INT_MIN)},
    {"sa", 0, INT_MAX},
    {"sa", 1, 5},
    {"sa", -1, 5},
    {"sad", 0, 0x4004000000000000ull},  // 2.5
    {"sad", 0, 0x8000000000000000ull},  // -0.0
    {"sad", 0, 0x7FF0000000000001ull},  // signalling NaN
    {"sad", 0, 0xFFF8000000000123ull},  // quiet NaN with a payload
    {"sad", 0, 0x0000000000000001ull},  // smallest subnormal
    {"sad", 0, 0x7FF0000000000000ull},  // infinity
    {"sad", 1, 0x4004000000000000ull},
    {"sad", INT_MIN, 0x4004000000000000ull},
    {"sb", 0, 1},
    {"sb", 0, 0},
    {"sb", 1, 1},
    {"sb", 1, 0},
    {"sb", 2, 5},
    {"sb", 2, 1},
    {"sb", 2, 0},
    {"sb", 3, 1},
    {"sb", 3, 0},
    {"sb", 3, 2},
    {"sb", 0, static_cast<std::uint32_t>(-1)},
    {"sb", 5, 0x12345678},
    {"sb", 7, static_cast<std::uint32_t>(INT_MIN)},
    {"sb", 8, 1},
    {"sb", 9, 1},
    {"sb", -1, 1},
};

// The root is turned into a std::string because == on two char pointers would compare addresses.
// Integers are narrowed back, 0xFFFFFFFF becoming -1, while reals travel as bits so that a
// signalling NaN is not altered on the way.
argument valeur_de(const ecriture& w) {
  return std::string(w.racine) == "sad" ? d_bits(w.valeur) : i(static_cast<std::int32_t>(w.valeur));
}

TEST_F(Variantes, WritesActExactlyAsTheNativeWrite) {
  for (const reglage& r : reglages_varies()) {
    // This object lives for the whole inner loop, so the native write and both variants run under
    // the same floating-point setting.
    avec_reglage reglage(r);
    for (const ecriture& w : ecritures) {
      remettre(dll);
      // The write is an argument of relever, so it has finished before its effects are collected.
      // The reset comes first each time because a write may act differently when the output
      // already holds the value.
      const effets natif = relever(dll, dll(w.racine, {i(w.canal), valeur_de(w)}));
      for (const char* p : {"std", "c"}) {
        const std::string membre = nom(p, w.racine);
        remettre(dll);
        const effets e = relever(dll, dll(membre.c_str(), {i(w.canal), valeur_de(w)}));
        EXPECT_EQ(e, natif) << membre << "(" << w.canal << ", " << std::hex << w.valeur << ") under " << r.nom;
      }
    }
  }
}

TEST_F(Variantes, WrittenValuesReadBackThroughEveryFamily) {
  for (const char* p : {"std", "c"}) {
    remettre(dll);
    EXPECT_EQ(dll(nom(p, "sb").c_str(), {i(2), i(5)}).entier(), 0) << p;
    EXPECT_EQ(dll("stdrsb", {i(2)}).entier(), 5) << p;
    EXPECT_EQ(dll("crsb", {i(2)}).entier(), 5) << p;
    // The readback keeps the raw 5, but bit 0 of the key state, the toggle, must stay clear:
    // storing a value and lighting the key are separate effects.
    EXPECT_EQ(virtuel::clavier.table[VK_SCROLL] & 1, 0) << p << ": 5 is not on";

    EXPECT_EQ(dll(nom(p, "sa").c_str(), {i(0), i(5)}).entier(), 0) << p;
    EXPECT_EQ(dll("crsa", {i(0)}).entier(), 5) << p;

    EXPECT_EQ(dll(nom(p, "sad").c_str(), {i(0), d(2.5)}).reel(), 2.5) << p;
    EXPECT_EQ(dll("stdrsad", {i(0)}).reel(), 2.5) << p;
    EXPECT_EQ(dll("crsad", {i(0)}).reel(), 2.5) << p;
    // A refused write answers -777 instead of the value given, and the next line checks that
    // channel 0 still holds 2.5.
    EXPECT_EQ(dll(nom(p, "sad").c_str(), {i(1), d(4.0)}).reel(), -777.0) << p;
    EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5) << p << ": channel 1 stores nothing";
  }
}

}  // namespace
