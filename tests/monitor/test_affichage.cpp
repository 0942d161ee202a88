// The monitor's pure formatting on its own: the layout by rank, the keys
// line, and the table from a publication. The scripts test the same through
// the program.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "lignes.h"
#include "tableau.h"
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
  p.e.p = {false, 167};  // no answer: no reading, present or not
  decider(p.e, p.caps);
  t = moniteur::instantane(moniteur::contexte_vue{n, dll, p, nullptr, false, false, false, std::nullopt});
  EXPECT_NE(ligne_de("  0 joystick X").find("no reading"), std::string::npos);
  EXPECT_NE(ligne_de("  bouton 0").find("-               bouton 5    -"), std::string::npos);
  EXPECT_NE(ligne_de("JOYSTICK 1 DOES NOT ANSWER (joyGetPosEx error 167, unplugged)"), "");
}

}  // namespace
