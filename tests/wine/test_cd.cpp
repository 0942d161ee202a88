// The disc tray through binary output 3: one media control command per write,
// with no return buffer and no window; what the command answers is ignored.
#include <string>

#include "fixture.h"

namespace {

using namespace banc;

using Cd = Dll;

const std::string ouvrir = "Set cdaudio door open wait";
const std::string fermer = "Set cdaudio door closed wait";

// The values probe how the DLL compares: 257 has a low byte of 1 and -2147483647 has its lowest
// bit set, so a test of only that byte or bit would wrongly open the tray.
TEST_F(Cd, EachWriteSendsOneExactCommandWithoutBufferOrWindow) {
  struct cas {
    std::int32_t valeur;
    const std::string& commande;
  } const table[] = {
      {1, ouvrir},   {0, fermer},  {2, fermer},           {255, fermer},
      {257, fermer}, {-1, fermer}, {-2147483647, fermer}, {-2147483647 - 1, fermer},
  };
  for (const cas& c : table) {
    virtuel::mci.journal.clear();
    EXPECT_EQ(dll("sb", {i(3), i(c.valeur)}).entier(), 0) << c.valeur;
    // Stops the test here unless there is exactly one entry, since journal[0] is read next.
    ASSERT_EQ(virtuel::mci.journal.size(), 1u) << c.valeur << ": no open, close or status command around it";
    const virtuel::commande_mci& m = virtuel::mci.journal[0];
    EXPECT_EQ(m.texte, c.commande) << c.valeur << ": only exactly 1 opens";
    EXPECT_EQ(m.retour, nullptr) << c.valeur;
    EXPECT_EQ(m.longueur, 0u) << c.valeur;
    EXPECT_EQ(m.fenetre, nullptr) << c.valeur;
  }
  EXPECT_TRUE(virtuel::clavier.journal.empty()) << "the tray touches no key";
}

// A write is sent even when the channel already holds that value, so 1, 1, 0, 0 must leave four
// commands in that order.
TEST_F(Cd, TheSameStateWrittenTwiceIsSentTwice) {
  for (std::int32_t valeur : {1, 1, 0, 0}) dll("sb", {i(3), i(valeur)});
  ASSERT_EQ(virtuel::mci.journal.size(), 4u);
  EXPECT_EQ(virtuel::mci.journal[0].texte, ouvrir);
  EXPECT_EQ(virtuel::mci.journal[1].texte, ouvrir);
  EXPECT_EQ(virtuel::mci.journal[2].texte, fermer);
  EXPECT_EQ(virtuel::mci.journal[3].texte, fermer);
}

// The device error must reach neither the return value nor the stored channel. Reading back -3
// shows that the raw value is kept, not reduced to 0 or 1, although it closes the tray.
TEST_F(Cd, AFailingCommandStillAnswersZeroAndStoresTheValue) {
  for (MCIERROR statut : {MCIERR_INVALID_DEVICE_NAME, MCIERR_DEVICE_NOT_READY, MCIERR_HARDWARE}) {
    virtuel::mci.statut = statut;
    virtuel::mci.journal.clear();
    EXPECT_EQ(dll("sb", {i(3), i(1)}).entier(), 0) << statut;
    EXPECT_EQ(dll("rsb", {i(3)}).entier(), 1) << statut;
    EXPECT_EQ(dll("sb", {i(3), i(-3)}).entier(), 0) << statut;
    EXPECT_EQ(dll("rsb", {i(3)}).entier(), -3) << statut;
    // Two writes make two entries; the rsb readbacks send nothing.
    EXPECT_EQ(virtuel::mci.journal.size(), 2u) << statut << ": no retry";
  }
}

}  // namespace
