// The shipped panel driven as a user drives it, from a second program: it is
// started with the simulated joystick frozen at chosen times, its controls are
// read through window messages and pressed as a mouse or keyboard would.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "boite_texte.h"
#include "capture.h"
#include "controles.h"
#include "couleurs.h"
#include "fenetres.h"
#include "nombres.h"
#include "options.h"
#include "simulation.h"
#include "texte.h"

using namespace essai;
using namespace panneau;

namespace {

std::string env(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

std::string bin() { return env("GP_BIN"); }
std::string temporaire() { return env("GP_TMP"); }
std::wstring exe_panneau() { return chemin_windows(bin() + "/gameport-panel.exe"); }

// The panel, started for one test and closed at its end.
struct panneau_ouvert {
  lance l;
  explicit panneau_ouvert(const std::wstring& arguments, const std::wstring& exe = exe_panneau()) {
    l = demarrer(exe, arguments);
    l.fenetre = attendre_fenetre(l, L"GameportPanel");
  }
  ~panneau_ouvert() {
    if (l.pi.hProcess) fermer(l);
  }
  HWND h() const { return l.fenetre; }
  std::string t(int id) const { return texte(l.fenetre, id); }
  // Until the control shows this text.
  bool montre(int id, const std::string& attendu, double secondes = 10) const {
    return attendre([&] { return t(id) == attendu; }, secondes);
  }
};

std::wstring fige(double t) { return L"--sim-time " + commun::en_utf16(commun::afficher(t)); }

std::string lire_fichier(const std::string& chemin) {
  std::ifstream f(commun::en_utf8(chemin_windows(chemin)), std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

std::vector<std::string> champs(const std::string& ligne) {
  std::vector<std::string> c;
  std::stringstream s(ligne);
  for (std::string x; std::getline(s, x, ',');) c.push_back(x);
  if (!ligne.empty() && ligne.back() == ',') c.push_back("");
  return c;
}

// The calls the simulated devices recorded, without their numbers.
std::vector<std::string> appels(const panneau_ouvert& p) {
  std::vector<std::string> r;
  for (const std::string& l : lignes(p.t(id_appels)))
    if (l.rfind('#', 0) == 0) r.push_back(l.substr(l.find(' ') + 1));
  return r;
}

// The rows of pixels of a colour, as bands: a line of text in that colour is one band.
int bandes(const image& i, COLORREF c) {
  int n = 0;
  bool dans = false;
  for (int y = 0; y < i.hauteur; ++y) {
    bool ligne = false;
    for (int x = 0; x < i.largeur && !ligne; ++x) ligne = i.pixel(x, y) == c;
    n += ligne && !dans;
    dans = ligne;
  }
  return n;
}

int pixels(const image& i, COLORREF c) {
  int n = 0;
  for (int y = 0; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur; ++x) n += i.pixel(x, y) == c;
  return n;
}

// Every control the window shows inside its client area, and none over another.
void verifier_disposition(HWND fenetre) {
  RECT client;
  GetClientRect(fenetre, &client);
  const std::vector<enfant> v = enfants_visibles(fenetre);
  EXPECT_GT(v.size(), 90u);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const RECT& r = v[i].r;
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << "control " << v[i].id << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom
        << " is outside the client of " << client.right << "x" << client.bottom;
    for (std::size_t j = i + 1; j < v.size(); ++j) {
      const RECT& q = v[j].r;
      EXPECT_FALSE(r.left < q.right && q.left < r.right && r.top < q.bottom && q.top < r.bottom)
          << "controls " << v[i].id << " and " << v[j].id << " overlap";
    }
  }
}

}  // namespace

TEST(Panel, ShowsTheLibrarysOwnTexts) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr) << "no panel window";
  EXPECT_TRUE(p.montre(id_titre, "Gameport = joystick"));
  EXPECT_EQ(p.t(id_detail), "DLL (32 bits) pour joystick, par Orvandel, le 1 mars 2014");
  const char* entrees[] = {"joystick X", "joystick Y", "joystick Z",  "joystick R",
                           "joystick U", "joystick V", "joystick POV"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(p.t(id_courbe + c), entrees[c]);
  // Windows-1252 names converted: "Arrêt Défil" keeps its accents.
  const char* sorties[] = {"&0  Verr. Majusc.", "&1  Verr. Num.",
                           "&2  Arr\xC3\xAAt D\xC3\xA9"
                           "fil",
                           "&3  CD ouvert"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(p.t(id_bascule + k), sorties[k]);
  EXPECT_EQ(p.t(id_sa_nom), "sortie analogique fictive:");
  EXPECT_TRUE(p.montre(id_manette, "Joystick 1: simulated joystick, 6 axes, 10 buttons, hat"));
  EXPECT_TRUE(p.montre(id_banniere, "SIMULATED JOYSTICK: keyboard and CD tray calls are shown here, not carried out."));
}

// Binary output slots 4 to 8 under their caption: the slots' numbers over
// what each reads back, and no line of the table's own inside it (a
// column's edge short of the table's once ran beside its border).
TEST(Panel, TheSlotsTableHasACaptionAndNoLineOfItsOwn) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  EXPECT_EQ(p.t(id_emplacements_titre), "Binary output slots 4 to 8");
  HWND table = GetDlgItem(p.h(), id_emplacements);
  EXPECT_EQ(texte_cellule(p.l, table, 0, 0), "slot");
  EXPECT_EQ(texte_cellule(p.l, table, 1, 0), "read back");
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(texte_cellule(p.l, table, 0, k + 1), std::to_string(4 + k));
    EXPECT_TRUE(attendre([&] { return texte_cellule(p.l, table, 1, k + 1) == "0"; }))
        << "slot " << 4 + k << " reads " << texte_cellule(p.l, table, 1, k + 1);
  }
  Sleep(200);
  const image i = capturer_client(table);
  ASSERT_GT(i.largeur, 10);
  const COLORREF fond = i.pixel(i.largeur / 2, i.hauteur - 2);
  for (int x = 1; x < i.largeur - 1; ++x) {
    int autres = 0;
    for (int y = 0; y < i.hauteur; ++y) autres += i.pixel(x, y) != fond;
    EXPECT_LT(autres, i.hauteur / 2) << "a line down the table at x = " << x << " of " << i.largeur;
  }
}

// At each frozen time the panel shows what the simulation serves, as the library returns it.
TEST(Panel, AnalogInputsFollowTheScriptedJoystick) {
  for (double instant : {0.35, 1.0, 2.6}) {
    SCOPED_TRACE("simulation frozen at t = " + commun::afficher(instant));
    const intercept::position_manette m = simulation::a_l_instant(instant);
    panneau_ouvert p(fige(instant));
    ASSERT_NE(p.h(), nullptr);
    const DWORD champs_[7] = {m.x, m.y, m.z, m.r, m.u, m.v, m.pov};
    for (int c = 0; c < 7; ++c) {
      const std::string attendu = commun::texte_lecture(champs_[c] / 256.0);
      EXPECT_TRUE(p.montre(id_valeur + c, attendu))
          << "input " << c << " shows " << p.t(id_valeur + c) << ", not " << attendu;
      EXPECT_EQ(p.t(id_barre + c), p.t(id_courbe + c) + ": " + attendu);
      // Frozen, the lowest and the highest seen are the reading itself; a centred hat marks no extreme.
      const std::string extreme = c == 6 && m.pov == 65535 ? "" : commun::texte_court(champs_[c] / 256.0);
      EXPECT_TRUE(p.montre(id_min + c, extreme)) << p.t(id_min + c);
      EXPECT_EQ(p.t(id_max + c), extreme);
    }
    EXPECT_EQ(p.t(id_croix), "X " + commun::texte_lecture(m.x / 256.0) + ", Y " + commun::texte_lecture(m.y / 256.0));
    const std::string chapeau = m.pov == 65535 ? "hat: centred" : "hat: " + commun::format("%.2f deg", m.pov / 100.0);
    EXPECT_EQ(p.t(id_chapeau).substr(0, chapeau.size()), chapeau);
  }
}

TEST(Panel, RefreshesWhileTheJoystickMoves) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(attendre([&] { return !p.t(id_valeur).empty(); }));
  std::vector<std::string> vus{p.t(id_valeur)};
  attendre(
      [&] {
        if (p.t(id_valeur) != vus.back()) vus.push_back(p.t(id_valeur));
        return vus.size() >= 10;
      },
      5);
  EXPECT_GE(vus.size(), 10u) << "the X reading changed only " << vus.size() - 1 << " times in 5 s";
  // The range seen widens as the stick sweeps.
  EXPECT_NE(p.t(id_min), p.t(id_max));
}

TEST(Panel, AButtonsLampLightsWhileItIsPressed) {
  // The simulation presses buttons 0 to 9 in turn, 0.3 s each, then none for 0.6 s.
  struct cas {
    double instant;
    int presse;  // -1: none
  } cas_[] = {{0.35, 1}, {2.75, 9}, {3.4, -1}};
  for (const cas& c : cas_) {
    SCOPED_TRACE("simulation frozen at t = " + commun::afficher(c.instant));
    panneau_ouvert p(fige(c.instant));
    ASSERT_NE(p.h(), nullptr);
    for (int b = 0; b < 10; ++b) {
      const std::string attendu = "bouton " + std::to_string(b) + (b == c.presse ? ": pressed" : ": released");
      EXPECT_TRUE(p.montre(id_voyant + b, attendu)) << p.t(id_voyant + b);
    }
    // And the lamp is drawn lit: the inside of its disc in the highlight colour, the others not.
    Sleep(200);
    for (int b = 0; b < 10; ++b) {
      const image i = capturer_client(GetDlgItem(p.h(), id_voyant + b));
      ASSERT_GT(i.largeur, 6);
      const int d = std::min(i.largeur, i.hauteur);
      const COLORREF dedans = i.pixel(i.largeur / 2 - d * 3 / 10, i.hauteur / 2);
      EXPECT_EQ(dedans == GetSysColor(COLOR_HIGHLIGHT), b == c.presse) << "lamp " << b;
    }
  }
}

// Toggling Caps Lock sends exactly the key events the monitor's tests expect,
// to the simulated keyboard, whether by a click or by Space on the toggle.
TEST(Panel, CapsLockToggleMakesTheLibrarySendTheKeyEvents) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(p.montre(id_appels, "none yet"));
  ASSERT_TRUE(p.montre(id_relu + 0, "0 (indicator off)"));
  auto evenements = [](const char* etat) {
    return std::vector<std::string>{
        std::string("GetKeyboardState: Caps Lock ") + etat + ", Num Lock off, Scroll Lock off",
        "MapVirtualKeyA(VK_CAPITAL, 0) -> 0x3A", "keybd_event(VK_CAPITAL, scan 0x3A, extended, press)",
        "MapVirtualKeyA(VK_CAPITAL, 0) -> 0x3A", "keybd_event(VK_CAPITAL, scan 0x3A, extended, release)"};
  };
  cliquer(p.h(), id_bascule + 0);
  EXPECT_TRUE(p.montre(id_relu + 0, "1 (indicator on)")) << p.t(id_relu + 0);
  EXPECT_TRUE(coche(p.h(), id_bascule + 0));
  EXPECT_EQ(appels(p), evenements("off"));
  EXPECT_TRUE(p.montre(id_avis, "binary output 0 (Verr. Majusc.) set to 1"));

  espace(p.h(), id_bascule + 0);
  EXPECT_TRUE(p.montre(id_relu + 0, "0 (indicator off)")) << p.t(id_relu + 0);
  std::vector<std::string> deux = evenements("off");
  for (const std::string& e : evenements("on")) deux.push_back(e);
  EXPECT_EQ(appels(p), deux);
  EXPECT_FALSE(coche(p.h(), id_bascule + 0));

  // The tray: a media command shown, not sent.
  cliquer(p.h(), id_bascule + 3);
  EXPECT_TRUE(p.montre(id_relu + 3, "1 (tray open)"));
  EXPECT_EQ(appels(p).back(), "mciSendStringA(\"Set cdaudio door open wait\")");

  // The simulation off and on again: the list shows the calls made, not none.
  const std::vector<std::string> faits = appels(p);
  cliquer(p.h(), id_simuler);
  ASSERT_TRUE(attendre([&] { return p.t(id_banniere).rfind("JOYSTICK 1 DOES NOT ANSWER", 0) == 0; }))
      << p.t(id_banniere);
  cliquer(p.h(), id_simuler);
  ASSERT_TRUE(attendre([&] { return p.t(id_banniere).rfind("SIMULATED JOYSTICK", 0) == 0; })) << p.t(id_banniere);
  EXPECT_TRUE(attendre([&] { return appels(p) == faits; })) << p.t(id_appels);
}

// Tab goes through the controls in their order, Alt and a letter acts on its
// control, a value is typed and Enter sets it.
TEST(Panel, KeyboardAlone) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(p.montre(id_appels, "none yet"));
  auto id_focus = [&] { return GetDlgCtrlID(focus(p.h())); };
  EXPECT_TRUE(attendre([&] { return id_focus() == id_simuler; })) << id_focus();
  std::vector<int> ordre_attendu{id_brancher};
  for (int c = 0; c < 7; ++c) ordre_attendu.push_back(id_courbe + c);
  ordre_attendu.push_back(id_remettre);
  for (int k = 0; k < 4; ++k) ordre_attendu.push_back(id_bascule + k);
  for (int id : {id_sa_saisie, id_sa_ecrire, id_emplacements, id_appels, id_journal_fichier, id_journal_parcourir,
                 id_frequence, id_existant, id_point_virgule, id_bom, id_debut, id_fin, id_avant, id_demarrer,
                 id_simuler})  // Stop is off while no log runs
    ordre_attendu.push_back(id);
  for (int id : ordre_attendu) {
    const int avant = id_focus();
    touche(p.h(), VK_TAB);
    EXPECT_TRUE(attendre([&] { return id_focus() != avant; }, 3));
    EXPECT_EQ(id_focus(), id) << "after " << avant;
  }
  alt(p.h(), '0');
  EXPECT_TRUE(p.montre(id_relu + 0, "1 (indicator on)")) << p.t(id_relu + 0);
  alt(p.h(), 'm');
  EXPECT_TRUE(attendre([&] { return p.t(id_banniere).rfind("JOYSTICK 1 DOES NOT ANSWER", 0) == 0; }))
      << p.t(id_banniere);
  while (id_focus() != id_sa_saisie && attendre([] { return true; })) {
    const int avant = id_focus();
    touche(p.h(), VK_TAB);
    if (!attendre([&] { return id_focus() != avant; }, 3)) break;
  }
  ASSERT_EQ(id_focus(), id_sa_saisie);
  taper(p.h(), "2.5");
  touche(p.h(), VK_RETURN);
  EXPECT_TRUE(p.montre(id_sa_relu, "real 2.5, integer 2")) << p.t(id_sa_relu);
}

TEST(Panel, AnalogOutputTakesWhatTheLibraryReads) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(p.montre(id_sa_relu, "real 0, integer 0"));
  struct cas {
    const char* tape;
    const char* relu;  // nullptr: refused, the readback stays
    const char* avis;
  } cas_[] = {
      {"2.5", "real 2.5, integer 2", "analog output 0 set to 2.5"},
      {" 7", "real 7, integer 7", "analog output 0 set to 7"},
      {"1e2", "real 100, integer 100", "analog output 0 set to 100 (read from '1e2')"},
      {"1,5", nullptr, "not a number: '1,5'"},
      {"7 ", nullptr, "not a number: '7 '"},
  };
  std::string relu = "real 0, integer 0";
  for (const cas& c : cas_) {
    SCOPED_TRACE(std::string("typed '") + c.tape + "'");
    ecrire(p.h(), id_sa_saisie, c.tape);
    cliquer(p.h(), id_sa_ecrire);
    EXPECT_TRUE(attendre([&] { return p.t(id_avis).rfind(c.avis, 0) == 0; })) << p.t(id_avis);
    if (c.relu) relu = c.relu;
    EXPECT_TRUE(p.montre(id_sa_relu, relu)) << p.t(id_sa_relu);
  }
}

TEST(Panel, SaysWhenNoJoystickAnswersAndOffersTheSimulation) {
  panneau_ouvert p(L"");
  ASSERT_NE(p.h(), nullptr);
  // No joystick exists under Wine here.
  ASSERT_TRUE(attendre([&] { return p.t(id_banniere).rfind("JOYSTICK 1 DOES NOT ANSWER (joyGetPosEx error", 0) == 0; }))
      << p.t(id_banniere);
  EXPECT_EQ(p.t(id_barre), "joystick X: no reading");
  EXPECT_EQ(p.t(id_voyant), "bouton 0: no reading");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(p.h(), id_appels)));
  cliquer(p.h(), id_simuler);
  EXPECT_TRUE(attendre([&] { return p.t(id_banniere).rfind("SIMULATED JOYSTICK", 0) == 0; })) << p.t(id_banniere);
  EXPECT_TRUE(attendre([&] { return IsWindowVisible(GetDlgItem(p.h(), id_appels)) != FALSE; }));
  cliquer(p.h(), id_brancher);
  EXPECT_TRUE(attendre([&] { return p.t(id_barre) == "joystick X: no reading"; })) << p.t(id_barre);
  cliquer(p.h(), id_simuler);
  EXPECT_TRUE(attendre([&] { return p.t(id_banniere).rfind("JOYSTICK 1 DOES NOT ANSWER", 0) == 0; }))
      << p.t(id_banniere);
}

// Without a joystick the banner says so and how to try the simulation, in
// the warning colours, on as many rows as its text takes at the window's
// width (two, from the width it opens at down to its smallest).
TEST(Panel, TheNoJoystickBannerIsWrappedWholeInTheWarningColours) {
  panneau_ouvert p(L"");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(attendre([&] { return p.t(id_banniere).rfind("JOYSTICK 1 DOES NOT ANSWER", 0) == 0; }));
  EXPECT_NE(p.t(id_banniere).find("tick Simulated joystick to try it without one."), std::string::npos);
  const palette c = palette_systeme();
  for (int largeur : {0, 400}) {
    SCOPED_TRACE(largeur ? "at the smallest size" : "at the size it opens at");
    if (largeur) SetWindowPos(p.h(), nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    Sleep(300);
    const image i = capturer_client(GetDlgItem(p.h(), id_banniere));
    ASSERT_GT(i.hauteur, 0);
    EXPECT_EQ(i.pixel(i.largeur - 2, i.hauteur - 2), c.fond_avertissement);
    EXPECT_EQ(i.pixel(1, i.hauteur / 2), c.bord_avertissement);
    EXPECT_EQ(bandes(i, c.avertissement), 2) << "rows of text in the banner";
    EXPECT_EQ(pixels(i, RGB(0, 0, 0)), 0) << "black in the banner";
    // Nothing cut at the bottom: the last row of pixels is the background.
    for (int x = i.largeur / 8; x < i.largeur; ++x) ASSERT_EQ(i.pixel(x, i.hauteur - 1), c.fond_avertissement) << x;
    verifier_disposition(p.h());
  }
}

// The hat charted alone: a line at its degrees on the chart's 0 to 256, with
// 360 at the top, and no line at all while it is centred (not a jump to the
// top, where its reading of 255.99 would put it).
TEST(Panel, TheChartDrawsTheHatInDegreesWithAGapWhileItIsCentred) {
  const palette c = palette_systeme();
  for (double instant : {1.2, 3.2, 4.1}) {
    const DWORD pov = simulation::a_l_instant(instant).pov;
    SCOPED_TRACE(pov == 65535 ? std::string("centred") : commun::format("at %lu deg", pov / 100));
    panneau_ouvert p(fige(instant));
    ASSERT_NE(p.h(), nullptr);
    ASSERT_TRUE(attendre([&] { return !p.t(id_valeur).empty(); }));
    EXPECT_NE(p.t(id_graphique).find("the hat in degrees, 0 to 360"), std::string::npos) << p.t(id_graphique);
    for (int k : {0, 1, 6}) cliquer(p.h(), id_courbe + k);  // X and Y off, the hat on
    ASSERT_TRUE(attendre([&] { return !coche(p.h(), id_courbe) && coche(p.h(), id_courbe + 6); }));
    Sleep(1500);
    const image i = capturer_client(GetDlgItem(p.h(), id_graphique));
    // The grid's five lines of the range (0, 64, 128, 192, 256) give the chart's bottom and top.
    std::vector<int> grille, trait(static_cast<std::size_t>(i.hauteur));
    for (int y = 0; y < i.hauteur; ++y) {
      int n = 0;
      for (int x = 0; x < i.largeur; ++x) {
        n += i.pixel(x, y) == c.grille;
        trait[static_cast<std::size_t>(y)] += i.pixel(x, y) == c.series[6];
      }
      if (n > i.largeur / 2) grille.push_back(y);
    }
    ASSERT_EQ(grille.size(), 5u);
    const auto plus = std::max_element(trait.begin(), trait.end());
    if (pov == 65535) {
      EXPECT_LT(*plus, i.largeur / 20) << "a line at y = " << plus - trait.begin() << " while the hat is centred";
      continue;
    }
    const double attendu = grille[4] - (grille[4] - grille[0]) * (pov / 100.0) / 360.0;
    EXPECT_GE(*plus, i.largeur / 20) << "no line for the hat";
    EXPECT_NEAR(static_cast<double>(plus - trait.begin()), attendu, 1.5);
  }
}

// The simulated devices' calls: the newest stays in view as calls arrive,
// however many the list holds.
TEST(Panel, TheCallListKeepsTheNewestCallInView) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(p.montre(id_appels, "none yet"));
  HWND liste = GetDlgItem(p.h(), id_appels);
  for (int n = 1; n <= 8; ++n) {
    cliquer(p.h(), id_bascule + 1);  // Num Lock: five calls each
    const std::string dernier = "#" + std::to_string(5 * n) + " ";
    ASSERT_TRUE(attendre([&] { return lignes(p.t(id_appels)).back().rfind(dernier, 0) == 0; }))
        << lignes(p.t(id_appels)).back();
    DWORD_PTR r = 0;
    SendMessageTimeoutW(liste, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
    SendMessageTimeoutW(liste, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
    SendMessageTimeoutW(liste, EM_POSFROMCHAR, r - 1, 0, SMTO_ABORTIFHUNG, 5000, &r);
    RECT c;
    GetClientRect(liste, &c);
    const int y = static_cast<short>(HIWORD(r));
    EXPECT_TRUE(r != static_cast<DWORD_PTR>(-1) && y >= 0 && y < c.bottom)
        << "after " << 5 * n << " calls the newest is at y = " << y << " in a list " << c.bottom << " high";
  }
  DWORD_PTR premiere = 0;
  SendMessageTimeoutW(liste, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG, 5000, &premiere);
  EXPECT_GT(premiere, 0u) << "the list never scrolled";
}

// What a command refused is said with its reason in the error colour, wrapped
// when it is long; what was done in the muted colour.
TEST(Panel, ARefusalIsSaidWithItsReasonInTheErrorColour) {
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ASSERT_TRUE(p.montre(id_sa_relu, "real 0, integer 0"));
  const palette c = palette_systeme();
  const std::string long_ = "3.14159265358979323846264338327950288419716939937510e-5x";
  struct cas {
    const char* nom;
    std::string tape;  // typed in the analog output's entry and set; empty: Start log with no file name
    std::string dit;
    bool refus;
    int rangs;
  } cas_[] = {
      {"a comma", "1,5", "not a number: '1,5': the decimal separator is '.', not ','", true, 1},
      {"a value", "2.5", "analog output 0 set to 2.5", false, 1},
      {"a long text", long_,
       "not a number: '" + long_ + "': not a decimal number (digits with an optional '.' and exponent, as -2.5 or 1e3)",
       true, 2},
      {"a log without a file", "", "give the log a file name first", true, 1},
  };
  for (const cas& k : cas_) {
    SCOPED_TRACE(k.nom);
    if (k.tape.empty()) {
      ecrire(p.h(), id_journal_fichier, "");
      cliquer(p.h(), id_demarrer);
    } else {
      ecrire(p.h(), id_sa_saisie, k.tape);
      cliquer(p.h(), id_sa_ecrire);
    }
    EXPECT_TRUE(p.montre(id_avis, k.dit)) << p.t(id_avis);
    Sleep(300);
    const image i = capturer_client(GetDlgItem(p.h(), id_avis));
    const COLORREF couleur = k.refus ? c.erreur : GetSysColor(COLOR_GRAYTEXT);
    EXPECT_GE(bandes(i, couleur), k.rangs) << "rows in the notice's colour";
    EXPECT_EQ(pixels(i, k.refus ? GetSysColor(COLOR_GRAYTEXT) : c.erreur), 0) << "the other colour is there too";
  }
}

// A log started and stopped from the window: the monitor's columns, whole rows,
// and an existing file never replaced without being asked.
TEST(Panel, LogHoldsWholeRowsInTheMonitorsFormat) {
  const std::string journal = temporaire() + "/panel-log.csv", reference = temporaire() + "/monitor-log.csv";
  DeleteFileW(chemin_windows(journal).c_str());
  DeleteFileW(chemin_windows(reference).c_str());
  {
    lance m = demarrer(chemin_windows(bin() + "/gameport-monitor.exe"),
                       L"--log \"" + chemin_windows(reference) + L"\" --duration 0.3 --simulate");
    ASSERT_EQ(attendre_fin(m, 30), 0) << "the monitor's log failed";
  }
  const std::vector<std::string> du_moniteur = lignes(lire_fichier(reference));
  ASSERT_GE(du_moniteur.size(), 2u);

  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  HWND etat = GetDlgItem(p.h(), id_etat);
  auto demarrer_journal = [&] {
    ecrire(p.h(), id_journal_fichier, journal);
    cliquer(p.h(), id_demarrer);
  };
  auto arreter_journal = [&] {
    EXPECT_TRUE(attendre([&] { return texte_barre_etat(p.l, etat, 0).rfind("Logging to ", 0) == 0; }))
        << texte_barre_etat(p.l, etat, 0);
    EXPECT_TRUE(attendre([&] { return std::atoi(texte_barre_etat(p.l, etat, 2).c_str()) >= 5; }))
        << texte_barre_etat(p.l, etat, 2);
    cliquer(p.h(), id_arreter);
    std::string fin;
    EXPECT_TRUE(attendre([&] {
      return (fin = texte_barre_etat(p.l, etat, 0)).rfind("Not logging; last log: wrote ", 0) == 0;
    })) << fin;
    return fin;
  };
  demarrer_journal();
  const std::string fin = arreter_journal();
  const long long annonces = std::atoll(fin.c_str() + std::string("Not logging; last log: wrote ").size());

  const std::string contenu = lire_fichier(journal);
  ASSERT_GE(contenu.size(), 2u);
  EXPECT_EQ(contenu.substr(contenu.size() - 2), "\r\n") << "the file does not end on a whole row";
  const std::vector<std::string> rangs = lignes(contenu);
  ASSERT_GE(rangs.size(), 6u);
  EXPECT_EQ(rangs[0], du_moniteur[0]) << "the header differs from the monitor's";
  EXPECT_EQ(static_cast<long long>(rangs.size() - 1), annonces);
  const std::size_t colonnes = champs(rangs[0]).size();
  const std::regex horodatage(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}[+-]\d{2}:\d{2})");
  double avant = -1;
  for (std::size_t i = 1; i < rangs.size(); ++i) {
    const std::vector<std::string> c = champs(rangs[i]);
    ASSERT_EQ(c.size(), colonnes) << "row " << i << ": " << rangs[i];
    EXPECT_EQ(c.size(), champs(du_moniteur[1]).size());
    const double t = std::atof(c[0].c_str());
    EXPECT_GT(t, avant) << "row " << i;
    avant = t;
    EXPECT_TRUE(std::regex_match(c[1], horodatage)) << c[1];
  }

  // The same name again: refused, and the file stays as it was.
  demarrer_journal();
  const boite b = attendre_boite(p.l);
  EXPECT_NE(b.texte.find("exists already"), std::string::npos) << b.texte;
  repondre(b);
  EXPECT_EQ(lire_fichier(journal), contenu);
  // Appended: more rows under the one header.
  SendMessageW(GetDlgItem(p.h(), id_existant), CB_SETCURSEL, 1, 0);
  demarrer_journal();
  arreter_journal();
  const std::vector<std::string> apres = lignes(lire_fichier(journal));
  EXPECT_GT(apres.size(), rangs.size());
  EXPECT_EQ(std::count(apres.begin(), apres.end(), rangs[0]), 1);
}

// While a log waits for its start and while it runs, at the smallest size,
// every part of the status bar shows its text whole: a long path shortened
// in its middle, its file's name kept, the condition waited for, and the
// figures at the fastest rate in parts as wide as they need.
TEST(Panel, TheStatusBarShowsItsTextsWhole) {
  const std::string dossier = temporaire() + "/a folder with a name long enough to fill the status bar by itself";
  CreateDirectoryW(chemin_windows(dossier).c_str(), nullptr);
  const std::string nom = "the log of a fast run.csv", journal = dossier + "/" + nom;
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  SetWindowPos(p.h(), nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  HWND etat = GetDlgItem(p.h(), id_etat);
  auto entiers = [&](std::size_t parties) {
    Sleep(300);
    const image i = capturer_client(etat);
    const std::vector<RECT> r = parties_barre_etat(p.l, etat);
    ASSERT_EQ(r.size(), parties);
    const std::string premiere = texte_barre_etat(p.l, etat, 0);
    EXPECT_EQ(premiere.rfind("Logging to ", 0), 0u) << premiere;
    EXPECT_NE(premiere.find("\xE2\x80\xA6"), std::string::npos) << premiere;
    EXPECT_NE(premiere.find("/" + nom), std::string::npos) << premiere;
    for (std::size_t k = 0; k < r.size(); ++k) {
      // The text's rightmost dark pixel stays clear of its part's right edge (the last part's size grip aside).
      const int fin = k + 1 < r.size() ? r[k].right : r[k].right - GetSystemMetrics(SM_CXVSCROLL);
      int droite = -1;
      for (int y = r[k].top; y < r[k].bottom && y < i.hauteur; ++y)
        for (int x = r[k].left; x < fin && x < i.largeur; ++x) {
          const COLORREF c = i.pixel(x, y);
          if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) droite = std::max(droite, x);
        }
      const std::string t = texte_barre_etat(p.l, etat, static_cast<int>(k));
      EXPECT_GT(droite, r[k].left) << "part " << k << " shows nothing: " << t;
      EXPECT_LT(droite, fin - 3) << "part " << k << " is cut: " << t;
    }
  };
  {
    SCOPED_TRACE("waiting for its start");
    ecrire(p.h(), id_journal_fichier, journal);
    ecrire(p.h(), id_debut, "joystick X > 300");
    cliquer(p.h(), id_demarrer);
    ASSERT_TRUE(attendre([&] {
      return texte_barre_etat(p.l, etat, 0).find("waiting for joystick X > 300") != std::string::npos;
    })) << texte_barre_etat(p.l, etat, 0);
    entiers(2);
    cliquer(p.h(), id_arreter);
    ASSERT_TRUE(attendre([&] { return texte_barre_etat(p.l, etat, 0).rfind("Not logging", 0) == 0; }));
  }
  {
    SCOPED_TRACE("logging at 1000 samples a second");
    SendMessageW(GetDlgItem(p.h(), id_existant), CB_SETCURSEL, 2, 0);  // Replace
    ecrire(p.h(), id_debut, "");
    SendMessageW(GetDlgItem(p.h(), id_frequence), CB_SETCURSEL, 9, 0);  // 1000 Hz
    cliquer(p.h(), id_demarrer);
    ASSERT_TRUE(attendre([&] { return std::atoi(texte_barre_etat(p.l, etat, 2).c_str()) >= 1000; }))
        << texte_barre_etat(p.l, etat, 2);
    EXPECT_NE(texte_barre_etat(p.l, etat, 1).find(" of 1000 samples/s"), std::string::npos);
    entiers(5);
    cliquer(p.h(), id_arreter);
  }
}

// A log from the command line: the same sample gives the same row as the
// monitor's, and the panel closes when its duration ends, with code 0.
TEST(Panel, ALogFromTheCommandLineIsTheMonitorsRowForRow) {
  const std::string panneau = temporaire() + "/lancement-panel.csv", moniteur = temporaire() + "/lancement-monitor.csv";
  for (const std::string& f : {panneau, moniteur}) DeleteFileW(chemin_windows(f).c_str());
  const std::wstring reglages = L" --rate 20 --duration 0.5 " + fige(2.75);
  lance m = demarrer(chemin_windows(bin() + "/gameport-monitor.exe"),
                     L"--log \"" + chemin_windows(moniteur) + L"\"" + reglages);
  ASSERT_EQ(attendre_fin(m, 30), 0) << "the monitor's log failed";
  lance p = demarrer(exe_panneau(), L"--log \"" + chemin_windows(panneau) + L"\"" + reglages);
  ASSERT_EQ(attendre_fin(p, 30), 0) << "the panel did not end with its log";
  const std::vector<std::string> a = lignes(lire_fichier(moniteur)), b = lignes(lire_fichier(panneau));
  ASSERT_EQ(a.size(), 11u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(b[0], a[0]);
  for (std::size_t i = 1; i < a.size(); ++i) {
    std::vector<std::string> x = champs(a[i]), y = champs(b[i]);
    ASSERT_EQ(y.size(), x.size()) << b[i];
    x.erase(x.begin(), x.begin() + 2);  // all but time and timestamp
    y.erase(y.begin(), y.begin() + 2);
    EXPECT_EQ(y, x) << "row " << i;
  }
}

// A log that cannot be written on (the test's script runs this case alone,
// under a file-size limit, with SIGXFSZ ignored) stops with only whole rows in
// the file, and the box says why and how many.
TEST(Panel, LogWriteErrorLeavesWholeRowsAndSaysWhyAndHowMany) {
  if (env("GP_DISQUE_PLEIN").empty()) GTEST_SKIP() << "run by the script under a file-size limit";
  const std::string journal = temporaire() + "/plein.csv";
  DeleteFileW(chemin_windows(journal).c_str());
  panneau_ouvert p(L"--simulate");
  ASSERT_NE(p.h(), nullptr);
  ecrire(p.h(), id_journal_fichier, journal);
  SendMessageW(GetDlgItem(p.h(), id_frequence), CB_SETCURSEL, 8, 0);  // 500 Hz
  cliquer(p.h(), id_demarrer);
  const boite b = attendre_boite(p.l);
  ASSERT_NE(b.h, nullptr) << "no message box";
  EXPECT_EQ(b.titre, "gameport panel: log stopped");
  const std::regex dit(
      R"(The log stopped: cannot write .*plein\.csv: [^;]+ \(error \d+\); (\d+) whole rows are in the file, the last taken was left out\.)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(b.texte, m, dit)) << b.texte;
  repondre(b);
  const std::string contenu = lire_fichier(journal);
  const std::vector<std::string> rangs = lignes(contenu);
  EXPECT_EQ(contenu.substr(contenu.size() - 2), "\r\n") << "a cut row: " << contenu.substr(contenu.size() - 80);
  EXPECT_EQ(std::to_string(rangs.size() - 1), m[1].str());
  EXPECT_GT(rangs.size(), 10u);
  for (const std::string& r : rangs) EXPECT_EQ(champs(r).size(), champs(rangs[0]).size()) << r;
  EXPECT_TRUE(attendre([&] {
    return texte_barre_etat(p.l, GetDlgItem(p.h(), id_etat), 0) == "Not logging; last log: stopped by a write error";
  }));
}

// Without a usable DLL, started from a desktop (no console), the panel says why in a box.
TEST(Panel, SaysWhyInABoxWhenTheDllIsMissingOrOfTheOtherBitness) {
  const std::string autre = env("GP_AUTRE_DLL");
  struct cas {
    const char* nom;
    std::string dll;  // copied beside the panel as gameport.dll; empty: none
    std::vector<std::string> dit;
  } cas_[] = {
      {"missing", "", {"needs gameport.dll in its own folder", "gameport.dll", "(error 126)"}},
      {"other bitness", autre, {"a program can only load a DLL of its own bitness", "(error 193)"}},
  };
  for (const cas& c : cas_) {
    SCOPED_TRACE(c.nom);
    const std::string dossier = temporaire() + "/" + (c.dll.empty() ? "sans-dll" : "autre-dll");
    CreateDirectoryW(chemin_windows(dossier).c_str(), nullptr);
    const std::wstring exe = chemin_windows(dossier + "/gameport-panel.exe");
    ASSERT_TRUE(CopyFileW(exe_panneau().c_str(), exe.c_str(), FALSE));
    if (!c.dll.empty()) {
      ASSERT_TRUE(CopyFileW(chemin_windows(c.dll).c_str(), chemin_windows(dossier + "/gameport.dll").c_str(), FALSE));
    }
    lance l = demarrer(exe, L"", true);
    const boite b = attendre_boite(l);
    ASSERT_NE(b.h, nullptr) << "no message box";
    EXPECT_EQ(b.titre, "gameport panel: cannot use gameport.dll");
    for (const std::string& d : c.dit)
      EXPECT_NE(b.texte.find(d), std::string::npos) << "no '" << d << "' in:\n" << b.texte;
    repondre(b);
    EXPECT_EQ(attendre_fin(l), 3);
  }
}

// Started from a desktop (no console), the panel shows its help, or a bad
// command line and its help, in a box laid out for it: the help's lines as
// the console shows them, in a font that keeps their columns (each option's
// text starts at the same place on the screen), from its first line, with
// OK; the exit code once it is closed.
TEST(Panel, ShowsItsHelpInABoxThatKeepsItsColumns) {
  const struct {
    const wchar_t* arguments;
    const char* titre;
    std::string texte;
    int code;
  } cas_[] = {
      {L"--help", "gameport panel", texte_aide(), 0},
      {L"--bogus", "gameport panel: bad command line", "unknown option '--bogus'\n\n" + texte_aide(), 2},
  };
  for (const auto& c : cas_) {
    SCOPED_TRACE(commun::en_utf8(c.arguments));
    lance l = demarrer(exe_panneau(), c.arguments, true);
    const boite b = attendre_boite(l);
    ASSERT_NE(b.h, nullptr) << "no box";
    EXPECT_EQ(b.titre, c.titre);
    EXPECT_EQ(b.texte, pour_boite(c.texte));
    HWND texte = GetDlgItem(b.h, 0xFFFF);
    DWORD_PTR r = 0;
    SendMessageTimeoutW(texte, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
    EXPECT_EQ(r, 0u) << "the box does not show the text's first line";
    // Where each option's text starts (its line's 24th column), and where each line ends.
    RECT dedans;
    GetClientRect(texte, &dedans);
    std::set<int> colonnes;
    std::size_t indice = 0;
    auto x = [&](std::size_t i) {
      SendMessageTimeoutW(texte, EM_POSFROMCHAR, i, 0, SMTO_ABORTIFHUNG, 5000, &r);
      return static_cast<int>(static_cast<short>(LOWORD(r)));
    };
    for (const std::string& ligne : lignes(b.texte)) {
      if (ligne.rfind("  -", 0) == 0 && ligne.size() > 24 && ligne[22] == ' ' && ligne[23] != ' ')
        colonnes.insert(x(indice + 23));
      const std::size_t n = commun::en_utf16(ligne).size();
      if (n) {
        EXPECT_LT(x(indice + n - 1), dedans.right - 4) << "cut: " << ligne;
      }
      indice += n + 2;
    }
    EXPECT_EQ(colonnes.size(), 1u) << "the options' texts start at " << colonnes.size() << " places";
    EXPECT_GT(colonnes.empty() ? 0 : *colonnes.begin(), 0) << "no position of the text's characters";
    // The box and its OK on the screen.
    RECT boite_r, ok, ecran;
    GetWindowRect(b.h, &boite_r);
    GetWindowRect(GetDlgItem(b.h, IDOK), &ok);
    GetWindowRect(GetDesktopWindow(), &ecran);
    EXPECT_TRUE(boite_r.left >= ecran.left && boite_r.top >= ecran.top && boite_r.right <= ecran.right &&
                boite_r.bottom <= ecran.bottom);
    EXPECT_TRUE(ok.left >= boite_r.left && ok.right <= boite_r.right && ok.bottom <= boite_r.bottom);
    if (c.code == 0) {
      EXPECT_TRUE(enregistrer_png(capturer(b.h), env("GP_ARTEFACTS") + "/panel-help-box.png"));
    }
    repondre(b);
    EXPECT_EQ(attendre_fin(l), c.code);
  }
}

// Screenshots at 96 and 192 dots per inch, as test artefacts. The 192 one is
// taken from a new process after Wine's LogPixels is set, and the setting is
// put back whatever happens.
namespace {

struct reglage_dpi {
  DWORD avant = 0;
  bool existait = false;
  explicit reglage_dpi(DWORD dpi) {
    HKEY k;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                    nullptr, &k, nullptr);
    DWORD n = sizeof avant;
    existait =
        RegQueryValueExW(k, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&avant), &n) == ERROR_SUCCESS;
    RegSetValueExW(k, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(k);
  }
  ~reglage_dpi() {
    HKEY k;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_SET_VALUE, &k);
    if (existait)
      RegSetValueExW(k, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&avant), sizeof avant);
    else
      RegDeleteValueW(k, L"LogPixels");
    RegCloseKey(k);
  }
};

// Resizes the window (never below its smallest size), lets a few frames
// pass, checks the layout and saves it; gives a control's height.
int photographier(const panneau_ouvert& p, int largeur, int hauteur, const std::string& nom) {
  SCOPED_TRACE(nom);
  SetWindowPos(p.h(), nullptr, 0, 0, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE);
  DWORD_PTR r = 0;
  SendMessageTimeoutW(p.h(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
  Sleep(700);
  RECT f;
  GetWindowRect(p.h(), &f);
  EXPECT_EQ(f.right - f.left, std::max<int>(largeur, taille_minimale(p.h()).cx));
  verifier_disposition(p.h());
  // The readings, right-aligned with their eight decimals, and the extremes
  // start clear of their control's left edge: none is cut.
  for (int c = 0; c < 7; ++c)
    for (int id : {id_valeur + c, id_min + c, id_max + c}) {
      const image i = capturer_client(GetDlgItem(p.h(), id));
      int encre = 0;
      for (int y = 0; y < i.hauteur; ++y)
        for (int x = 0; x < std::min(2, i.largeur); ++x) {
          const COLORREF k = i.pixel(x, y);
          encre += GetRValue(k) + GetGValue(k) + GetBValue(k) < 384;
        }
      EXPECT_EQ(encre, 0) << "the text of control " << id << " (" << p.t(id) << ") reaches its left edge";
    }
  EXPECT_TRUE(enregistrer_png(capturer(p.h()), env("GP_ARTEFACTS") + "/" + nom)) << nom;
  RECT c;
  GetWindowRect(GetDlgItem(p.h(), id_demarrer), &c);
  return c.bottom - c.top;
}

}  // namespace

TEST(Panel, ScreenshotsAt96And192Dpi) {
  int a96 = 0, a192 = 0;
  {
    panneau_ouvert p(fige(1.2));
    ASSERT_NE(p.h(), nullptr);
    ASSERT_TRUE(attendre([&] { return !p.t(id_valeur).empty(); }));
    cliquer(p.h(), id_bascule + 1);
    a96 = photographier(p, 400, 300, "panel-96dpi-smallest.png");
    photographier(p, 1024, 720, "panel-96dpi-1024x720.png");
  }
  {
    reglage_dpi d(192);
    panneau_ouvert p(fige(1.2));
    ASSERT_NE(p.h(), nullptr);
    ASSERT_TRUE(attendre([&] { return !p.t(id_valeur).empty(); }));
    a192 = photographier(p, 1280, 960, "panel-192dpi-1280x960.png");
  }
  // Per-monitor aware: at 192 dpi the controls are drawn twice as large, not stretched.
  EXPECT_NEAR(a192, 2 * a96, 3) << "a button is " << a96 << " px high at 96 dpi and " << a192 << " at 192";
}

// The log box's conditions: a start that never comes keeps the log waiting,
// said in the status bar with the channel's value; a condition the panel
// cannot use is refused naming its field, before any file is made.
TEST(Panel, TheLogBoxWaitsForItsStartConditionAndRefusesABadOne) {
  const std::string journal = temporaire() + "/attente.csv", refuse = temporaire() + "/refuse.csv";
  for (const std::string& f : {journal, refuse}) DeleteFileW(chemin_windows(f).c_str());
  panneau_ouvert p(fige(0));  // frozen while button 0 is pressed: button 3 never is
  ASSERT_NE(p.h(), nullptr);
  HWND etat = GetDlgItem(p.h(), id_etat);
  ecrire(p.h(), id_journal_fichier, journal);
  ecrire(p.h(), id_debut, "bouton 3 = 1");
  ecrire(p.h(), id_avant, "0.5");
  cliquer(p.h(), id_demarrer);
  const std::string attendu = "Logging to " + journal + ": waiting for bouton 3 = 1 (now 0)";
  EXPECT_TRUE(attendre([&] { return texte_barre_etat(p.l, etat, 0) == attendu; })) << texte_barre_etat(p.l, etat, 0);
  cliquer(p.h(), id_arreter);
  // How it started and ended in the status bar, its rows and its rate in the notice line.
  std::string fin;
  EXPECT_TRUE(
      attendre([&] { return (fin = texte_barre_etat(p.l, etat, 0)).rfind("Not logging; last log: ", 0) == 0; }));
  EXPECT_EQ(fin, "Not logging; last log: never started: it was waiting for bouton 3 = 1, ended by Stop log");
  EXPECT_EQ(p.t(id_avis).rfind("last log: wrote 0 samples to " + journal + " in 0.0 s: ", 0), 0u) << p.t(id_avis);
  EXPECT_EQ(lignes(lire_fichier(journal)).size(), 1u) << "rows in a log that never started";

  const struct {
    int champ;
    const char* texte;
    const char* dit;
  } refus[] = {
      {id_debut, "bouton 3 == 1", "Start when: 'bouton 3 == 1': unknown operator '=='"},
      {id_debut, "nope = 1", "Start when: no channel is named 'nope'; the channels are: joystick X"},
  };
  ecrire(p.h(), id_journal_fichier, refuse);
  for (const auto& r : refus) {
    SCOPED_TRACE(r.texte);
    ecrire(p.h(), r.champ, r.texte);
    cliquer(p.h(), id_demarrer);
    const boite b = attendre_boite(p.l);
    ASSERT_NE(b.h, nullptr) << "no message box";
    EXPECT_NE(b.texte.find(r.dit), std::string::npos) << b.texte;
    repondre(b);
    EXPECT_EQ(GetFileAttributesW(chemin_windows(refuse).c_str()), INVALID_FILE_ATTRIBUTES)
        << "a refused log made its file";
  }
}

// The window never gets smaller than the smallest size its layout fits: a
// move to 400x300 by SetWindowPos (as a program makes it, or Wine for the X
// server's configure events, with or without a window manager) stops at the
// size the window gives the system as its smallest, and there every control
// is whole and none covers another: with the call list, the simulation's
// banner and its longest notice, and with the two-row banner of no joystick.
TEST(Panel, KeepsTheSmallestSizeItsLayoutFits) {
  for (const wchar_t* arguments : {L"--simulate", L""}) {
    SCOPED_TRACE(arguments);
    panneau_ouvert p(arguments);
    ASSERT_NE(p.h(), nullptr);
    ASSERT_TRUE(attendre([&] { return !p.t(id_banniere).empty() && !p.t(id_valeur).empty(); }));
    if (*arguments) {
      ASSERT_TRUE(attendre([&] { return IsWindowVisible(GetDlgItem(p.h(), id_appels)) != FALSE; }));
      ecrire(p.h(), id_sa_saisie, "3.14159265358979323846264338327950288419716939937510e-5x");
      cliquer(p.h(), id_sa_ecrire);
      ASSERT_TRUE(attendre([&] { return p.t(id_avis).rfind("not a number", 0) == 0; })) << p.t(id_avis);
    }
    const SIZE minimum = taille_minimale(p.h());
    RECT defaut;
    GetWindowRect(p.h(), &defaut);
    EXPECT_GT(minimum.cx, 400);
    EXPECT_GT(minimum.cy, 300);
    EXPECT_LE(minimum.cx, defaut.right - defaut.left) << "the smallest size is above the one the window opens at";
    EXPECT_LE(minimum.cy, defaut.bottom - defaut.top) << "the smallest size is above the one the window opens at";
    SetWindowPos(p.h(), nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    DWORD_PTR r = 0;
    SendMessageTimeoutW(p.h(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r);
    RECT f;
    GetWindowRect(p.h(), &f);
    EXPECT_EQ(f.right - f.left, minimum.cx);
    EXPECT_EQ(f.bottom - f.top, minimum.cy);
    verifier_disposition(p.h());
  }
}
