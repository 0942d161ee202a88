// Changes between samples as event lines.
#include <gtest/gtest.h>

#include "evenements.h"
#include "fixtures.h"

namespace {

using namespace commun;
using essai_commun::exemple;

TEST(Evenements, ButtonsEachChangeAxesByTheThresholdHatEveryDirection) {
  noms n;
  for (int c = 0; c < nombre_ea; ++c) n.ea[c] = "axe " + std::to_string(c);
  for (int c = 0; c < nombre_eb; ++c) n.eb[c] = "bouton " + std::to_string(c);
  suivi_evenements suivi;
  echantillon e = exemple();
  EXPECT_TRUE(evenements(suivi, n, e, 1).empty());  // the first sample sets the start
  e.r.ead[0] = 129.25;                                 // 0.75 from the last reported: not yet
  EXPECT_TRUE(evenements(suivi, n, e, 1).empty());
  e.r.ead[0] = 129.5;
  e.r.eb[3] = 0;
  e.r.ead[canal_chapeau] = 0;
  decider(e, {});
  EXPECT_EQ(evenements(suivi, n, e, 1), (std::vector<std::string>{"bouton 3 released", "axe 0 128.50 -> 129.50",
                                                                     "axe 6 255.99 -> 0.00 (centred -> N)"}));
  e.p = {false, 167};  // gone: its zeros are no change
  e.r.ead[0] = 0;
  decider(e, {});
  EXPECT_TRUE(evenements(suivi, n, e, 1).empty());
  // An axis the device lacks changes nothing either.
  capacites deux_axes;
  deux_axes.connues = true;
  deux_axes.axes = 2;
  deux_axes.boutons = 10;
  deux_axes.presents[0] = deux_axes.presents[1] = true;
  suivi_evenements autre;
  e = exemple(deux_axes);
  EXPECT_TRUE(evenements(autre, n, e, 1).empty());
  e.r.ead[2] = 10;
  EXPECT_TRUE(evenements(autre, n, e, 1).empty());
  e.r.ead[1] = 10;
  EXPECT_EQ(evenements(autre, n, e, 1), (std::vector<std::string>{"axe 1 128.50 -> 10.00"}));
}

}  // namespace
