// When a run records: its start, the samples kept from before it, its stop
// and its duration, fed sample by sample as the engine feeds it.
#include <gtest/gtest.h>

#include "declencheur.h"
#include "fixtures.h"

namespace {

using namespace commun;
using namespace essai_commun;

// A run at 10 Hz, its conditions and durations set by each test.
reglages_run a_10_hz() {
  reglages_run r;
  r.frequence = 10;
  return r;
}

condition cond(const char* texte) { return *resoudre(*lire_condition(texte).c, noms_bibliotheque()).c; }

// The k-th sample of a run at 10 Hz, button 3 pressed from sample `appui` on.
echantillon au_pas(int k, int appui) {
  echantillon e = exemple();
  e.t = k / 10.0;
  e.r.eb[3] = k >= appui ? 1 : 0;
  e.r.rsb[1] = k;  // tells the samples apart
  return e;
}

// Feeds samples 0 to n-1 (at 10 Hz, one missed before each sample listed in
// manques); gives the rows and the sample at which the run ended, if it did.
struct deroulement {
  std::vector<rang_run> rangs;
  int fin = -1;
};
deroulement derouler(declencheur& d, int n, int appui, std::vector<int> manques = {}) {
  deroulement r;
  for (int k = 0; k < n; ++k) {
    const bool manque = std::find(manques.begin(), manques.end(), k) != manques.end();
    if (etape(d, au_pas(k, appui), k / 10.0, manque ? 1 : 0, r.rangs)) {
      r.fin = k;
      break;
    }
  }
  return r;
}

std::vector<int> pas(const deroulement& r) {
  std::vector<int> v;
  for (const rang_run& x : r.rangs) v.push_back(x.e.r.rsb[1]);
  return v;
}

TEST(Declencheur, WithoutConditionsEverySampleIsARow) {
  declencheur d = armer(a_10_hz());
  const deroulement r = derouler(d, 4, 99);
  EXPECT_EQ(pas(r), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(d.phase, phase_run::enregistrement);
  EXPECT_EQ(d.echeance_debut, 0);
}

TEST(Declencheur, AConditionThatHoldsAtLaunchStartsAtOnce) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.avant = 1;
  declencheur d = armer(r);
  const deroulement x = derouler(d, 3, 0);
  EXPECT_EQ(pas(x), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(d.gardes_avant, 0);
}

TEST(Declencheur, ThePretriggerKeepsTheLastSecondsAcrossItsRingsWrap) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.avant = 0.5;  // five samples at 10 Hz
  declencheur d = armer(r);
  const deroulement x = derouler(d, 16, 12);  // the ring wrapped twice before the press
  EXPECT_EQ(pas(x), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(d.gardes_avant, 5);
  EXPECT_DOUBLE_EQ(d.echeance_debut, 1.2);
  EXPECT_EQ(x.rangs.front().manques, 0);
}

TEST(Declencheur, ThePretriggerHoldsNoMoreThanWasSampled) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.avant = 60;
  declencheur d = armer(r);
  EXPECT_EQ(pas(derouler(d, 4, 2)), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(d.gardes_avant, 2);
}

TEST(Declencheur, MissedSampleTimesLeaveNoOlderSampleInThePretrigger) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.avant = 0.3;
  declencheur d = armer(r);
  // Samples at 0.0 ... 1.0, the press at 1.0; 0.8 is dropped as if missed.
  std::vector<rang_run> rangs;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) etape(d, au_pas(k, 10), k / 10.0, k == 9 ? 1 : 0, rangs);
  std::vector<int> vus;
  for (const rang_run& x : rangs) vus.push_back(x.e.r.rsb[1]);
  EXPECT_EQ(vus, (std::vector<int>{7, 9, 10}));  // 0.7 is within 0.3 s of 1.0, 0.6 is not
  EXPECT_EQ(rangs[0].manques, 0);
  EXPECT_EQ(rangs[1].manques, 1);
}

TEST(Declencheur, TheStopConditionHoldsOnlyAfterTheStartAndEndsOnItsRow) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.fin = cond("bouton 3 = 1");  // holds at the start sample too: not tested there
  declencheur d = armer(r);
  const deroulement x = derouler(d, 10, 2);
  EXPECT_EQ(x.fin, 3);
  EXPECT_EQ(pas(x), (std::vector<int>{2, 3}));
  EXPECT_EQ(d.phase, phase_run::finie);
  std::vector<rang_run> apres;
  EXPECT_FALSE(etape(d, au_pas(4, 2), 0.4, 0, apres));
  EXPECT_TRUE(apres.empty());
}

TEST(Declencheur, TheDurationCountsFromTheStartSample) {
  reglages_run r = a_10_hz();
  r.debut = cond("bouton 3 = 1");
  r.duree = 0.5;
  r.avant = 0.2;
  declencheur d = armer(r);
  derouler(d, 4, 3);
  EXPECT_FALSE(duree_ecoulee(d, 0.7));
  EXPECT_FALSE(duree_ecoulee(d, 0.79));
  EXPECT_TRUE(duree_ecoulee(d, 0.8));  // five rows from 0.3: 0.3 to 0.7
  declencheur attente = armer(r);
  EXPECT_FALSE(duree_ecoulee(attente, 100));  // not started: no duration yet
}

}  // namespace
