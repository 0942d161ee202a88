// The panel's pure units on their own: the layout, the command line, and the
// texts a user and a screen reader get.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "boite_texte.h"
#include "controles.h"
#include "disposition.h"
#include "options.h"
#include "plateforme.h"
#include "libelles_panneau.h"

using namespace panneau;

namespace {

// Edges that only touch do not count, because right and bottom lie just outside a RECT: {0, 0, 10,
// 10} and {10, 0, 20, 10} share x = 10, and 10 < 10 is false.
bool chevauche(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The measures the panel takes of Wine's message font at 96 dpi, scaled.
mesures a_l_echelle(UINT dpi) {
  mesures m;
  m.dpi = dpi;
  auto s = [&](int v) { return mise_a_l_echelle(v, dpi); };
  m.ligne = s(12);
  m.car = s(6);
  m.etat = s(20);
  m.table = s(35);
  m.valeur = s(73);
  m.extreme = s(39);
  m.relu_sa = s(290);
  m.chapeau = s(150);
  m.figures = s(380);
  // Widths are keyed by control id, and the layout test looks up every visible control here. An id
  // without an entry gets no width check from that lookup. A repeated row such as id_relu has an
  // entry for its first control only, so the test checks the others separately.
  const std::pair<int, int> largeurs[] = {{id_titre, 108},
                                          {id_detail, 278},
                                          {id_simuler, 106},
                                          {id_brancher, 52},
                                          {id_entrees_titre, 151},
                                          {id_colonne_valeur, 28},
                                          {id_colonne_min, 19},
                                          {id_colonne_max, 23},
                                          {id_remettre, 93},
                                          {id_courbe, 82},
                                          {id_boutons_titre, 45},
                                          {id_bascule, 90},
                                          {id_relu, 85},
                                          {id_sa_nom, 118},
                                          {id_sa_ecrire, 50},
                                          {id_emplacements_titre, 130},
                                          {id_appels_titre, 190},
                                          {id_journal_etiquette, 39},
                                          {id_journal_parcourir, 66},
                                          {id_frequence_etiquette, 28},
                                          {id_frequence, 70},
                                          {id_existant_etiquette, 51},
                                          {id_existant, 69},
                                          {id_point_virgule, 128},
                                          {id_bom, 44},
                                          {id_debut_etiquette, 57},
                                          {id_fin_etiquette, 56},
                                          {id_avant_etiquette, 70},
                                          {id_demarrer, 60},
                                          {id_arreter, 59}};
  for (auto [id, l] : largeurs) m.largeurs[id] = s(l);
  return m;
}

RECT place_de(const std::vector<place>& p, int id) {
  for (const place& q : p)
    if (q.id == id) return q.r;
  // ADD_FAILURE does not stop the test, so the caller goes on with an empty rectangle, and its
  // size checks will usually fail as well.
  ADD_FAILURE() << "no place for control " << id;
  return {};
}

int largeur(const RECT& r) { return r.right - r.left; }
int hauteur(const RECT& r) { return r.bottom - r.top; }

}  // namespace

// From the smallest client up, every control inside the window and none over
// another, each label with the width its text needs, the readings with their
// eight decimals, the pictures and the call list at their smallest useful size.
TEST(Layout, EveryControlFitsFromTheSmallestClientUp) {
  // The three values are the banner's rows, the notice's rows and whether the call list is shown.
  // The sets cover both ends: no banner at all and three rows of it, one row of notice and the
  // most it may take.
  const options_disposition tout{3, rangs_avis_max, true}, rien{0, 1, false}, simule{1, 2, true};
  struct cas {
    const char* nom;
    UINT dpi;
    SIZE client;  // {0, 0}: the smallest for the options
    options_disposition o;
  } cas_[] = {
      {"smallest at 100 %, everything shown", 96, {}, tout},
      {"smallest at 100 %, nothing optional", 96, {}, rien},
      {"smallest at 150 %, simulated", 144, {}, simule},
      {"smallest at 200 %, everything shown", 192, {}, tout},
      {"a 640x480 screen's worth at 100 %", 96, {624, 441}, simule},
      {"1024x720 at 100 %", 96, {1008, 681}, tout},
      {"1920x1080 at 100 %", 96, {1904, 1041}, simule},
      {"2560x1440 at 200 %", 192, {2544, 1401}, rien},
  };
  for (const cas& c : cas_) {
    SCOPED_TRACE(c.nom);
    const mesures m = a_l_echelle(c.dpi);
    const SIZE minimum = client_minimal(m, c.o);
    // A zero width selects the minimum. Any other size is raised to the minimum on each axis
    // separately, so a listed client smaller than the layout needs is never what the rectangles
    // are held to.
    const SIZE client =
        c.client.cx ? SIZE{std::max(c.client.cx, minimum.cx), std::max(c.client.cy, minimum.cy)} : minimum;
    const std::vector<place> p = disposer(client, m, c.o);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // A hidden control keeps its entry in the list, but its rectangle is held to no rule here,
      // neither as the first of a pair nor as the second.
      if (!p[i].visible) continue;
      const RECT& r = p[i].r;
      EXPECT_GE(r.left, 0) << p[i].id;
      EXPECT_GE(r.top, 0) << p[i].id;
      EXPECT_LE(r.right, client.cx) << p[i].id;
      EXPECT_LE(r.bottom, client.cy) << p[i].id;
      EXPECT_GT(largeur(r), 0) << "control " << p[i].id << " has no width";
      EXPECT_GT(hauteur(r), 0) << "control " << p[i].id << " has no height";
      // Starting at i + 1 compares each pair once and never a control with itself.
      for (std::size_t j = i + 1; j < p.size(); ++j)
        if (p[j].visible) {
          EXPECT_FALSE(chevauche(r, p[j].r)) << "controls " << p[i].id << " and " << p[j].id << " overlap";
        }
      // The library's texts and the joystick line may end in an ellipsis; every label has its width.
      const auto naturelle = m.largeurs.find(p[i].id);
      if (naturelle != m.largeurs.end() && p[i].id != id_titre && p[i].id != id_detail) {
        EXPECT_GE(largeur(r), naturelle->second) << "control " << p[i].id << " is cut";
      }
    }
    // Controls of one kind have consecutive ids, one per channel, counted from the first. The
    // fields must hold their widest text on every channel, not just on the first.
    for (int k = 0; k < commun::nombre_ea; ++k) {
      EXPECT_GE(largeur(place_de(p, id_valeur + k)), m.valeur);
      EXPECT_GE(largeur(place_de(p, id_min + k)), m.extreme);
      EXPECT_GE(largeur(place_de(p, id_max + k)), m.extreme);
    }
    for (int k = 0; k < commun::nombre_sb; ++k) EXPECT_GE(largeur(place_de(p, id_relu + k)), m.largeurs.at(id_relu));
    EXPECT_GE(largeur(place_de(p, id_sa_relu)), m.relu_sa);
    EXPECT_GE(largeur(place_de(p, id_chapeau)), m.chapeau);
    EXPECT_GE(hauteur(place_de(p, id_graphique)), mise_a_l_echelle(40, c.dpi));
    // The notice keeps rangs_avis_gardes rows even when its text asks for fewer, as it does in the
    // set with nothing optional, which asks for one.
    EXPECT_GE(hauteur(place_de(p, id_avis)), rangs_avis_gardes * m.ligne);
    if (c.o.appels) {
      EXPECT_GE(hauteur(place_de(p, id_appels)), 4 * m.ligne);
    }
    // Without a banner the height must be exactly 0, margins included. With three rows at 96 dpi
    // it is 3 * 12 = 36 pixels plus the top and bottom margins.
    EXPECT_EQ(hauteur(place_de(p, id_banniere)),
              c.o.banniere ? c.o.banniere * m.ligne + 2 * marges_de_banniere(c.dpi).haut : 0);
  }
}

// The banner and the notice get the rows their texts take, and what is below them moves down.
TEST(Layout, TheBannerAndTheNoticeGetTheRowsTheirTextsTake) {
  const mesures m = a_l_echelle(96);
  const SIZE client{1008, 681};
  for (int rangs : {1, 2, 3}) {
    SCOPED_TRACE(rangs);
    // The one-row layout is the reference. Both banners have the same margins, so these cancel out
    // and only the added rows move the inputs title: three rows put it 2 * 12 = 24 pixels lower.
    const std::vector<place> un = disposer(client, m, {1, 1, true}), p = disposer(client, m, {rangs, 1, true});
    EXPECT_EQ(hauteur(place_de(p, id_banniere)), rangs * m.ligne + 2 * marges_de_banniere(96).haut);
    EXPECT_EQ(place_de(p, id_entrees_titre).top - place_de(un, id_entrees_titre).top, (rangs - 1) * m.ligne);
  }
  // The counts run from a single row to two more than the maximum, so the clamp is tried at both
  // ends. A text longer than rangs_avis_max rows gets no more height.
  for (int rangs : {1, 3, rangs_avis_max, rangs_avis_max + 2}) {
    SCOPED_TRACE(rangs);
    const std::vector<place> p = disposer(client, m, {1, rangs, true});
    EXPECT_EQ(hauteur(place_de(p, id_avis)), std::clamp(rangs, rangs_avis_gardes, rangs_avis_max) * m.ligne);
    EXPECT_GE(place_de(p, id_emplacements_titre).top, place_de(p, id_avis).bottom);
  }
}

TEST(Layout, ExtraRoomGoesToTheChart) {
  const mesures m = a_l_echelle(96);
  const RECT petit = place_de(disposer(client_minimal(m, {}), m, {}), id_graphique),
             grand = place_de(disposer({1600, 1000}, m, {}), id_graphique);
  // Both comparisons are strict: the chart must gain in width and in height, so spare room that
  // went entirely to other controls would fail.
  EXPECT_GT(largeur(grand), largeur(petit));
  EXPECT_GT(hauteur(grand), hauteur(petit));
  EXPECT_GE(hauteur(petit), 40);
}

// Below the smallest client the layout stays what it is at the smallest: the
// window holds that size, and nothing is squeezed meanwhile.
TEST(Layout, BelowTheSmallestClientNothingIsSqueezed) {
  const mesures m = a_l_echelle(96);
  const options_disposition o{2, 2, true};
  const SIZE minimum = client_minimal(m, o);
  const std::vector<place> p = disposer(minimum, m, o), q = disposer({400, 300}, m, o);
  // This one is an ASSERT because the loop below indexes both lists with the same i, and would
  // read past the end of the shorter one if they differed.
  ASSERT_EQ(p.size(), q.size());
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_TRUE(EqualRect(&p[i].r, &q[i].r) != FALSE) << p[i].id;
  // A window of that size fits an 800x600 screen with a taskbar.
  EXPECT_LT(minimum.cx, 800 - 16);
  // The two limits come to 784 by 530 pixels, which leaves room around the client for the window's
  // frame and title and for the taskbar.
  EXPECT_LT(minimum.cy, 600 - 40 - 30);
}

TEST(CommandLine, TheAcquisitionOptionsOfTheMonitor) {
  // Each row is one command line without the program's name. In a refused row the fields after the
  // message are only placeholders, since they are not compared.
  struct cas {
    std::vector<std::string> arguments;
    const char* erreur;  // "" when accepted
    mode m;
    commun::choix_manette simulation;
    // A negative number can stand for "no instant given" because --sim-time itself refuses one, as
    // the row with -1 shows.
    double instant;  // < 0: none
  } cas_[] = {
      {{}, "", mode::fenetre, commun::choix_manette::reelle, -1},
      {{"--simulate"}, "", mode::fenetre, commun::choix_manette::simulee, -1},
      {{"--no-simulate"}, "", mode::fenetre, commun::choix_manette::reelle, -1},
      {{"--sim-time", "2.5"}, "", mode::fenetre, commun::choix_manette::simulee, 2.5},
      {{"--sim-time=1e1"}, "", mode::fenetre, commun::choix_manette::simulee, 10},
      {{"--log", "x.csv", "--rate", "37", "--start-when", "bouton 3 = 1", "--pretrigger", "2"},
       "",
       mode::journal,
       commun::choix_manette::reelle,
       -1},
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
      {{"--log", "x.csv", "--stop-when", "bouton 3 == 1"},
       "bad value for --stop-when: 'bouton 3 == 1': unknown operator",
       {},
       {},
       -1},
      {{"--log", "x.csv", "--pretrigger", "1"}, "--pretrigger needs --start-when", {}, {}, -1},
      {{"--log", "x.csv", "--start-when", "bouton 3 = 1", "--pretrigger", "61"},
       "bad value for --pretrigger: '61'",
       {},
       {},
       -1},
      {{"--once"}, "unknown option '--once'", {}, {}, -1},
      {{"extra"}, "unexpected argument 'extra'", {}, {}, -1},
  };
  for (const cas& c : cas_) {
    const lecture_options l = lire_options(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    // For a refused line only the start of the message is compared, so a row may leave out the
    // details that follow, such as the list of operators after "unknown operator". The whole
    // message is printed on a failure.
    EXPECT_EQ(l.erreur.substr(0, std::string(c.erreur).size()), c.erreur) << l.erreur;
    if (*c.erreur) continue;
    EXPECT_EQ(l.r.m, c.m);
    EXPECT_EQ(l.r.acq.simulation, c.simulation);
    // Exact equality is fine here, since 2.5, 10 and -1 all have exact binary forms.
    EXPECT_EQ(l.r.acq.instant.value_or(-1), c.instant);
  }
}

TEST(Texts, ReadbacksSayWhatTheDeviceShows) {
  // Everything starts at zero, so output 1 reads 0 without being set, and output 3 has no known
  // device state until one is given below.
  commun::echantillon e{};
  e.r.rsb[0] = 1;
  e.a.sorties[0] = commun::etat_appareil::actif;
  e.a.sorties[1] = commun::etat_appareil::inactif;
  e.r.rsb[3] = 1;
  EXPECT_EQ(relu(e, 0), "1 (indicator on)");
  EXPECT_EQ(relu(e, 1), "0 (indicator off)");
  EXPECT_EQ(relu(e, 3), "1");  // a real tray cannot be asked
  // The stored value and the device's state are reported independently: the output still reads 1
  // while the tray is said to be closed.
  e.a.sorties[3] = commun::etat_appareil::inactif;
  EXPECT_EQ(relu(e, 3), "1 (tray closed)");
  e.r.rsad = 100;
  e.r.rsa = 99;
  EXPECT_EQ(relu_analogique(e), "real 100, integer 99");
  // Windows takes a single & in a control's text as the mark of a shortcut letter and does not
  // draw it; doubling it makes one visible.
  EXPECT_EQ(sans_mnemonique("Salt & pepper"), "Salt && pepper");
  commun::extremes x;
  x.vus[0] = true;
  x.min[0] = 0.00390625;
  // This is 255.99609375, which rounding to two decimals would turn into 256.00, a reading that
  // cannot occur. The expected 255.99 holds the text to cutting the digits off.
  x.max[0] = 65535 / 256.0;  // the highest reading there is
  EXPECT_EQ(extreme(x, 0, true), "255.99");
  EXPECT_EQ(extreme(x, 0, false), "0.00");
  // Channel 1 has never been seen, so its text is empty rather than a zero that would look like a
  // reading.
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
  // The texts depend on what decider works out from the sample and the capabilities, so it is
  // called again after each change to either. Here axis 2 holds a plausible 0, yet its absence
  // must win.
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
  // A hat reading is hundredths of a degree divided by 256: 4500 / 256 = 17.578125 stands for
  // 45.00 degrees. The value 65535 used above is the centred position.
  e.r.ead[commun::canal_chapeau] = 4500 / 256.0;
  commun::decider(e, caps);
  EXPECT_EQ(chapeau(e), "hat: 45.00 deg (NE)");
  // A joystick that does not answer takes precedence over a missing part: button 7 is still beyond
  // the four buttons, but is now said to have no reading.
  e.p.repond = false;
  commun::decider(e, caps);
  EXPECT_EQ(nom_barre(n, e, 2), "joystick Z: no reading");
  EXPECT_EQ(nom_voyant(n, e, 7), "bouton 7: no reading");
  EXPECT_EQ(nom_croix(e), "X/Y: no reading");
}

// The help in a box: its lines as they are, so that its columns hold in the
// box's fixed-pitch font, and a line too long for the box wrapped at a blank,
// going on under its own indent; a word longer than a line stays whole.
TEST(HelpBox, KeepsTheHelpsLinesAndWrapsALongReason) {
  const std::string aide = texte_aide();
  std::string attendu;
  // The help's final line break is dropped, so the box does not end on an empty line, and every
  // other one becomes the CR LF pair a Windows edit box needs. The subtraction relies on the help
  // not being empty.
  for (char c : aide.substr(0, aide.size() - 1)) attendu += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(pour_boite(aide), attendu);
  const std::string raison =
      "bad value for --stop-when: 'bouton 3 == 1': unknown operator '==' (the operators are >= <= != > < =)";
  // The first line, up to "operators", is exactly 80 characters long, so this also checks that a
  // line which just fills the width is not broken earlier.
  const std::string debut =
      "bad value for --stop-when: 'bouton 3 == 1': unknown operator '==' (the operators\r\nare >= <= != > < =)\r\n"
      "\r\nUsage: gameport-panel [options]\r\n";
  EXPECT_EQ(pour_boite(raison + "\n\n" + aide).substr(0, debut.size()), debut);
  // Four blanks, 30 letters, a blank and 50 letters make 85 characters, over the 80 allowed. The
  // break replaces the blank between the words, and the second line, with the indent repeated, has
  // room for the last word.
  EXPECT_EQ(pour_boite("    " + std::string(30, 'a') + " " + std::string(50, 'b') + " c", 80),
            "    " + std::string(30, 'a') + "\r\n    " + std::string(50, 'b') + " c");
  // With no blank within the first 80 characters, the break waits for the first one after the long
  // word.
  EXPECT_EQ(pour_boite(std::string(90, 'x') + " y", 80), std::string(90, 'x') + "\r\ny");
  EXPECT_EQ(pour_boite(std::string(90, 'x'), 80), std::string(90, 'x'));
}
