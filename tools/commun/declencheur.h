#pragma once
// When a run records: from the sample at which its start condition holds (the
// first sample when it has none), with the samples of the seconds before it,
// up to the sample at which its stop condition holds or until its duration
// runs out. Plain logic on samples: the engine feeds it each sample of the
// run's rate, and it says which rows to write.
#include <optional>
#include <vector>

#include "anneau.h"
#include "condition.h"
#include "echantillon.h"

namespace commun {

inline constexpr double pretrigger_max = 60;  // seconds

struct reglages_run {
  double frequence = 10;         // samples per second
  std::optional<double> duree;   // seconds from the start sample
  std::optional<condition> debut, fin;
  double avant = 0;  // seconds of samples kept from before the start, 0 for none
};

enum class phase_run { attente, enregistrement, finie };

// A row to write: the sample, its deadline, and the sample times missed just before it.
struct rang_run {
  echantillon e;
  double echeance = 0;
  long long manques = 0;
};

struct declencheur {
  reglages_run r;
  phase_run phase = phase_run::attente;
  anneau<rang_run> precedents;  // while waiting, for the pretrigger
  double echeance_debut = 0;    // the start sample's deadline
  long long gardes_avant = 0;   // pretrigger rows written
};

declencheur armer(const reglages_run& r);

// One sample at its deadline, with the sample times missed just before it.
// The rows to write are added to rangs, oldest first; true when this sample
// ended the run (its stop condition held: it is the last row).
bool etape(declencheur& d, const echantillon& e, double echeance, long long manques, std::vector<rang_run>& rangs);

// Whether the run's duration is over by this deadline: the sample due then is
// not part of it.
bool duree_ecoulee(const declencheur& d, double echeance);

}  // namespace commun
