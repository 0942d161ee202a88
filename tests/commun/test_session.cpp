// The session on the DLL itself: the machine of a PE image, and the switch
// between the simulation and the real devices while it runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "acquisition.h"
#include "machine.h"

namespace {

using namespace commun;

std::string dll() { return std::string(std::getenv("GP_BIN")) + "/gameport.dll"; }

TEST(Machine, OfAPeImage) {
  auto image = [](unsigned machine) {
    std::vector<std::uint8_t> o(0x100, 0);
    o[0] = 'M';
    o[1] = 'Z';
    o[0x3C] = 0x80;
    o[0x80] = 'P';
    o[0x81] = 'E';
    o[0x84] = static_cast<std::uint8_t>(machine);
    o[0x85] = static_cast<std::uint8_t>(machine >> 8);
    return o;
  };
  EXPECT_EQ(machine_pe(image(0x14C)), "x86");
  EXPECT_EQ(machine_pe(image(0x8664)), "x64");
  EXPECT_EQ(machine_pe(image(0xAA64)), "ARM64");
  EXPECT_EQ(machine_pe(image(0x1234)), "machine 0x1234");
  std::vector<std::uint8_t> loin = image(0x14C);
  loin[0x3C] = 0xFE;  // the PE header would lie beyond the bytes read
  EXPECT_EQ(machine_pe(loin), std::nullopt);
  EXPECT_EQ(machine_pe({'M', 'Z'}), std::nullopt);
  EXPECT_EQ(machine_pe(std::vector<std::uint8_t>(0x100, 'x')), std::nullopt);
  // The tools' own DLL is of their own architecture, and said to be nothing else.
  EXPECT_EQ(machine_fichier(dll()), architecture);
  EXPECT_EQ(autre_machine(dll(), "gameport-monitor"), std::nullopt);
}

TEST(Session, SimulationSwitchesOnAndOffWhileRunning) {
  session s;
  ASSERT_FALSE(ouvrir(s, dll(), choix_manette::reelle, 1.0));
  EXPECT_FALSE(s.simulee);
  ASSERT_EQ(simuler(s, true), std::nullopt);
  EXPECT_TRUE(s.simulee);
  const echantillon e = prendre(s, 0);
  EXPECT_TRUE(e.simulee);
  EXPECT_EQ(e.r.ead[0], simulation::a_l_instant(1.0).x / 256.0);
  EXPECT_EQ(e.ea[0], etat_lecture::lue);
  s.d.stdsb(0, 1);  // simulated: the keyboard is not touched
  EXPECT_EQ(simulation::journal().back(),
            "#" + std::to_string(simulation::nombre_appels()) + " keybd_event(VK_CAPITAL, scan 0x3A, extended, release)");
  EXPECT_EQ(prendre(s, 0).a.sorties[0], etat_appareil::actif);
  ASSERT_EQ(simuler(s, false), std::nullopt);
  EXPECT_FALSE(s.simulee);
  EXPECT_FALSE(prendre(s, 0.1).simulee);
}

}  // namespace
