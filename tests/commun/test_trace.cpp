// A log read back for its picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "colonnes.h"
#include "fixtures.h"
#include "journal_csv.h"
#include "texte.h"
#include "trace_svg.h"

namespace {

using namespace commun;

// Reads a log of this text through a file, as --plot does.
std::optional<std::string> lire_fixture(const std::string& texte, trace& t) {
  essai_commun::dossier d;
  return lire_trace(d.fichier("log.csv", texte), t);
}

// The d attribute of a channel's path.
std::string chemin(const std::string& image, const std::string& canal) {
  const std::size_t i = image.find("data-channel=\"" + canal + "\" d=\"");
  if (i == std::string::npos) return "(no path)";
  const std::size_t debut = image.find(" d=\"", i) + 4;
  return image.substr(debut, image.find('"', debut) - debut);
}

// The pieces of a path: each starts with M.
long long morceaux(const std::string& d) { return std::count(d.begin(), d.end(), 'M'); }

// The points a path passes through, in its order, in tenths of a pixel.
std::vector<std::pair<long, long>> points(const std::string& d) {
  std::vector<std::pair<long, long>> p;
  const std::regex commande("([MLHVh])([-0-9.]+)(?:,([-0-9.]+))?");
  for (auto i = std::sregex_iterator(d.begin(), d.end(), commande); i != std::sregex_iterator(); ++i) {
    const char c = (*i)[1].str()[0];
    const long a = std::lround(std::strtod((*i)[2].str().c_str(), nullptr) * 10);
    if (c == 'M' || c == 'L') p.emplace_back(a, std::lround(std::strtod((*i)[3].str().c_str(), nullptr) * 10));
    if (c == 'H') p.emplace_back(a, p.back().second);
    if (c == 'V') p.emplace_back(p.back().first, a);
    if (c == 'h') p.emplace_back(p.back().first + a, p.back().second);
  }
  return p;
}

// The rows of a log of one channel x, at these times, with these cells.
std::string journal_x(const std::vector<std::pair<double, std::string>>& rangs) {
  std::string t = "time,x\r\n";
  for (const auto& [temps, x] : rangs) t += format("%.6f", temps) + "," + x + "\r\n";
  return t;
}

TEST(LireTrace, QuotedNamesDecimalCommasAndMalformedRowsLeftOut) {
  trace t;
  const auto erreur = lire_fixture(
      "time;timestamp;\"a;b\";c (deg);d\r\n0,5;T;1,5;;0\r\n1,0;T;2,5;9;1\r\nbroken\r\n2,0;T;+Inf;;1\r\n", t);
  ASSERT_FALSE(erreur) << *erreur;
  EXPECT_EQ(t.rangs, 3);
  EXPECT_EQ(t.ignores, 1);
  EXPECT_EQ(t.t0, 0.5);
  EXPECT_EQ(t.t1, 2.0);
  ASSERT_EQ(t.series.size(), 3u);  // the timestamp is no channel
  EXPECT_EQ(t.series[0].nom, "a;b");
  EXPECT_EQ(t.series[0].min, 1.5);
  EXPECT_EQ(t.series[0].max, 2.5);  // +Inf is no value to draw
  EXPECT_EQ(t.series[0].illisibles, 1);
  EXPECT_EQ(t.series[1].g, genre_serie::degres);  // degrees without the hat's own column
  EXPECT_EQ(t.series[1].illisibles, 0);           // empty degrees: the hat centred
  EXPECT_EQ(t.series[2].max, 1);
  EXPECT_EQ(t.illisibles, 1);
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
  EXPECT_EQ(t.t1, 11);  // the second run began 10 s after the first
  ASSERT_EQ(t.series.size(), 1u);
  EXPECT_TRUE(t.series[0].pleine.back());
  EXPECT_EQ(t.series[0].dernier.back(), 4);
}

// A whole log of this tool: the analog inputs on 0-256, the hat in degrees in
// place of its library value, the other channels on their values' range.
TEST(LireTrace, AWholeLogDrawsTheAnalogInputsOnTheirRangeAndTheHatInDegrees) {
  const noms n = essai_commun::noms_bibliotheque();
  const std::vector<std::string> e = entetes(n);
  std::string texte;
  for (std::size_t i = 0; i < e.size(); ++i) texte += (i ? "," : "") + champ_csv(e[i], ',');
  texte += "\r\n";
  // Rows: time, timestamp, X..V at 100 + k, the hat's value, its degrees, the rest 0.
  const char* degres[] = {"0", "90", "", "", "270"};
  for (int k = 0; k < 5; ++k) {
    texte += format("%d.000000,T", k);
    for (const colonne& c : colonnes_canaux()) {
      texte += ",";
      if (c.g == genre_colonne::entree_analogique)
        texte += c.canal == canal_chapeau ? "255.99609375" : std::to_string(100 + k);
      else if (c.g == genre_colonne::chapeau_degres)
        texte += degres[k];
      else
        texte += "0";
    }
    texte += "\r\n";
  }
  trace t;
  const auto erreur = lire_fixture(texte, t);
  ASSERT_FALSE(erreur) << *erreur;
  ASSERT_EQ(t.series.size(), e.size() - 3);  // less the time, the timestamp and the hat's library value
  const std::string hat = n.ea[canal_chapeau];
  for (const serie& s : t.series) {
    EXPECT_NE(s.nom, hat);
    const genre_serie attendu = s.nom == hat + " (deg)"                            ? genre_serie::degres
                                : s.nom.rfind("joystick ", 0) == 0 && s.nom != hat ? genre_serie::entree_analogique
                                                                                   : genre_serie::autre;
    EXPECT_EQ(s.g, attendu) << s.nom;
  }
  EXPECT_EQ(t.illisibles, 0);  // a centred hat is no unreadable cell
  const std::string image = svg(t), ajuste = svg(t, true);
  // X from 100 to 104 sits low in its panel on 0-256, and fills it when fitted.
  auto etendue_y = [](const std::string& d) {
    const auto p = points(d);
    auto [a, b] = std::minmax_element(p.begin(), p.end(), [](auto u, auto v) { return u.second < v.second; });
    return b->second - a->second;
  };
  EXPECT_LT(etendue_y(chemin(image, "joystick X")), 10);  // 4/256 of 44 pixels: under one pixel
  EXPECT_EQ(etendue_y(chemin(ajuste, "joystick X")), 440);
  // The hat: 0 then 90, a gap while centred, then 270; 90 is a quarter of the way up on 0-360.
  const std::string h = chemin(image, hat + " (deg)");
  EXPECT_EQ(morceaux(h), 2) << h;
  const auto p = points(h);
  ASSERT_FALSE(p.empty());
  const long y0 = p.front().second, y90 = p[2].second;
  EXPECT_EQ(y0 - y90, 110) << h;
  EXPECT_NE(image.find(">360</text>"), std::string::npos);
  EXPECT_NE(image.find(">256</text>"), std::string::npos);
}

// A gap in time breaks every line; the rhythm is each run's own, so that a
// slower run after a pause is not a series of gaps, and a missed sample or
// two is no gap.
TEST(LireTrace, GapsInTimeBreakTheLines) {
  std::vector<std::pair<double, std::string>> rangs;
  for (int k = 0; k <= 10; ++k) rangs.emplace_back(k * 0.1 + (k >= 5 ? 0.2 : 0), "1");  // two samples missed
  for (int k = 0; k < 40; ++k) rangs.emplace_back(100 + k * 0.001, "2");                // 1000 Hz after a pause
  for (int k = 0; k < 10; ++k) rangs.emplace_back(200 + k * 1.0, "3");                  // 1 Hz after another
  trace t;
  const auto erreur = lire_fixture(journal_x(rangs), t);
  ASSERT_FALSE(erreur) << *erreur;
  EXPECT_EQ(t.pauses, 2);
  const std::string d = chemin(svg(t), "x");
  EXPECT_EQ(morceaux(d), 3) << d;
  ASSERT_EQ(remarques(t).size(), 1u);
  EXPECT_EQ(remarques(t)[0], "the lines break at 2 gaps in time of more than 5 sample periods");
}

TEST(LireTrace, UnreadableCellsBreakTheLinesAndAreCounted) {
  trace t;
  const auto erreur =
      lire_fixture(journal_x({{0, "1"}, {1, "2"}, {2, ""}, {3, "3"}, {4, "abc"}, {5, "1e400"}, {6, "4"}, {7, "5"}}) +
                       "8.0\r\n9.0,1,2\r\n",
                   t);
  ASSERT_FALSE(erreur) << *erreur;
  EXPECT_EQ(t.illisibles, 3);
  EXPECT_EQ(t.ignores, 2);
  EXPECT_EQ(t.pauses, 0);
  // 1-2, a gap, 3 alone (a visible dash), a gap, 4-5.
  const std::string d = chemin(svg(t), "x");
  EXPECT_EQ(morceaux(d), 3) << d;
  EXPECT_NE(d.find("h3"), std::string::npos) << d;
  const std::vector<std::string> r = remarques(t);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0],
            "3 cells hold no number that can be drawn (empty, not a number or beyond the reals): the lines "
            "break there");
  EXPECT_EQ(r[1], "2 malformed rows left out");
  EXPECT_NE(svg(t).find("3 unreadable cells"), std::string::npos);
}

// Equal points one after the other, and points inside a straight stretch,
// draw nothing: a long log's paths hold none of them.
TEST(LireTrace, PathsHoldNoRepeatedOrStraightThroughPoints) {
  std::vector<std::pair<double, std::string>> rangs;
  for (int k = 0; k < 20000; ++k) rangs.emplace_back(k * 0.001, std::to_string((k / 700) % 3));
  trace t;
  ASSERT_FALSE(lire_fixture(journal_x(rangs), t));
  const std::string d = chemin(svg(t), "x");
  const auto p = points(d);
  ASSERT_GT(p.size(), 3u);
  for (std::size_t i = 1; i < p.size(); ++i) {
    EXPECT_NE(p[i], p[i - 1]) << "point " << i;
    if (i + 1 < p.size()) {
      const bool droite = (p[i - 1].second == p[i].second && p[i].second == p[i + 1].second) ||
                          (p[i - 1].first == p[i].first && p[i].first == p[i + 1].first);
      EXPECT_FALSE(droite) << "point " << i << " of " << d.substr(0, 200);
    }
  }
  EXPECT_LT(d.size(), 1000u);  // 28 steps
}

TEST(LireTrace, ARowAloneIsAVisiblePointInTheMiddle) {
  trace t;
  ASSERT_FALSE(lire_fixture(journal_x({{3.25, "7"}}), t));
  const std::string image = svg(t), d = chemin(image, "x");
  // A dash in the middle of the 720 columns after 200.
  EXPECT_TRUE(std::regex_match(d, std::regex("M559\\.0,[0-9.]+h3"))) << d;
  EXPECT_NE(image.find("1 row, at 3.25 s<"), std::string::npos);
}

TEST(LireTrace, SubtitleTimesAreRounded) {
  trace t;
  ASSERT_FALSE(lire_fixture(journal_x({{0, "1"}, {19.519002244140626, "2"}}), t));
  EXPECT_NE(svg(t).find("2 rows, 0 s to 19.519 s<"), std::string::npos);
}

// A BOM, quotes around every field (header included) and a header with bytes
// that are not UTF-8, each name and text made valid and escaped for XML.
TEST(LireTrace, SpreadsheetFormsAndDamagedHeadersRead) {
  trace t;
  const auto erreur = lire_fixture(std::string(bom_utf8) +
                                       "\"time\",\"timestamp\",\"Arr\xEAt D\xC3\xA9\x66il\",\"a<b&\x01\"\r\n"
                                       "\"0.5\",\"2024-01-01T00:00:00.000+00:00\",\"1\",\"2\"\r\n"
                                       "\"1.5\",\"2024-01-01T00:00:01.000+00:00\",\"3\",\"4\"\r\n",
                                   t);
  ASSERT_FALSE(erreur) << *erreur;
  EXPECT_EQ(t.rangs, 2);
  EXPECT_EQ(t.ignores, 0);
  ASSERT_EQ(t.series.size(), 2u);
  EXPECT_EQ(t.series[0].nom, "Arr\xEF\xBF\xBDt D\xC3\xA9\x66il");
  EXPECT_EQ(t.series[0].max, 3);
  EXPECT_EQ(t.remplacees, 1u);
  EXPECT_EQ(remarques(t).back(), "the header holds 1 byte sequence that is not UTF-8, shown as U+FFFD");
  const std::string image = svg(t);
  EXPECT_NE(image.find("data-channel=\"a&lt;b&amp;\xEF\xBF\xBD\""), std::string::npos);
  EXPECT_EQ(utf8_valide(image), image);
}

TEST(LireTrace, RefusalsNameTheirCause) {
  struct cas {
    const char* nom;
    std::string texte, message;
  } const table[] = {
      {"empty", "", "is empty"},
      {"a mark alone", bom_utf8, "is empty"},
      {"a blank first line", "\r\ntime,x\r\n0,1\r\n", "has no header: its first line is empty"},
      {"data first", "0.5,2024-01-01T00:00:00.000+00:00,1\r\n",
       "has no header: its first row is data, where a log's names its columns (time,timestamp,...)"},
      {"another file", "hello\r\n", "is not a gameport log: its first column is 'hello', where a log's is time"},
      {"control characters quoted safely", "\x1b[2Jx,y\r\n",
       "is not a gameport log: its first column is '?[2Jx', where a log's is time"},
      {"UTF-16", std::string("\xFF\xFEt\0i\0", 6), "is UTF-16 text; a log is UTF-8 (save it as CSV in UTF-8)"},
      {"time alone", "time\r\n0\r\n", "holds no channels: its header has no column after time"},
      {"a header alone", "time,x\r\n", "holds no rows to draw"},
      {"malformed rows only", "time,x\r\n1\r\nabc,2\r\n", "holds no rows to draw: 2 rows are malformed"},
  };
  for (const cas& c : table) {
    trace t;
    const auto erreur = lire_fixture(c.texte, t);
    ASSERT_TRUE(erreur) << c.nom;
    const std::string fin = erreur->substr(erreur->find("log.csv ") + 8);
    EXPECT_EQ(fin, c.message) << c.nom;
  }
}

}  // namespace
