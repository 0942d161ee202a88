// The monitor's pure formatting on its own: the layout by rank, the keys
// line, a cut line, the line a value is typed in, and the table from a
// publication. The scripts test the same through the program.
#include <gtest/gtest.h>
#include <windows.h>

#include "fixtures.h"
#include "lignes.h"
#include "saisie.h"
#include "tableau.h"
#include "texte.h"
#include "touches.h"

namespace {

using namespace commun;
using essai_commun::exemple;

TEST(Disposer, TheLowestRanksFirstInDisplayOrder) {
  using moniteur::bloc;
  using moniteur::ligne;
  const std::vector<bloc> blocs = {
      {{{5, {ligne("title")}}}},
      {{{1, {ligne("outputs")}}, {3, {ligne("Outputs"), ligne("  analog"), ligne("  binary")}}}},
      {{{0, {ligne("> status")}}}},
  };
  const struct {
    std::size_t hauteur;
    std::vector<std::string> lignes;
  } cas[] = {
      {1, {"> status"}},
      {2, {"outputs", "> status"}},
      {3, {"title", "outputs", "> status"}},  // the full outputs do not fit, the title does
      {4, {"Outputs", "  analog", "  binary", "> status"}},
      {9, {"title", "Outputs", "  analog", "  binary", "> status"}},
  };
  for (const auto& c : cas) {
    std::vector<std::string> vues;
    for (const ligne& l : moniteur::disposer(blocs, c.hauteur)) vues.push_back(moniteur::texte(l));
    EXPECT_EQ(vues, c.lignes) << "height " << c.hauteur;
  }
}

TEST(LigneTouches, ShortWordsThenFewerKeysButQuitStays) {
  const std::vector<moniteur::aide_touche> t = {
      {"0-3", "toggle a binary output", "outputs", 3}, {"v", "graphs", "graphs", 1}, {"q", "quit", "quit", 9}};
  EXPECT_EQ(moniteur::ligne_touches(t, 80), "Keys: 0-3 toggle a binary output  v graphs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 30), "0-3 outputs  v graphs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 20), "0-3 outputs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 8), "q quit");
}

TEST(ALargeur, ACutLineEndsWithAnEllipsisAndKeepsItsWidth) {
  using moniteur::ligne, moniteur::morceau, moniteur::style;
  ligne l("SIMULATED JOYSTICK", style::alerte);
  l += morceau{" (calls shown)", style::attenue};
  const struct {
    std::size_t n;
    bool ascii;
    std::string texte;
  } cas[] = {
      {40, false, "SIMULATED JOYSTICK (calls shown)        "},  // padded
      {32, false, "SIMULATED JOYSTICK (calls shown)"},          // exactly
      {31, false, "SIMULATED JOYSTICK (calls show…"},
      {31, true, "SIMULATED JOYSTICK (calls sh..."},
      {19, false, "SIMULATED JOYSTICK…"},  // the cut at the end of the first run
      {1, false, "…"},
      {2, true, ".."},
  };
  for (const auto& c : cas) {
    const ligne r = moniteur::a_largeur(l, c.n, c.ascii);
    EXPECT_EQ(moniteur::texte(r), c.texte) << c.n << (c.ascii ? " ascii" : "");
    EXPECT_EQ(commun::largeur(moniteur::texte(r)), c.n);
  }
  // The ellipsis takes the style of what it ends.
  EXPECT_EQ(moniteur::a_largeur(l, 31).morceaux.back().s, style::attenue);
  EXPECT_EQ(moniteur::a_largeur(l, 10).morceaux.back().s, style::alerte);
  // A wide character that does not fit before the mark leaves a blank.
  EXPECT_EQ(moniteur::texte(moniteur::a_largeur(ligne("ab日cd"), 4)), "ab …");
}

// Types each character of a text as its key.
void taper_texte(moniteur::saisie& s, const std::string& t) {
  for (char c : t) moniteur::taper(s, static_cast<wchar_t>(c), 0);
}

TEST(Saisie, EditsInTheMiddleAndSendsTheWholeText) {
  moniteur::saisie s;
  using moniteur::issue_saisie;
  taper_texte(s, "2.5e3");
  moniteur::taper(s, 0, VK_HOME);
  taper_texte(s, "-");
  moniteur::taper(s, 0, VK_END);
  moniteur::taper(s, 8, VK_BACK);
  taper_texte(s, "1");
  moniteur::taper(s, 0, VK_LEFT);
  moniteur::taper(s, 0, VK_LEFT);
  moniteur::taper(s, 0, VK_DELETE);  // the e
  EXPECT_EQ(s.texte, "-2.51");
  moniteur::taper(s, 1, 'A');  // Ctrl+A: home
  moniteur::taper(s, 0, VK_RIGHT);
  moniteur::taper(s, 0, VK_DELETE);
  moniteur::taper(s, 5, 'E');  // Ctrl+E: end
  taper_texte(s, "0");
  EXPECT_EQ(s.texte, "-.510");
  EXPECT_EQ(s.curseur, 5u);
  // At the ends nothing moves and nothing is erased.
  moniteur::taper(s, 0, VK_DELETE);
  moniteur::taper(s, 0, VK_RIGHT);
  EXPECT_EQ(s.texte, "-.510");
  EXPECT_EQ(moniteur::taper(s, 0, VK_RETURN), issue_saisie::envoyee);
  EXPECT_EQ(moniteur::taper(s, 27, VK_ESCAPE), issue_saisie::annulee);

  // A long text is kept whole, however long.
  moniteur::saisie l;
  const std::string longue = "3.14159265358979323846264338327950288419716939937510e-5" + std::string(200, '0');
  taper_texte(l, longue);
  EXPECT_EQ(l.texte, longue);
}

TEST(Saisie, RefusesWhatIsNotPartOfANumberWithTheReason) {
  moniteur::saisie s;
  taper_texte(s, "1");
  const struct {
    wchar_t c;
    std::string raison;
  } cas[] = {
      {L'x', "'x' refused: only 0-9 . e E + - and blanks"},
      {L',', "',' refused: the decimal separator is '.'"},
      {L'q', "'q' refused: only 0-9 . e E + - and blanks"},  // q does not quit while a value is typed
      {L'\u00e9', "'\xc3\xa9' refused: only 0-9 . e E + - and blanks"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(moniteur::taper(s, c.c, 0), moniteur::issue_saisie::suite);
    EXPECT_EQ(s.refus, c.raison);
    EXPECT_EQ(s.texte, "1");
    EXPECT_NE(moniteur::texte(moniteur::montrer(s, 79, false).l).find(c.raison), std::string::npos);
  }
  moniteur::taper(s, 0, VK_SHIFT);  // a key that types nothing leaves the reason shown
  EXPECT_FALSE(s.refus.empty());
  taper_texte(s, "e+5 ");
  EXPECT_EQ(s.texte, "1e+5 ");
  EXPECT_TRUE(s.refus.empty());
}

TEST(Saisie, ALongTextScrollsAroundTheCursor) {
  moniteur::saisie s;
  taper_texte(s, "1" + std::string(98, '0') + "9");  // 100 characters
  for (bool ascii : {false, true}) {
    const std::string gauche = ascii ? "<" : "…", droite = ascii ? ">" : "…";
    // At the end: the text's end and the cursor after it, the start cut.
    moniteur::vue_saisie v = moniteur::montrer(s, 79, ascii);
    std::string t = moniteur::texte(v.l);
    EXPECT_EQ(commun::largeur(t), 79u) << t;
    EXPECT_EQ(t.rfind("analog output value: " + gauche + "000", 0), 0u) << t;
    EXPECT_NE(t.find("09   Enter sets it, Esc cancels"), std::string::npos) << t;
    EXPECT_EQ(v.colonne, 79u - std::string("  Enter sets it, Esc cancels").size() - 1) << t;
    // At the start: its beginning, the end cut.
    s.curseur = 0;
    v = moniteur::montrer(s, 79, ascii);
    t = moniteur::texte(v.l);
    EXPECT_EQ(t.rfind("analog output value: 1000", 0), 0u) << t;
    EXPECT_NE(t.find("0" + droite + "  Enter sets it"), std::string::npos) << t;
    EXPECT_EQ(v.colonne, 21u);
    // In the middle: both ends cut, the cursor on neither mark, the character under it shown.
    s.texte[50] = '5';
    s.curseur = 50;
    v = moniteur::montrer(s, 60, ascii);
    t = moniteur::texte(v.l);
    const std::wstring large = commun::en_utf16(t);
    ASSERT_LT(v.colonne, large.size());
    EXPECT_EQ(large[v.colonne], L'5') << t;
    EXPECT_EQ(t.rfind("value: " + gauche, 0), 0u) << t;
    EXPECT_NE(t.find(droite + "  Enter sets it"), std::string::npos) << t;
    EXPECT_LE(commun::largeur(t), 60u) << t;
    s.texte[50] = '0';
    s.curseur = s.texte.size();
  }
}

TEST(Saisie, TheCharacterUnderTheCursorShowsAtEveryWidth) {
  moniteur::saisie s;
  std::string t;
  for (int i = 0; i < 100; ++i) t += static_cast<char>('0' + i % 10);
  taper_texte(s, t);
  for (bool refus : {false, true})
    for (bool ascii : {false, true})
      for (std::size_t largeur = 19; largeur <= 130; ++largeur)
        for (std::size_t curseur : {0, 1, 10, 50, 98, 99, 100}) {
          s.curseur = curseur;
          s.refus = refus ? "'x' refused: only 0-9 . e E + - and blanks" : "";
          const moniteur::vue_saisie v = moniteur::montrer(s, largeur, ascii);
          // As the console draws it: cut to the width.
          const std::wstring vu = commun::en_utf16(moniteur::texte(moniteur::a_largeur(v.l, largeur, ascii)));
          ASSERT_LT(v.colonne, largeur);
          const wchar_t attendu = curseur < t.size() ? static_cast<wchar_t>(t[curseur]) : L' ';
          EXPECT_EQ(vu[v.colonne], attendu) << "width " << largeur << " cursor " << curseur << (ascii ? " ascii" : "")
                                            << (refus ? " refusal" : "") << ": " << commun::en_utf8(vu);
        }
}

TEST(Tableau, WhatTheDeviceLacksShowsAsAbsentNotAsARealZero) {
  noms n;
  for (int c = 0; c < nombre_ea; ++c) n.ea[c] = std::string("joystick ") + "XYZRUV?"[c];
  for (int c = 0; c < nombre_eb; ++c) n.eb[c] = "bouton " + std::to_string(c);
  publication p;
  p.caps.connues = true;
  p.caps.axes = 2;
  p.caps.boutons = 4;
  p.caps.presents[0] = p.caps.presents[1] = true;
  p.e = exemple(p.caps);
  const std::string dll = "gameport.dll";
  std::vector<std::string> t =
      moniteur::instantane(moniteur::contexte_vue{n, dll, p, nullptr, false, false, false, std::nullopt});
  auto ligne_de = [&](const std::string& debut) {
    for (const std::string& l : t)
      if (l.rfind(debut, 0) == 0) return l;
    return std::string();
  };
  EXPECT_NE(ligne_de("  0 joystick X").find("[·"), std::string::npos);
  EXPECT_NE(ligne_de("  2 joystick Z").find("absent on this joystick"), std::string::npos);
  EXPECT_NE(ligne_de("  6 joystick ?").find("absent on this joystick"), std::string::npos);
  EXPECT_NE(ligne_de("  bouton 3").find("PRESSED         bouton 8    absent"), std::string::npos);
  // A snapshot shows no range seen, nor says it.
  EXPECT_EQ(ligne_de("  Gauges from 0 to 256: "), "  Gauges from 0 to 256: █ reading  | middle  · the scale");
  EXPECT_EQ(moniteur::legende_jauge(false, 100, true),
            "  Gauges from 0 to 256: █ reading  | middle  < > lowest and highest seen  ─ range seen  · the rest");
  EXPECT_EQ(moniteur::legende_jauge(true, 60, true),
            "  # reading  | middle  < > lowest, highest seen  - between  . the rest");
  p.e.p = {false, 167};  // no answer: no reading, present or not
  decider(p.e, p.caps);
  t = moniteur::instantane(moniteur::contexte_vue{n, dll, p, nullptr, false, false, false, std::nullopt});
  EXPECT_NE(ligne_de("  0 joystick X").find("no reading"), std::string::npos);
  EXPECT_NE(ligne_de("  bouton 0").find("-               bouton 5    -"), std::string::npos);
  EXPECT_NE(ligne_de("JOYSTICK 1 DOES NOT ANSWER (joyGetPosEx error 167, unplugged)"), "");
}

}  // namespace
