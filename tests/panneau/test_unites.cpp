// The panel's pure units on their own: the layout, the command line, and the
// texts a user and a screen reader get.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "controles.h"
#include "disposition.h"
#include "options.h"
#include "plateforme.h"
#include "libelles_panneau.h"

using namespace panneau;

namespace {

bool chevauche(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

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
      if (!p[i].visible) continue;
      const RECT& r = p[i].r;
      EXPECT_GE(r.left, 0) << p[i].id;
      EXPECT_GE(r.top, 0) << p[i].id;
      EXPECT_LE(r.right, c.client.cx) << p[i].id;
      EXPECT_LE(r.bottom, c.client.cy) << p[i].id;
      EXPECT_GT(r.right - r.left, 0) << "control " << p[i].id << " has no width";
      EXPECT_GT(r.bottom - r.top, 0) << "control " << p[i].id << " has no height";
      for (std::size_t j = i + 1; j < p.size(); ++j)
        if (p[j].visible) {
          EXPECT_FALSE(chevauche(r, p[j].r)) << "controls " << p[i].id << " and " << p[j].id << " overlap";
        }
    }
  }
}

TEST(Layout, ExtraRoomGoesToTheChart) {
  const mesures m = a_l_echelle(96);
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

TEST(CommandLine, TheAcquisitionOptionsOfTheMonitor) {
  struct cas {
    std::vector<std::string> arguments;
    const char* erreur;  // "" when accepted
    mode m;
    commun::choix_manette simulation;
    double instant;  // < 0: none
  } cas_[] = {
      {{}, "", mode::fenetre, commun::choix_manette::reelle, -1},
      {{"--simulate"}, "", mode::fenetre, commun::choix_manette::simulee, -1},
      {{"--no-simulate"}, "", mode::fenetre, commun::choix_manette::reelle, -1},
      {{"--sim-time", "2.5"}, "", mode::fenetre, commun::choix_manette::simulee, 2.5},
      {{"--sim-time=1e1"}, "", mode::fenetre, commun::choix_manette::simulee, 10},
      {{"--log", "x.csv", "--rate", "37", "--start-when", "bouton 3 = 1", "--pretrigger", "2"}, "", mode::journal,
       commun::choix_manette::reelle, -1},
      {{"--sim-time", "0x10"}, "bad value for --sim-time: '0x10'", {}, {}, -1},
      {{"--sim-time", "-1"}, "bad value for --sim-time: '-1'", {}, {}, -1},
      {{"--sim-time"}, "--sim-time needs a value", {}, {}, -1},
      {{"--simulate", "--simulate"}, "--simulate is given twice", {}, {}, -1},
      {{"--simulate=yes"}, "--simulate takes no value", {}, {}, -1},
      {{"--simulate", "--no-simulate"}, "--simulate and --no-simulate exclude each other", {}, {}, -1},
      {{"--log"}, "--log needs a value", {}, {}, -1},
      {{"--append"}, "--append needs --log", {}, {}, -1},
      {{"--rate", "10"}, "--rate needs --log", {}, {}, -1},
      {{"--start-when", "bouton 3 = 1"}, "--start-when needs --log", {}, {}, -1},
      {{"--log", "x.csv", "--rate", "5000"}, "bad value for --rate: '5000'", {}, {}, -1},
      {{"--log", "x.csv", "--stop-when", "bouton 3 == 1"}, "bad value for --stop-when: 'bouton 3 == 1': unknown operator",
       {}, {}, -1},
      {{"--log", "x.csv", "--pretrigger", "1"}, "--pretrigger needs --start-when", {}, {}, -1},
      {{"--log", "x.csv", "--start-when", "bouton 3 = 1", "--pretrigger", "61"}, "bad value for --pretrigger: '61'",
       {}, {}, -1},
      {{"--once"}, "unknown option '--once'", {}, {}, -1},
      {{"extra"}, "unexpected argument 'extra'", {}, {}, -1},
  };
  for (const cas& c : cas_) {
    const lecture_options l = lire_options(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    EXPECT_EQ(l.erreur.substr(0, std::string(c.erreur).size()), c.erreur) << l.erreur;
    if (*c.erreur) continue;
    EXPECT_EQ(l.r.m, c.m);
    EXPECT_EQ(l.r.acq.simulation, c.simulation);
    EXPECT_EQ(l.r.acq.instant.value_or(-1), c.instant);
  }
}

TEST(Texts, ReadbacksSayWhatTheDeviceShows) {
  commun::echantillon e{};
  e.r.rsb[0] = 1;
  e.a.sorties[0] = commun::etat_appareil::actif;
  e.a.sorties[1] = commun::etat_appareil::inactif;
  e.r.rsb[3] = 1;
  EXPECT_EQ(relu(e, 0), "1 (indicator on)");
  EXPECT_EQ(relu(e, 1), "0 (indicator off)");
  EXPECT_EQ(relu(e, 3), "1");  // a real tray cannot be asked
  e.a.sorties[3] = commun::etat_appareil::inactif;
  EXPECT_EQ(relu(e, 3), "1 (tray closed)");
  e.r.rsad = 100;
  e.r.rsa = 99;
  EXPECT_EQ(relu_analogique(e), "real 100, integer 99");
  EXPECT_EQ(sans_mnemonique("Salt & pepper"), "Salt && pepper");
  commun::extremes x;
  x.vus[0] = true;
  x.min[0] = 0.00390625;
  x.max[0] = 65535 / 256.0;  // the highest reading there is
  EXPECT_EQ(extreme(x, 0, true), "255.99");
  EXPECT_EQ(extreme(x, 0, false), "0.00");
  EXPECT_EQ(extreme(x, 1, true), "");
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
  e.r.ead[2] = 0;
  commun::decider(e, caps);
  EXPECT_EQ(nom_barre(n, e, 2), "joystick Z: absent on this joystick");
  EXPECT_EQ(nom_voyant(n, e, 7), "bouton 7: absent on this joystick");
  EXPECT_EQ(chapeau(e), "hat: absent on this joystick");
  caps.presents[2] = caps.presents[commun::canal_chapeau] = true;
  e.r.ead[2] = 128.5;
  e.r.ead[commun::canal_chapeau] = 65535 / 256.0;
  commun::decider(e, caps);
  EXPECT_EQ(nom_barre(n, e, 2), "joystick Z: 128.50000000");
  EXPECT_EQ(chapeau(e), "hat: centred");
  e.r.ead[commun::canal_chapeau] = 4500 / 256.0;
  commun::decider(e, caps);
  EXPECT_EQ(chapeau(e), "hat: 45.00 deg (NE)");
  e.p.repond = false;
  commun::decider(e, caps);
  EXPECT_EQ(nom_barre(n, e, 2), "joystick Z: no reading");
  EXPECT_EQ(nom_voyant(n, e, 7), "bouton 7: no reading");
  EXPECT_EQ(nom_croix(e), "X/Y: no reading");
}
