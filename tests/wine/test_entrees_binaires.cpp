// Binary inputs: bit n of the low 16 bits of joystick 1's button word, read
// afresh on every call; a channel that does not exist reads as a released button.
#include <string>

#include "fixture.h"

namespace {

using namespace banc;

using EntreesBinaires = Dll;

// What channels 0 to 9 read, as ten '0'/'1' characters, channel 0 first.
std::string boutons_lus(const bibliotheque& dll) {
  std::string lus;
  // Adding the result to '0' keeps a wrong value visible: a channel that returned 2 would put '2'
  // in the string and fail the comparison.
  for (int canal = 0; canal <= 9; ++canal) lus += static_cast<char>('0' + dll("eb", {i(canal)}).entier());
  return lus;
}

TEST_F(EntreesBinaires, EachChannelFollowsItsOwnBit) {
  for (int bouton = 0; bouton <= 9; ++bouton) {
    std::string seul(10, '0');
    seul[bouton] = '1';
    // For button 3 the word is 8 and the expected text 0001000000, so a channel that follows
    // another bit shows up at its own position.
    virtuel::manette.boutons = 1u << bouton;
    EXPECT_EQ(boutons_lus(dll), seul) << "only button " << bouton << " held";

    std::string tous_sauf(10, '1');
    tous_sauf[bouton] = '0';
    // The upper 22 bits stay set as well: for button 3 the word is 0xFFFFFFF7 and the text
    // 1110111111.
    virtuel::manette.boutons = 0xFFFFFFFFu & ~(1u << bouton);
    EXPECT_EQ(boutons_lus(dll), tous_sauf) << "every button but " << bouton << " held";
  }
}

TEST_F(EntreesBinaires, BitsAboveNineChangeNoChannel) {
  struct cas {
    const char* nom;
    DWORD boutons;
  } const table[] = {
      {"bits 10 to 15 of the button word", 0x0000FC00},
      {"the upper half of wButtons", 0xFFFF0000},
      {"everything above bit 9", 0xFFFFFC00},
  };
  for (const cas& c : table) {
    virtuel::manette.boutons = c.boutons;
    EXPECT_EQ(boutons_lus(dll), "0000000000") << c.nom;
    // 0x201 sets bits 0 and 9, the two ends of the valid range, which the high bits must not hide.
    virtuel::manette.boutons = c.boutons | 0x201;
    EXPECT_EQ(boutons_lus(dll), "1000000001") << c.nom << ", with buttons 0 and 9";
  }
}

TEST_F(EntreesBinaires, OutOfRangeReadsZeroNotTheSentinelAndStillQueries) {
  virtuel::manette.boutons = 0xFFFFFFFF;
  // With every bit set, an unchecked channel could read 1. Channels 10 to 31 name real bits of the
  // word; x86 takes a 32-bit shift count modulo 32, which would turn -1 into 31 and the smallest
  // integer into 0.
  for (std::int32_t canal : {10, 15, 16, 31, 2147483647, -1, -2147483647 - 1}) {
    const int avant = virtuel::manette.lectures;
    // 99 is a marker the call must overwrite, so the id checked below comes from this query and
    // not an earlier one.
    virtuel::manette.dernier_id = 99;
    EXPECT_EQ(dll("eb", {i(canal)}).entier(), 0) << canal;
    EXPECT_EQ(virtuel::manette.lectures, avant + 1) << canal << ": the joystick is queried first";
    EXPECT_EQ(virtuel::manette.dernier_id, JOYSTICKID1) << canal;
  }
}

TEST_F(EntreesBinaires, EveryReadQueriesJoystickOneAfresh) {
  virtuel::manette.boutons = 1;
  EXPECT_EQ(dll("eb", {i(0)}).entier(), 1);
  virtuel::manette.boutons = 0;
  EXPECT_EQ(dll("eb", {i(0)}).entier(), 0) << "released since the last read";
  EXPECT_EQ(virtuel::manette.lectures, 2);
  EXPECT_EQ(virtuel::manette.dernier_id, JOYSTICKID1);
  EXPECT_EQ(virtuel::manette.lectures_ex, 0) << "buttons come from joyGetPos alone";
}

TEST_F(EntreesBinaires, AFailedQueryReadsZero) {
  for (MMRESULT statut : {JOYERR_UNPLUGGED, JOYERR_PARMS, MMSYSERR_NODRIVER}) {
    virtuel::manette.statut = statut;
    virtuel::manette.boutons = 0xFFFFFFFF;  // not delivered: the record stays as the DLL made it
    // A reading taken from the simulated word in spite of the failure would give ten ones.
    EXPECT_EQ(boutons_lus(dll), "0000000000") << "status " << statut;
  }
}

TEST_F(EntreesBinaires, NamesAndTheEmptyTextForOtherChannels) {
  for (int canal = 0; canal <= 9; ++canal)
    EXPECT_STREQ(dll("neb", {i(canal)}).texte(), ("bouton " + std::to_string(canal)).c_str());
  for (std::int32_t canal : {10, -1, 2147483647, -2147483647 - 1}) {
    const char* vide = dll("neb", {i(canal)}).texte();
    ASSERT_NE(vide, nullptr) << canal;
    EXPECT_STREQ(vide, "") << canal;
  }
  EXPECT_EQ(virtuel::manette.lectures, 0) << "naming queries no device";
}

}  // namespace
