// Analog inputs: the joystick's fields divided by 256, read afresh on every call.
#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using Entrees = Dll;

// Maps a channel number to the joystick field it should read and returns a reference, so a test
// can write the field through it. canal must be 0 to 6: nothing checks the index.
DWORD& champ(int canal) {
  DWORD* champs[7] = {&virtuel::manette.x, &virtuel::manette.y, &virtuel::manette.z,  &virtuel::manette.r,
                      &virtuel::manette.u, &virtuel::manette.v, &virtuel::manette.pov};
  return *champs[canal];
}

// One raw field value with both expected readings: entier drops the fraction of champ / 256 and
// reel keeps it, so 384 gives 1 and 1.5. Dividing by 256 only lowers a double's exponent here, so
// reel is exact and can be compared by bits.
struct lecture {
  const char* nom;
  DWORD champ;
  std::int32_t entier;
  double reel;
};

constexpr lecture lectures[] = {
    {"zero", 0, 0, 0.0},
    {"below one step", 255, 0, 0.99609375},
    {"one and a half steps", 384, 1, 1.5},
    {"mid range", 32767, 127, 127.99609375},
    {"full 16-bit range", 65535, 255, 255.99609375},
    {"hat right", 9000, 35, 35.15625},
    {"top bit set stays positive", 4294967295u, 16777215, 16777215.99609375},
};

TEST_F(Entrees, EveryChannelReadsItsOwnFieldExactly) {
  for (const lecture& l : lectures) {
    for (int canal = 0; canal <= 6; ++canal) {
      virtuel::manette = {};
      // 0x1234 is 4660, which would read as 18 or 18.203125. No row of the table expects either,
      // so a channel that reads a neighbour's field fails.
      for (int autre = 0; autre <= 6; ++autre) champ(autre) = 0x1234;  // the others differ
      champ(canal) = l.champ;
      EXPECT_EQ(dll("ea", {i(canal)}).entier(), l.entier) << l.nom << ", channel " << canal;
      EXPECT_EQ(dll("ead", {i(canal)}).reel_bits, bits_de(l.reel)) << l.nom << ", channel " << canal;
    }
  }
}

TEST_F(Entrees, ExactUnderTheHostsNarrowestPrecisionAndAnyRounding) {
  // This value has 32 significant bits. Rounded to nearest in a 24-bit significand, the quotient
  // would become 16777216, and the bit comparison below would show it.
  virtuel::manette.x = 4294967295u;
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    EXPECT_EQ(dll("ead", {i(0)}).reel_bits, bits_de(16777215.99609375)) << r.nom;
  }
}

TEST_F(Entrees, CenteredHatReadsItsRawValue) {
  virtuel::manette.pov = JOY_POVCENTERED;
  EXPECT_EQ(dll("ea", {i(6)}).entier(), 255);
  EXPECT_EQ(dll("ead", {i(6)}).reel(), 255.99609375);
}

TEST_F(Entrees, OutOfRangeGivesTheSentinelAndStillQueriesTheJoystick) {
  virtuel::manette.x = 65535;
  for (std::int32_t canal : {7, -1, 2147483647, -2147483647 - 1}) {
    const int avant = virtuel::manette.lectures_ex;
    EXPECT_EQ(dll("ea", {i(canal)}).entier(), 777) << canal;
    EXPECT_EQ(dll("ead", {i(canal)}).reel_bits, bits_de(777.0)) << canal;
    EXPECT_EQ(virtuel::manette.lectures_ex, avant + 2) << canal;
  }
}

TEST_F(Entrees, EachReadingQueriesJoystickOneWithTheFullRecord) {
  for (const char* nom : {"ea", "ead"}) {
    virtuel::manette.lectures_ex = 0;
    // Cleared for each name, so the size that ea left behind cannot satisfy the check made for
    // ead.
    virtuel::manette.dernier_dwsize = 0;
    dll(nom, {i(0)});
    dll(nom, {i(0)});
    EXPECT_EQ(virtuel::manette.lectures_ex, 2) << nom << ": nothing is cached";
    EXPECT_EQ(virtuel::manette.dernier_id_ex, JOYSTICKID1) << nom;
    EXPECT_EQ(virtuel::manette.dernier_dwsize, 52u) << nom;
    EXPECT_EQ(virtuel::manette.dernier_dwflags, static_cast<DWORD>(JOY_RETURNALL)) << nom;
  }
}

TEST_F(Entrees, AFailedQueryReadsZero) {
  virtuel::manette.statut = JOYERR_UNPLUGGED;
  for (int canal = 0; canal <= 6; ++canal) {
    EXPECT_EQ(dll("ea", {i(canal)}).entier(), 0) << canal;
    // Zero bits mean +0.0; a negative zero would fail here although it compares equal as a double.
    EXPECT_EQ(dll("ead", {i(canal)}).reel_bits, 0u) << canal;
  }
}

TEST_F(Entrees, NamesAndTheEmptyTextForOtherChannels) {
  const char* noms[7] = {"joystick X", "joystick Y", "joystick Z",  "joystick R",
                         "joystick U", "joystick V", "joystick POV"};
  for (int canal = 0; canal <= 6; ++canal) {
    const char* nom = dll("nea", {i(canal)}).texte();
    EXPECT_STREQ(nom, noms[canal]);
    // Both sides are char pointers, so EXPECT_EQ compares addresses, not characters.
    EXPECT_EQ(dll("nead", {i(canal)}).texte(), nom) << "one address per name";
  }
  for (std::int32_t canal : {7, -1, 2147483647}) {
    const char* vide = dll("nea", {i(canal)}).texte();
    ASSERT_NE(vide, nullptr);
    EXPECT_STREQ(vide, "");
    EXPECT_EQ(dll("nead", {i(canal)}).texte(), vide);
  }
  EXPECT_EQ(virtuel::manette.lectures_ex, 0) << "naming queries no device";
}

TEST_F(Entrees, AnyStackAlignmentWorks) {
  virtuel::manette.y = 384;
  for (int bourrage = 0; bourrage < 4; ++bourrage) {
    EXPECT_EQ(dll("ead", {i(1)}, bourrage).reel(), 1.5) << bourrage;
    // sad takes a double as an argument, so the padding is also tried with an incoming double.
    EXPECT_EQ(dll("sad", {i(0), d(2.5)}, bourrage).reel(), 2.5) << bourrage;
  }
}

}  // namespace
