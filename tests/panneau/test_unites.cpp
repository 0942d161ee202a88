// The panel's pure units on their own: the layout, the command line, the PE
// machine of a DLL, the texts a user and a screen reader get; and the shared
// layer's switch of the simulation, on the real DLL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "acquisition.h"
#include "chargement.h"
#include "controles.h"
#include "disposition.h"
#include "options.h"
#include "plateforme.h"
#include "textes.h"

using namespace panneau;

namespace {

// The strict comparisons let rectangles that merely share an edge pass as separate: one ending at
// x = 10 and one starting at x = 10 fail the test 10 < 10, so controls may touch.
bool chevauche(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Constant lengths go through mise_a_l_echelle for the given dpi, so the layout tests take no
// measure from a window or a font.
mesures a_l_echelle(UINT dpi) {
  mesures m;
  m.dpi = dpi;
  auto s = [&](int v) { return mise_a_l_echelle(v, dpi); };
  m.ligne = s(13);
  m.car = s(5);
  m.etat = s(22);
  m.table = s(40);
  m.valeur = s(64);
  m.extreme = s(36);
  m.largeurs = {{id_titre, s(110)}, {id_detail, s(300)}, {id_courbe, s(100)}, {id_sa_nom, s(130)}};
  return m;
}

}  // namespace

// Every control inside the window, none over another, at the sizes users run it at.
TEST(Layout, EveryControlFitsWithoutOverlapFrom640x480Up) {
  // client is in physical pixels and dpi must be the one it was worked out for. 800x600 at 150 %
  // is 1200x900 pixels, of which the row keeps 1184x860 as client area.
  struct cas {
    const char* nom;
    UINT dpi;
    SIZE client;
    options_disposition o;
  } cas_[] = {
      {"640x480 window at 100 %", 96, client_minimal(a_l_echelle(96)), {true, true}},
      {"640x480 window at 200 %", 192, client_minimal(a_l_echelle(192)), {true, true}},
      {"800x600 at 150 %, no banner", 144, {1184, 860}, {false, false}},
      {"1920x1080 at 100 %", 96, {1904, 1041}, {true, true}},
      {"2560x1440 at 200 %", 192, {2544, 1401}, {true, false}},
  };
  for (const cas& c : cas_) {
    SCOPED_TRACE(c.nom);
    const std::vector<place> p = disposer(c.client, a_l_echelle(c.dpi), c.o);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Hidden controls are left out of both checks, here as the first of a pair and below as the
      // second, so their rectangles may hold anything.
      if (!p[i].visible) continue;
      const RECT& r = p[i].r;
      EXPECT_GE(r.left, 0) << p[i].id;
      EXPECT_GE(r.top, 0) << p[i].id;
      // right and bottom are exclusive bounds, so a control may end exactly at the client size.
      EXPECT_LE(r.right, c.client.cx) << p[i].id;
      EXPECT_LE(r.bottom, c.client.cy) << p[i].id;
      EXPECT_GT(r.right - r.left, 0) << "control " << p[i].id << " has no width";
      EXPECT_GT(r.bottom - r.top, 0) << "control " << p[i].id << " has no height";
      // Starting at i + 1 compares each pair once and never a control with itself, which would
      // count as an overlap.
      for (std::size_t j = i + 1; j < p.size(); ++j)
        if (p[j].visible) {
          EXPECT_FALSE(chevauche(r, p[j].r)) << "controls " << p[i].id << " and " << p[j].id << " overlap";
        }
    }
  }
}

TEST(Layout, ExtraRoomGoesToTheChart) {
  const mesures m = a_l_echelle(96);
  // Should the chart be missing from the layout, the empty RECT makes the minimum height check
  // below fail (0 against 40).
  auto graphique = [&](SIZE s) {
    for (const place& p : disposer(s, m, {}))
      if (p.id == id_graphique) return p.r;
    return RECT{};
  };
  const RECT petit = graphique(client_minimal(m)), grand = graphique({1600, 1000});
  EXPECT_GT(grand.right - grand.left, petit.right - petit.left);
  EXPECT_GT(grand.bottom - grand.top, petit.bottom - petit.top);
  EXPECT_GE(petit.bottom - petit.top, 40);
}

TEST(CommandLine, Options) {
  struct cas {
    std::vector<std::string> arguments;
    const char* erreur;  // "" when accepted
    bool simuler;
    // -1 can mark absence because the command line refuses it as a value, as one of the rows
    // checks.
    double instant;  // < 0: none
  } cas_[] = {
      {{}, "", false, -1},
      {{"--simulate"}, "", true, -1},
      {{"--sim-time", "2.5"}, "", true, 2.5},
      {{"--sim-time=1e1"}, "", true, 10},
      {{"--sim-time", "0x10"}, "bad value for --sim-time: '0x10'", false, -1},
      {{"--sim-time", "-1"}, "bad value for --sim-time: '-1'", false, -1},
      {{"--sim-time"}, "--sim-time needs a value", false, -1},
      {{"--simulate", "--simulate"}, "--simulate is given twice", false, -1},
      {{"--simulate=yes"}, "--simulate takes no value", false, -1},
      {{"--log"}, "unknown option '--log'", false, -1},
      {{"extra"}, "unexpected argument 'extra'", false, -1},
  };
  for (const cas& c : cas_) {
    const lecture_options l = lire_options(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    // Only the start of the message is compared, so a row need not spell out what follows it; a
    // failure prints the whole text.
    EXPECT_EQ(l.erreur.substr(0, std::string(c.erreur).size()), c.erreur) << l.erreur;
    // In a refused row, simuler and instant are placeholders that are never compared.
    if (*c.erreur) continue;
    EXPECT_EQ(l.r.simuler, c.simuler);
    EXPECT_EQ(l.r.instant.value_or(-1), c.instant);
  }
}

TEST(Loading, MachineOfAPeImage) {
  // The smallest image the reader needs: "MZ", the PE header's offset at 0x3C, "PE" at that offset
  // with the zero fill completing its four-byte signature, then the machine, low byte first:
  // 0x8664 is stored as 64 86.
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
  // An unlisted machine is still a valid answer, given by number; nullopt is kept for bytes that
  // are no readable PE image.
  EXPECT_EQ(machine_pe(image(0x1234)), "machine 0x1234");
  std::vector<std::uint8_t> loin = image(0x14C);
  // 0xFE plus the four signature bytes puts the machine at 0x102, past the 0x100 bytes held.
  loin[0x3C] = 0xFE;  // the PE header would lie beyond the bytes read
  EXPECT_EQ(machine_pe(loin), std::nullopt);
  // Too short to hold even the offset at 0x3C.
  EXPECT_EQ(machine_pe({'M', 'Z'}), std::nullopt);
  EXPECT_EQ(machine_pe(std::vector<std::uint8_t>(0x100, 'x')), std::nullopt);
  // The panel's own DLL is of its own architecture.
  EXPECT_EQ(machine_fichier(std::string(std::getenv("GP_BIN")) + "/gameport.dll"), architecture);
}

TEST(Texts, ReadbacksSayWhatTheDeviceShows) {
  commun::echantillon e{};
  e.r.rsb[0] = 1;
  e.a.voyants[0] = true;
  e.a.voyants[1] = false;
  e.r.rsb[3] = 1;
  EXPECT_EQ(relu(e, 0), "1 (lit)");
  EXPECT_EQ(relu(e, 1), "0 (unlit)");
  EXPECT_EQ(relu(e, 3), "1");  // a real tray cannot be asked
  // The wording follows the tray's own state, not the readback, which is still 1.
  e.a.tiroir = false;
  EXPECT_EQ(relu(e, 3), "1 (closed)");
  // Two different values, so that swapping the real and integer readbacks would show.
  e.r.rsad = 100;
  e.r.rsa = 99;
  EXPECT_EQ(relu_analogique(e), "real 100, integer 99");
  // Win32 controls take a single & as a mnemonic prefix; doubled, it is displayed as one.
  EXPECT_EQ(sans_mnemonique("Salt & pepper"), "Salt && pepper");
  commun::historique h;
  e.p.repond = true;
  // 65535 / 256 is 255.996..., which must be cut to two decimals: rounding would show 256.00, a
  // reading no channel can reach.
  e.r.ead[0] = 65535 / 256.0;  // the highest reading there is
  commun::ajouter(h, e);
  EXPECT_EQ(extreme(h, 0, true), "255.99");
}

// What a screen reader hears of an input: its reading, or why there is none.
TEST(Texts, AbsentAxesAndButtonsAreSaidAsSuch) {
  commun::noms n;
  n.ea[2] = "joystick Z";
  n.eb[7] = "bouton 7";
  n.ea[commun::canal_chapeau] = "joystick POV";
  commun::capacites caps;
  caps.connues = true;
  caps.axes = 2;
  caps.boutons = 4;
  caps.presents[0] = caps.presents[1] = true;
  commun::echantillon e{};
  e.p.repond = true;
  // A zero from an axis that is absent must not be announced as a position.
  e.r.ead[2] = 0;
  EXPECT_EQ(nom_barre(n, caps, e, 2), "joystick Z: absent on this joystick");
  EXPECT_EQ(nom_voyant(n, caps, e, 7), "bouton 7: absent on this joystick");
  EXPECT_EQ(chapeau(e, caps), "hat: absent on this joystick");
  caps.presents[2] = caps.presents[commun::canal_chapeau] = true;
  e.r.ead[2] = 128.5;
  // 65535 is the raw value Windows reports for a centred hat, here divided by 256 like the other
  // readings.
  e.r.ead[commun::canal_chapeau] = 65535 / 256.0;
  EXPECT_EQ(nom_barre(n, caps, e, 2), "joystick Z: 128.5");
  EXPECT_EQ(chapeau(e, caps), "hat: centred");
  // The axis is still present and 128.5 is still in the sample, yet neither may be spoken once the
  // device stops answering.
  e.p.repond = false;
  EXPECT_EQ(nom_barre(n, caps, e, 2), "joystick Z: no reading");
  EXPECT_EQ(nom_croix(e, caps), "X/Y: no reading");
}

// The shared layer's switch between the simulation and the real devices, on the DLL itself.
TEST(Session, SimulationSwitchesOnAndOffWhileRunning) {
  // GP_BIN must name the folder holding gameport.dll. The session opens on the real devices; the
  // 1.0 passed to it is the simulated instant that the sample is compared with further down.
  commun::session s;
  ASSERT_FALSE(
      commun::ouvrir(s, std::string(std::getenv("GP_BIN")) + "/gameport.dll", commun::choix_manette::reelle, 1.0));
  EXPECT_FALSE(s.simulee);
  EXPECT_EQ(commun::banniere(s), "");
  ASSERT_EQ(commun::simuler(s, true), std::nullopt);
  EXPECT_TRUE(s.simulee);
  const commun::echantillon e = commun::prendre(s, 0);
  EXPECT_TRUE(e.simulee);
  // Exact equality is fair here: dividing by 256, a power of two, loses no bits.
  EXPECT_EQ(e.r.ead[0], simulation::a_l_instant(1.0).axes[0] / 256.0);
  s.d.stdsb(0, 1);  // simulated: the keyboard is not touched
  // Entries are numbered from 1, so the last one's number equals the journal's size, whatever was
  // logged before.
  EXPECT_EQ(simulation::journal().back(), "#" + std::to_string(simulation::journal().size()) +
                                              " keybd_event(VK_CAPITAL, scan 0x3A, extended, release)");
  ASSERT_EQ(commun::simuler(s, false), std::nullopt);
  EXPECT_FALSE(s.simulee);
  EXPECT_FALSE(commun::prendre(s, 0.1).simulee);
}
