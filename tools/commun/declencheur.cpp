#include "declencheur.h"

#include <cmath>

namespace commun {

declencheur armer(const reglages_run& r) {
  declencheur d;
  d.r = r;
  if (r.avant > 0 && r.debut) {
    // As many samples as the pretrigger spans at the run's rate; missed
    // sample times make the ring reach further back, and are left out below.
    const auto n = static_cast<std::size_t>(std::floor(r.avant * r.frequence + 1e-9));
    d.precedents = anneau<rang_run>(std::max<std::size_t>(n, 1));
  }
  return d;
}

bool etape(declencheur& d, const echantillon& e, double echeance, long long manques, std::vector<rang_run>& rangs) {
  if (d.phase == phase_run::finie) return false;
  if (d.phase == phase_run::attente) {
    if (d.r.debut && !tient(*d.r.debut, e)) {
      d.precedents.pousser({e, echeance, manques});
      return false;
    }
    d.phase = phase_run::enregistrement;
    d.echeance_debut = echeance;
    // The first row written opens the file's span: what was missed before it is not part of the run.
    bool premier = true;
    for (std::size_t i = 0; i < d.precedents.taille(); ++i) {
      const rang_run& p = d.precedents[i];
      if (p.echeance < echeance - d.r.avant - 1e-9) continue;
      rangs.push_back(p);
      if (premier) rangs.back().manques = 0;
      premier = false;
      ++d.gardes_avant;
    }
    d.precedents = anneau<rang_run>();
    rangs.push_back({e, echeance, premier ? 0 : manques});
    return false;
  }
  rangs.push_back({e, echeance, manques});
  if (d.r.fin && tient(*d.r.fin, e)) {
    d.phase = phase_run::finie;
    return true;
  }
  return false;
}

bool duree_ecoulee(const declencheur& d, double echeance) {
  // A hair of tolerance: rate x duration rows, never one more by rounding.
  return d.phase == phase_run::enregistrement && d.r.duree &&
         echeance - d.echeance_debut >= *d.r.duree - 1e-9;
}

}  // namespace commun
