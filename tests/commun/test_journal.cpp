// The CSV log: its rows, and a file opened new or appended to: the header
// compared without its line end or byte-order mark, the line ends kept, the
// first and last rows read for a time column that never goes back.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "horodatage.h"
#include "journal_csv.h"

namespace {

using namespace commun;
using namespace essai_commun;

TEST(LigneCsv, SemicolonsWithDecimalCommasAndAnEmptyCentredHat) {
  echantillon e = exemple();
  // Only the separator is given; the decimal mark goes with it, a comma beside ';' and a point
  // beside ',', so that a decimal never splits a field.
  const format_csv point_virgule{';'}, virgule{','};
  EXPECT_EQ(ligne_csv(e, 1.25, "T", point_virgule),
            "1,250000;T;128,5;128,5;128,5;128,5;128,5;128,5;255,99609375;;0;0;0;1;0;0;0;0;0;0;2,5;1;0;0;0\r\n");
  // The hat's direction, in hundredths of a degree, is held divided by 256: 9000 / 256 = 35.15625,
  // which the row must also show as 90 degrees. The sample is edited by hand, so decider runs
  // again before each new row.
  e.r.ead[canal_chapeau] = 9000 / 256.0;
  decider(e, {});
  // 84 is the exact length of the expected text, so the last columns and the line end are not
  // compared here.
  EXPECT_EQ(ligne_csv(e, 1.25, "T", virgule).substr(0, 84),
            "1.250000,T,128.5,128.5,128.5,128.5,128.5,128.5,35.15625,90,0,0,0,1,0,0,0,0,0,0,2.5,1");
  e.p.repond = false;  // no reading: no direction either
  decider(e, {});
  EXPECT_NE(ligne_csv(e, 1.25, "T", virgule).find(",35.15625,,"), std::string::npos);
  // A field is quoted only when it needs it for the separator in use: "a;b" stays bare between
  // commas. Quotes inside a field are doubled.
  EXPECT_EQ(champ_csv("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(champ_csv("a;b", ','), "a;b");
  EXPECT_EQ(champ_csv("say \"hi\"", ','), "\"say \"\"hi\"\"\"");
}

// Neither row carries a line end, so that each case can add its own. They lie 2.5 s apart in both
// columns.
const std::string rang_a = "0.000000,2024-01-01T00:00:00.000+00:00";
const std::string rang_b = "2.500000,2024-01-01T00:00:02.500+00:00";

std::string entete(const char* fin) {
  format_csv f;
  f.fin_ligne = fin;
  return entete_csv(noms_bibliotheque(), f);
}

TEST(OuvrirJournal, AppendsToTheSameColumnsWhateverTheirLineEndsOrMark) {
  const dossier d;
  const struct {
    const char* nom;
    std::string contenu;
    const char* fin_ligne;  // what the appended rows end with
    long long rangs;
  } cas[] = {
      {"CR LF", entete("\r\n") + rang_a + "\r\n" + rang_b + "\r\n", "\r\n", 2},
      {"LF only", entete("\n") + rang_a + "\n" + rang_b + "\n", "\n", 2},
      {"after a byte-order mark", bom_utf8 + entete("\r\n") + rang_a + "\r\n" + rang_b + "\r\n", "\r\n", 2},
      {"a header alone", entete("\r\n"), "\r\n", 0},
  };
  for (const auto& c : cas) {
    const std::string chemin = d.fichier(std::string(c.nom) + ".csv", c.contenu);
    journal j;
    // The default format ends its lines with CR LF, yet the LF case must leave "\n" in j.f: when
    // appending, the file's own line end wins over the one asked for.
    const auto e = ouvrir_journal(j, chemin, mode_ouverture::ajout, noms_bibliotheque(), format_csv{});
    ASSERT_FALSE(e) << c.nom << ": " << texte_echec(*e);
    EXPECT_STREQ(j.f.fin_ligne, c.fin_ligne) << c.nom;
    EXPECT_EQ(j.rangs_avant, c.rangs) << c.nom;
    EXPECT_EQ(j.premier_utc.has_value(), c.rangs > 0) << c.nom;
    if (c.rangs > 0) {
      double utc = 0;
      ASSERT_TRUE(lire_iso8601("2024-01-01T00:00:00.000+00:00", utc));
      EXPECT_EQ(*j.premier_utc, utc) << c.nom;
      EXPECT_EQ(j.dernier_temps, 2.5) << c.nom;
    }
    ASSERT_FALSE(ecrire_rangs(j, "x" + std::string(c.fin_ligne)));
    // Closed before the file is read back, so that the comparison sees the appended row. It covers
    // the whole file: no second header, and the mark still in place.
    fermer_journal(j);
    EXPECT_EQ(lire(chemin), c.contenu + "x" + c.fin_ligne) << c.nom;
  }
}

TEST(OuvrirJournal, RefusesWhatItCannotAddTo) {
  const dossier d;
  CreateDirectoryA(d.nom("dossier.csv").c_str(), nullptr);
  const struct {
    const char* nom;
    std::string fichier;  // empty: the folder
    mode_ouverture mode;
    int genre;
  } cas[] = {
      {"exists", "existe.csv", mode_ouverture::nouveau, echec_journal::existe},
      {"other columns", "autres.csv", mode_ouverture::ajout, echec_journal::entete_differente},
      {"last row cut", "coupe.csv", mode_ouverture::ajout, echec_journal::fin_coupee},
      {"a folder", "", mode_ouverture::remplacement, echec_journal::dossier},
  };
  d.fichier("existe.csv", entete("\r\n"));
  d.fichier("autres.csv", "time,timestamp,x\r\n");
  // Ten characters leave "0.000000,2" with no line end; a row appended there would run into it.
  d.fichier("coupe.csv", entete("\r\n") + rang_a.substr(0, 10));
  for (const auto& c : cas) {
    journal j;
    const std::string chemin = c.fichier.empty() ? d.nom("dossier.csv") : d.nom(c.fichier);
    // Read before the attempt, since a refusal must leave the file as it was, even in the modes
    // that would write to it.
    const std::string avant = lire(chemin);
    const auto e = ouvrir_journal(j, chemin, c.mode, noms_bibliotheque(), format_csv{});
    ASSERT_TRUE(e) << c.nom;
    EXPECT_EQ(e->genre, c.genre) << c.nom << ": " << texte_echec(*e);
    EXPECT_EQ(lire(chemin), avant) << c.nom << ": the file changed";
  }
}

TEST(OuvrirJournal, ANewLogStartsWithTheMarkWhenAsked) {
  const dossier d;
  journal j;
  format_csv f;
  f.bom = true;
  ASSERT_FALSE(ouvrir_journal(j, d.nom("bom.csv"), mode_ouverture::nouveau, noms_bibliotheque(), f));
  fermer_journal(j);
  // The mark and the header are written on opening, before there is any row.
  EXPECT_EQ(lire(d.nom("bom.csv")), bom_utf8 + entete("\r\n"));
}

}  // namespace
