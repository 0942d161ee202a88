/*
 * Keeps a bounded queue of samples for drawing, and running extremes that outlive the points
 * dropped from it.
 */
#include "historique.h"

#include <algorithm>

namespace commun {

void ajouter(historique& h, const echantillon& e) {
  point p{e.t, {}, e.p.repond};
  std::copy(std::begin(e.r.ead), std::end(e.r.ead), p.ead);
  h.points.push_back(p);
  while (h.points.size() > h.capacite) h.points.pop_front();
  if (!e.p.repond) return;
  for (int c = 0; c < nombre_ea; ++c) {
    const double v = e.r.ead[c];
    if (c == canal_chapeau && chapeau_centre(v)) continue;  // a centred hat is no direction
    // Until a channel is marked as seen, its first reading replaces both bounds, so a reset needs
    // to clear only the flags.
    h.min[c] = h.vus[c] ? std::min(h.min[c], v) : v;
    h.max[c] = h.vus[c] ? std::max(h.max[c], v) : v;
    h.vus[c] = true;
  }
}

void remettre_extremes(historique& h) { std::fill(std::begin(h.vus), std::end(h.vus), false); }

}  // namespace commun
