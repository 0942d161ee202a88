/*
 * Keeps a sliding window of points, aged against the newest point rather than a clock, and scales
 * readings for charts.
 */
#include "historique.h"

#include "echantillon.h"

namespace commun {

void ajouter(historique& h, const std::vector<point>& nouveaux) {
  for (const point& p : nouveaux) h.points.push_back(p);
  if (h.points.empty()) return;
  const double limite = h.points.back().t - h.duree;
  while (!h.points.empty() && h.points.front().t < limite) h.points.pop_front();
}

double sur_le_graphique(const point& p, int canal) {
  // A hat at 90 degrees lands at 64.
  return canal == canal_chapeau ? chapeau_de(p.ead[canal]).degres / 360 * 256 : p.ead[canal];
}

}  // namespace commun
