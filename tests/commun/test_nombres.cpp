// Numbers as the tools show and read them: the shortest text, the library's
// syntax with its reasons, and a reading's fixed decimals cut toward zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nombres.h"

namespace {

using namespace commun;

constexpr double inf = std::numeric_limits<double>::infinity();

// The lower bound belongs to the plain range and the upper one does not: 1e-6 gives "0.000001",
// while 1e15 already takes the exponent form.
TEST(Afficher, PlainShortestTextsInsideTheRangeLibraryTextsOutside) {
  const struct {
    const char* nom;
    double x;
    const char* texte;
  } cas[] = {
      {"round hundred", 100, "100"},
      {"half", 2.5, "2.5"},
      {"thousandth", 0.001, "0.001"},
      {"negative", -2.5, "-2.5"},
      {"hat reading", 255.99609375, "255.99609375"},
      {"sum that is not 0.3", 0.1 + 0.2, "0.30000000000000004"},
      {"lower bound", 1e-6, "0.000001"},
      {"just below the lower bound", 9.5e-7, "9.50000000000000E-0007"},
      {"just below the upper bound", 999999999999999.0, "999999999999999"},
      {"upper bound", 1e15, "1.00000000000000E+0015"},
      {"negative beyond", -2e20, "-2.00000000000000E+0020"},
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "-0"},
      {"plus infinity", inf, "+Inf"},
      {"minus infinity", -inf, "-Inf"},
      {"not a number", std::nan(""), "Nan"},
  };
  // Texts are compared, not values, because 0.0 == -0.0 holds and a NaN equals nothing; only the
  // text tells these cases apart.
  for (const auto& c : cas) EXPECT_EQ(afficher(c.x), c.texte) << c.nom;
  // The decimal mark asked for applies to both notations, plain and with an exponent.
  EXPECT_EQ(afficher(2.5, ','), "2,5");
  EXPECT_EQ(afficher(1e20, ','), "1,00000000000000E+0020");
}

TEST(LireNombre, TheLibrarysSyntaxWithReasons) {
  const struct {
    const char* nom;
    const char* texte;
    bool valide;
    double valeur;
    const char* raison;  // a part of it; empty: none
  } cas[] = {
      {"leading blanks", " 7", true, 7, ""},
      {"plus sign", "+3", true, 3, ""},
      {"point first", ".5", true, 0.5, ""},
      {"point last", "5.", true, 5, ""},
      {"exponent", "1e2", true, 100, ""},
      {"beyond the range", "1e400", true, inf, "beyond the range"},
      {"beyond the range, negative", "-1e400", true, -inf, "beyond the range"},
      {"below the range", "1e-400", true, 0, "below the smallest"},
      {"zero is no underflow", "0.000", true, 0, ""},
      {"hexadecimal", "0x10", false, 0, "decimal numbers only"},
      {"decimal comma", "2,5", false, 0, "','"},
      {"trailing blank", "7 ", false, 0, "nothing may follow"},
      {"empty", "", false, 0, "no number"},
      {"blanks only", "   ", false, 0, "no number"},
      {"word", "abc", false, 0, "no digits"},
      {"infinity spelled out", "inf", false, 0, "no digits"},
      {"exponent without digits", "1e", false, 0, "not a decimal number"},
      {"two signs", "--1", false, 0, "not a decimal number"},
  };
  for (const auto& c : cas) {
    const lecture_nombre l = lire_nombre(c.texte);
    EXPECT_EQ(l.valide, c.valide) << c.nom;
    // The value is compared only for texts accepted as numbers; the 0 in the refused rows is never
    // checked.
    if (c.valide) {
      EXPECT_EQ(l.valeur, c.valeur) << c.nom;
    }
    // A reason does not mean a refusal: "1e400" is valid, reads as infinity and still says that it
    // is beyond the range. Validity and reason are therefore checked separately.
    if (*c.raison) {
      EXPECT_NE(l.raison.find(c.raison), std::string::npos) << c.nom << ": " << l.raison;
    } else {
      // Rows without an expected reason must give none at all, so a stray remark on an ordinary
      // number such as "5." fails here.
      EXPECT_EQ(l.raison, "") << c.nom;
    }
  }
}

TEST(TexteLecture, FixedDecimalsCutTowardZero) {
  // Cutting keeps a reading from showing more than was measured: 255.99609375 gives "255.99",
  // where rounding would give "256.00". The double nearest 0.29 lies just below it, hence
  // "0.28999999" and "0.28".
  const struct {
    const char* nom;
    double x;
    const char* lecture;  // eight decimals
    const char* court;    // two
  } cas[] = {
      {"highest reading", 255.99609375, "255.99609375", "255.99"},
      {"lowest step", 1 / 256.0, "0.00390625", "0.00"},
      {"a reading with few digits", 95.9375, "95.93750000", "95.93"},
      {"zero", 0.0, "0.00000000", "0.00"},
      {"negative", -1.5, "-1.50000000", "-1.50"},
      {"negative cut to zero loses its sign", -0.001, "-0.00100000", "0.00"},
      {"a real just below a hundredth is not rounded up", 0.29, "0.28999999", "0.28"},
      {"beyond plain notation", 2.5e20, "2.50000000000000E+0020", "2.50000000000000E+0020"},
      {"infinity", inf, "+Inf", "+Inf"},
      {"not a number", std::nan(""), "Nan", "Nan"},
  };
  for (const auto& c : cas) {
    // Both texts start from the same real, and the sign depends on the digits kept: -0.001 is
    // "-0.00100000" with eight decimals but "0.00" with two. Outside plain notation there are no
    // decimals to cut, and both give the same text.
    EXPECT_EQ(texte_lecture(c.x), c.lecture) << c.nom;
    EXPECT_EQ(texte_court(c.x), c.court) << c.nom;
  }
}

}  // namespace
