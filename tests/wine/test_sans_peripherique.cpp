// The DLL with Windows' own services and no device behind them: no joystick and
// no CD drive on this machine. Inputs read 0; a tray command fails at once and
// the write still answers 0 and stores its value. Channels 0 to 2 are left
// alone: they would change this machine's real keyboard state.
#include <gtest/gtest.h>

#include "hote.h"

namespace {

using namespace banc;

TEST(SansPeripherique, InputsReadZeroWithoutAJoystick) {
  bibliotheque dll;
  for (int canal = 0; canal <= 6; ++canal) {
    EXPECT_EQ(dll("ea", {i(canal)}).entier(), 0) << canal;
    EXPECT_EQ(dll("ead", {i(canal)}).reel_bits, 0u) << canal;
  }
  for (int canal = 0; canal <= 9; ++canal) EXPECT_EQ(dll("eb", {i(canal)}).entier(), 0) << canal;
}

TEST(SansPeripherique, TheTrayWriteReturnsAndStoresWithoutADrive) {
  bibliotheque dll;
  EXPECT_EQ(dll("sb", {i(3), i(1)}).entier(), 0);
  EXPECT_EQ(dll("rsb", {i(3)}).entier(), 1);
  EXPECT_EQ(dll("sb", {i(3), i(0)}).entier(), 0);
  EXPECT_EQ(dll("rsb", {i(3)}).entier(), 0);
}

}  // namespace
