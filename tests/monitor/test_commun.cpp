// The tools' shared layers on their own: number display and reading, sample
// times, the layout by rank, timestamps, CSV rows, events and the reading of
// a log for the plot. The monitor's scripts test the same through the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "cadence.h"
#include "evenements.h"
#include "horodatage.h"
#include "journal_csv.h"
#include "lignes.h"
#include "nombres.h"
#include "tableau.h"
#include "texte.h"
#include "touches.h"
#include "trace_svg.h"

namespace {

using namespace commun;

constexpr double inf = std::numeric_limits<double>::infinity();

// The two bounds are not alike: 1e-6 itself still prints as plain digits, while 1e15 itself
// already takes the exponent form. In between, the text is the shortest that reads back to the
// same double, so 0.1 + 0.2 shows all its 17 digits. The exponent texts, +Inf and Nan come without
// the padding on the left that reelentexte gives them.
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
  for (const auto& c : cas) EXPECT_EQ(afficher(c.x), c.texte) << c.nom;
  // The separator replaces the point in both layouts, plain and exponent.
  EXPECT_EQ(afficher(2.5, ','), "2,5");
  EXPECT_EQ(afficher(1e20, ','), "1,00000000000000E+0020");
}

// A reason does not always mean a refusal. 1e400 is accepted as infinity and 1e-400 as 0, each
// with a reason that tells the user what happened to the number; "0.000" gives the same 0 with no
// reason.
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
    // The value is compared only for accepted texts; the 0 in the refused rows is a filler.
    if (c.valide) {
      EXPECT_EQ(l.valeur, c.valeur) << c.nom;
    }
    // find() would match an empty part in any text, so the rows that expect no reason need a
    // comparison of their own.
    if (*c.raison) {
      EXPECT_NE(l.raison.find(c.raison), std::string::npos) << c.nom << ": " << l.raison;
    } else {
      EXPECT_EQ(l.raison, "") << c.nom;
    }
  }
}

// Due times stay on the grid of multiples of the period, whatever the delay of each sample. After
// 0.2001 the next one is due at 3 * 0.1, not at 0.3001, so small delays do not add up.
TEST(Cadence, LateSamplesLeaveTheSampleTimesTheyPassedMissed) {
  cadence c;
  c.periode = 0.1;
  for (double t : {0.0, 0.1003, 0.2001}) noter_prise(c, t);
  EXPECT_EQ(c.manques, 0);
  EXPECT_DOUBLE_EQ(echeance(c), 0.30000000000000004);
  // Taken for the time 0.3 and before 0.4, so nothing was skipped and the next due time is 0.4.
  noter_prise(c, 0.35);  // late, but within its own period
  EXPECT_EQ(c.manques, 0);
  noter_prise(c, 0.62);  // due at 0.4: the times 0.5 and 0.6 went by
  EXPECT_EQ(c.manques, 2);
  // The sample at 0.62 stands for 0.4, and the grid resumes at the first multiple after it.
  EXPECT_NEAR(echeance(c), 0.7, 1e-12);
  EXPECT_EQ(c.pris, 5);
  // Five samples span four intervals, from 0 to 0.62 s, hence 4 / 0.62 and not 5 / 0.62.
  EXPECT_NEAR(frequence_atteinte(c), 4 / 0.62, 1e-9);
}

// Ranks decide what gets in, the order of the blocks decides where it is shown: the status has
// rank 0 and enters first, yet stays at the bottom.
TEST(Disposer, TheLowestRanksFirstInDisplayOrder) {
  using moniteur::bloc;
  using moniteur::ligne;
  // A block lists its versions, each with a rank and its lines. The middle block has a one-line
  // version at rank 1 and a three-line version at rank 3, which takes the place of the short one
  // when there is room.
  const std::vector<bloc> blocs = {
      {{{5, {ligne("title")}}}},
      {{{1, {ligne("outputs")}}, {3, {ligne("Outputs"), ligne("  analog"), ligne("  binary")}}}},
      {{{0, {ligne("> status")}}}},
  };
  // At height 3, the status and the short outputs take two lines. The full outputs would make four
  // and are passed over, but the title at rank 5 is still tried and fills the third line. At
  // height 4 the full outputs fit and leave no line for the title.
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

// The last number of an entry says how long it stays, the larger the longer, which is the reverse
// of the ranks in Disposer. The full line takes 50 columns and the short words 29. At 20 columns
// "v", with the lowest number, goes first and leaves 19; at 8 only "q quit" remains.
TEST(LigneTouches, ShortWordsThenFewerKeysButQuitStays) {
  const std::vector<moniteur::aide_touche> t = {
      {"0-3", "toggle a binary output", "outputs", 3}, {"v", "graphs", "graphs", 1}, {"q", "quit", "quit", 9}};
  EXPECT_EQ(moniteur::ligne_touches(t, 80), "Keys: 0-3 toggle a binary output  v graphs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 30), "0-3 outputs  v graphs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 20), "0-3 outputs  q quit");
  EXPECT_EQ(moniteur::ligne_touches(t, 8), "q quit");
}

TEST(Iso8601, MillisecondsAndTheOffsetOfTheMoment) {
  // 2024-02-29T23:59:59.999Z as a file time.
  SYSTEMTIME s{2024, 2, 4, 29, 23, 59, 59, 999};
  FILETIME f;
  ASSERT_TRUE(SystemTimeToFileTime(&s, &f));
  // A file time counts units of 100 ns since 1601 in two 32-bit halves. The high half is widened
  // before the shift, since shifting a 32-bit value by 32 is undefined.
  const std::int64_t utc =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
  EXPECT_EQ(iso8601({utc, 0}), "2024-02-29T23:59:59.999+00:00");
  // The second member is the offset in minutes. It moves the displayed clock as well as the
  // suffix, here past midnight and over the leap day.
  EXPECT_EQ(iso8601({utc, 120}), "2024-03-01T01:59:59.999+02:00");
  EXPECT_EQ(iso8601({utc, -330}), "2024-02-29T18:29:59.999-05:30");
  // The last argument adds seconds: 59.999 + 0.0015 carries through the minute, the hour and the
  // day into March.
  EXPECT_EQ(iso8601({utc, 0}, 0.0015), "2024-03-01T00:00:00.000+00:00");
  // Read back, the offset taken out.
  double a = 0, b = 0;
  ASSERT_TRUE(lire_iso8601("2024-02-29T23:59:59.999+00:00", a));
  ASSERT_TRUE(lire_iso8601("2024-02-29T18:29:59.999-05:30", b));
  // The two texts name the same moment with different offsets, so they must read back to exactly
  // the same number.
  EXPECT_EQ(a, b);
  // Ten million units of 100 ns make a second, so the result is in seconds from the same origin as
  // the file time.
  EXPECT_NEAR(a, static_cast<double>(utc) / 1e7, 1e-6);
  EXPECT_FALSE(lire_iso8601("2024-02-29T23:59:59.999+00:00x", a));
  EXPECT_FALSE(lire_iso8601("2024-02-29 23:59:59", a));
}

// The loop fills the hat's channel too, so the centred value must be written after it.
echantillon exemple() {
  echantillon e;
  e.t = 1.25;
  for (int c = 0; c < nombre_ea; ++c) e.r.ead[c] = 128.5;
  e.r.ead[canal_chapeau] = 65535 / 256.0;  // centred
  e.r.eb[3] = 1;
  e.r.rsad = 2.5;
  e.r.rsb[0] = 1;
  // The sample has to count as answered, or the CSV row would leave the hat's direction empty for
  // that reason and not because it is centred.
  e.p.repond = true;
  return e;
}

TEST(LigneCsv, SemicolonsWithDecimalCommasAndAnEmptyCentredHat) {
  echantillon e = exemple();
  // A semicolon as separator also switches the numbers to decimal commas. The empty field after
  // 255,99609375 is the direction of the centred hat.
  EXPECT_EQ(ligne_csv(e, "T", {';'}),
            "1,250000;T;128,5;128,5;128,5;128,5;128,5;128,5;255,99609375;;0;0;0;1;0;0;0;0;0;0;2,5;1;0;0;0\r\n");
  // The hat reports hundredths of a degree and the channel holds that divided by 256: 9000 / 256 =
  // 35.15625, shown as 90 degrees in the next field.
  e.r.ead[canal_chapeau] = 9000 / 256.0;
  // The first 84 characters run up to the state of the first binary output.
  EXPECT_EQ(ligne_csv(e, "T", {','}).substr(0, 84),
            "1.250000,T,128.5,128.5,128.5,128.5,128.5,128.5,35.15625,90,0,0,0,1,0,0,0,0,0,0,2.5,1");
  // The raw reading is still written; only the direction goes.
  e.p.repond = false;  // no reading: no direction either
  EXPECT_NE(ligne_csv(e, "T", {','}).find(",35.15625,,"), std::string::npos);
  // A field is quoted when it holds the separator in use, so "a;b" needs quotes in one format and
  // not in the other. A quote inside a field also forces quoting and is doubled.
  EXPECT_EQ(champ_csv("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(champ_csv("a;b", ','), "a;b");
  EXPECT_EQ(champ_csv("say \"hi\"", ','), "\"say \"\"hi\"\"\"");
}

TEST(Evenements, ButtonsEachChangeAxesByTheThresholdHatEveryDirection) {
  session s;
  noms n;
  for (int c = 0; c < nombre_ea; ++c) n.ea[c] = "axe " + std::to_string(c);
  for (int c = 0; c < nombre_eb; ++c) n.eb[c] = "bouton " + std::to_string(c);
  suivi_evenements suivi;
  echantillon e = exemple();
  EXPECT_TRUE(evenements(suivi, n, s, e, 1).empty());  // the first sample sets the start
  // The reference stays at the last reported value, 128.5, and does not follow this small move.
  // That is why the next event reads 128.50 -> 129.50, a distance of exactly 1, which is enough.
  e.r.ead[0] = 129.25;                                 // 0.75 from the last reported: not yet
  EXPECT_TRUE(evenements(suivi, n, s, e, 1).empty());
  e.r.ead[0] = 129.5;
  e.r.eb[3] = 0;
  // The hat's old value 255.99609375 prints as 256.00 with two decimals.
  e.r.ead[canal_chapeau] = 0;
  EXPECT_EQ(evenements(suivi, n, s, e, 1), (std::vector<std::string>{"bouton 3 released", "axe 0 128.50 -> 129.50",
                                                                     "axe 6 256.00 -> 0.00 (centred -> N)"}));
  e.p = {false, 167};  // gone: its zeros are no change
  // Without the check for an answer, this drop from 129.5 to 0 would be reported as a move of the
  // axis.
  e.r.ead[0] = 0;
  e.c = changement::absente;
  s.p = e.p;
  EXPECT_EQ(evenements(suivi, n, s, e, 1),
            (std::vector<std::string>{"joystick 1 does not answer (joyGetPosEx error 167, unplugged)"}));
}

TEST(Tableau, WhatTheDeviceLacksShowsAsAbsentNotAsARealZero) {
  session s;
  // The literal has one letter for each of seven axes, picked by index.
  for (int c = 0; c < nombre_ea; ++c) s.n.ea[c] = std::string("joystick ") + "XYZRUV?"[c];
  for (int c = 0; c < nombre_eb; ++c) s.n.eb[c] = "bouton " + std::to_string(c);
  s.caps.connues = true;
  s.caps.axes = 2;
  s.caps.boutons = 4;
  // Only X and Y exist, and with four buttons the last one present is number 3.
  s.caps.presents[0] = s.caps.presents[1] = true;
  echantillon e = exemple();
  std::vector<std::string> t = moniteur::instantane(moniteur::contexte_vue{s, e});
  // Returns the first line with this beginning, or an empty string, in which no search succeeds,
  // so a missing line fails the test. It refers to t and therefore also sees the second snapshot
  // below.
  auto ligne_de = [&](const std::string& debut) {
    for (const std::string& l : t)
      if (l.rfind(debut, 0) == 0) return l;
    return std::string();
  };
  EXPECT_NE(ligne_de("  0 joystick X").find("[·"), std::string::npos);
  EXPECT_NE(ligne_de("  2 joystick Z").find("absent on this joystick"), std::string::npos);
  EXPECT_NE(ligne_de("  6 joystick ?").find("absent on this joystick"), std::string::npos);
  EXPECT_NE(ligne_de("  bouton 3").find("PRESSED         bouton 8    absent"), std::string::npos);
  e.p = {false, 167};  // no answer: no reading, present or not
  t = moniteur::instantane(moniteur::contexte_vue{s, e});
  // Axis 0 exists on the device, yet with no answer its old 128.5 must not be shown as a reading.
  EXPECT_NE(ligne_de("  0 joystick X").find("no reading"), std::string::npos);
  EXPECT_NE(ligne_de("JOYSTICK 1 DOES NOT ANSWER (joyGetPosEx error 167, unplugged)"), "");
}

// Reads a log of this text through a file, as --plot does.
std::optional<std::string> lire_fixture(const char* texte, trace& t) {
  char dossier[MAX_PATH], chemin[MAX_PATH];
  GetTempPathA(MAX_PATH, dossier);
  // With 0 as the number, Windows picks a free name and creates the file, which fopen then
  // overwrites.
  GetTempFileNameA(dossier, "gp", 0, chemin);
  // Binary mode keeps the line ends as given; text mode would turn \r\n into \r\r\n.
  std::FILE* f = std::fopen(chemin, "wb");
  std::fputs(texte, f);
  std::fclose(f);
  auto erreur = lire_trace(chemin, t);
  DeleteFileA(chemin);
  return erreur;
}

TEST(LireTrace, QuotedNamesDecimalCommasAndMalformedRowsLeftOut) {
  trace t;
  const auto erreur = lire_fixture(
      "time;timestamp;\"a;b\";c (deg);d\r\n0,5;T;1,5;;0\r\n1,0;T;2,5;9;1\r\nbroken\r\n2,0;T;+Inf;;1\r\n", t);
  // The streamed part is evaluated only on failure, so *erreur is never read when there is no
  // error.
  ASSERT_FALSE(erreur) << *erreur;
  // Of the four rows after the header only "broken" is left out. The row with +Inf counts, and its
  // time sets t1.
  EXPECT_EQ(t.rangs, 3);
  EXPECT_EQ(t.ignores, 1);
  EXPECT_EQ(t.t0, 0.5);
  EXPECT_EQ(t.t1, 2.0);
  ASSERT_EQ(t.series.size(), 2u);  // the timestamp and the degrees are no channels
  EXPECT_EQ(t.series[0].nom, "a;b");
  EXPECT_EQ(t.series[0].min, 1.5);
  EXPECT_EQ(t.series[0].max, 2.5);  // +Inf is no value to draw
  EXPECT_EQ(t.series[1].max, 1);
  const std::string image = svg(t);
  EXPECT_NE(image.find("data-channel=\"a;b\""), std::string::npos);
}

TEST(LireTrace, AppendedRunsFollowEachOtherByTheirTimestamps) {
  trace t;
  const auto erreur = lire_fixture(
      "time,timestamp,x\r\n"
      "0.000000,2024-01-01T00:00:00.000+00:00,1\r\n1.500000,2024-01-01T00:00:01.500+00:00,2\r\n"
      "0.000000,2024-01-01T01:00:10.000+01:00,3\r\n1.000000,2024-01-01T01:00:11.000+01:00,4\r\n",
      t);
  ASSERT_FALSE(erreur) << *erreur;
  EXPECT_EQ(t.t0, 0);
  // 01:00:10+01:00 is 00:00:10 UTC, so the second run's rows move by 10 s and its last one, at
  // 1.0, lands on 11.
  EXPECT_EQ(t.t1, 11);  // the second run began 10 s after the first
  ASSERT_EQ(t.series.size(), 1u);
  EXPECT_TRUE(t.series[0].pleine.back());
  EXPECT_EQ(t.series[0].dernier.back(), 4);
}

}  // namespace
