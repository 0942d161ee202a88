// A log read back for its picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "trace_svg.h"

namespace {

using namespace commun;

// Reads a log of this text through a file, as --plot does.
std::optional<std::string> lire_fixture(const char* texte, trace& t) {
  char dossier[MAX_PATH], chemin[MAX_PATH];
  GetTempPathA(MAX_PATH, dossier);
  GetTempFileNameA(dossier, "gp", 0, chemin);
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
  ASSERT_FALSE(erreur) << *erreur;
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
  EXPECT_EQ(t.t1, 11);  // the second run began 10 s after the first
  ASSERT_EQ(t.series.size(), 1u);
  EXPECT_TRUE(t.series[0].pleine.back());
  EXPECT_EQ(t.series[0].dernier.back(), 4);
}

}  // namespace
