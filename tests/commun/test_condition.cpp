// The conditions of a run: their syntax, their names among the log's columns,
// and when they hold.
#include <gtest/gtest.h>

#include "condition.h"
#include "fixtures.h"

namespace {

using namespace commun;
using namespace essai_commun;

// Each text is cut into name, operator and number. The name keeps its inner spaces, dots and
// parentheses but loses its outer blanks: "  Verr. Num.  !=  0" gives "Verr. Num.". Values may
// carry a sign or an exponent, or start with the decimal point.
TEST(LireCondition, NameOperatorValue) {
  const struct {
    const char* texte;
    const char* nom;
    const char* op;
    double valeur;
  } cas[] = {
      {"bouton 3 = 1", "bouton 3", "=", 1},
      {"joystick X>200", "joystick X", ">", 200},
      {"joystick POV (deg) >= 90", "joystick POV (deg)", ">=", 90},
      {"  Verr. Num.  !=  0", "Verr. Num.", "!=", 0},
      {"sortie analogique fictive <= -2.5e1", "sortie analogique fictive", "<=", -25},
      {"joystick Y < .5", "joystick Y", "<", 0.5},
  };
  for (const auto& c : cas) {
    const lecture_condition l = lire_condition(c.texte);
    // Stops the test on a failed parse, since the next lines dereference l.c.
    ASSERT_TRUE(l.c) << c.texte << ": " << l.erreur;
    EXPECT_EQ(l.c->nom, c.nom) << c.texte;
    EXPECT_EQ(l.c->texte_op, c.op) << c.texte;
    EXPECT_EQ(l.c->valeur, c.valeur) << c.texte;
  }
}

// Adjacent operator characters are judged as one operator, so "==" is reported whole instead of as
// "=" followed by a bad value.
TEST(LireCondition, RefusedWithTheReason) {
  const struct {
    const char* texte;
    const char* raison;
  } cas[] = {
      {"bouton 3 1", "no operator"},
      {"bouton 3 == 1", "unknown operator '=='"},
      {"bouton 3 <> 1", "unknown operator '<>'"},
      {"bouton 3 => 1", "unknown operator '=>'"},
      {"bouton 3 ! 1", "unknown operator '!'"},
      {" = 1", "no channel name before '='"},
      {"bouton 3 =", "no value after '='"},
      {"bouton 3 = 1,5", "'1,5' is not a number: the decimal separator is '.'"},
      {"bouton 3 = 1 ", "'1 ' is not a number: nothing may follow"},
      {"bouton 3 = un", "'un' is not a number"},
  };
  for (const auto& c : cas) {
    const lecture_condition l = lire_condition(c.texte);
    EXPECT_FALSE(l.c) << c.texte;
    // raison is only a part of the message, so the wording around it may change without failing
    // the test.
    EXPECT_NE(l.erreur.find(c.raison), std::string::npos) << c.texte << ": " << l.erreur;
  }
}

// A name must match a column whole and in its exact case: "Bouton 3" and the bare "joystick" are
// refused. The hat has two columns, with and without "(deg)", while the time columns are not
// channels.
TEST(Resoudre, ExactlyAChannelColumnOfTheLog) {
  const noms n = noms_bibliotheque();
  for (const char* texte : {"joystick POV (deg) > 0", "Arr\xC3\xAAt D\xC3\xA9"
                                                      "fil = 1",
                            "sortie analogique fictive != 0", "CD ouvert = 1", "joystick POV = 0"})
    EXPECT_TRUE(resoudre(*lire_condition(texte).c, n).c) << texte;
  for (const char* texte : {"time > 1", "timestamp = 0", "Bouton 3 = 1", "bouton 12 = 1", "joystick = 1"}) {
    const resolution_condition r = resoudre(*lire_condition(texte).c, n);
    EXPECT_FALSE(r.c) << texte;
    EXPECT_NE(r.erreur.find("the channels are: joystick X, joystick Y"), std::string::npos) << r.erreur;
    EXPECT_NE(r.erreur.find("joystick POV (deg), bouton 0"), std::string::npos) << r.erreur;
  }
}

// Dereferences both results unchecked, so the text must parse and must name a channel of
// noms_bibliotheque.
condition cond(const char* texte) { return *resoudre(*lire_condition(texte).c, noms_bibliotheque()).c; }

TEST(Tient, NeverOnAChannelWithoutAReading) {
  capacites deux_axes;
  deux_axes.connues = true;
  deux_axes.axes = 2;
  deux_axes.boutons = 4;
  deux_axes.presents[0] = deux_axes.presents[1] = true;
  echantillon e = exemple();  // axes at 128.5, the hat centred, button 3 pressed, analog output 2.5
  echantillon muet = exemple();
  // Only the answer is changed here, after exemple has filled in the readings; decider then runs
  // again so that the sample takes the new answer into account.
  muet.p = {false, 167};
  decider(muet, {});
  echantillon vers_l_est = exemple();
  // A hat reading is in hundredths of a degree divided by 256: 9000 / 256 = 35.15625 comes back as
  // 90 in the "(deg)" column.
  vers_l_est.r.ead[canal_chapeau] = 9000 / 256.0;
  decider(vers_l_est, {});
  const struct {
    const char* texte;
    const echantillon* e;
    bool tient;
  } cas[] = {
      {"joystick X > 128", &e, true},
      {"joystick X > 128.5", &e, false},
      {"joystick X >= 128.5", &e, true},
      {"joystick X != 128.5", &e, false},
      {"bouton 3 = 1", &e, true},
      {"bouton 3 = 1", &muet, false},            // no joystick answers
      {"joystick X < 1000", &muet, false},       // nor for an axis
      {"bouton 3 = 0", &muet, false},            // the library's 0 is no reading
      {"Verr. Majusc. = 1", &muet, true},        // outputs always read back
      {"sortie analogique fictive = 2.5", &muet, true},
      {"joystick POV (deg) >= 0", &e, false},     // centred: no direction
      {"joystick POV >= 255", &e, true},          // its library value is a reading
      {"joystick POV (deg) = 90", &vers_l_est, true},
  };
  for (const auto& c : cas) EXPECT_EQ(tient(cond(c.texte), *c.e), c.tient) << c.texte;
  // exemple stores 128.5 for Z as well, so the value alone would satisfy "> 0"; it is the
  // capacities, with only X and Y present, that make the condition fail. Button 5 likewise lies
  // beyond the four buttons declared.
  const echantillon sans_z = exemple(deux_axes);
  EXPECT_TRUE(tient(cond("joystick Y > 0"), sans_z));
  EXPECT_FALSE(tient(cond("joystick Z > 0"), sans_z));  // absent on this joystick
  EXPECT_FALSE(tient(cond("bouton 5 = 0"), sans_z));
}

}  // namespace
