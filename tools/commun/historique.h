#pragma once
// The analog inputs over the last seconds, for a front end's charts: the
// engine's points, kept as long as a chart shows them.
#include <deque>
#include <vector>

#include "moteur.h"

namespace commun {

struct historique {
  double duree = 60;  // seconds kept, the oldest dropped first
  std::deque<point> points;
};

void ajouter(historique& h, const std::vector<point>& nouveaux);

// Where a point's reading lies on a chart's 0 to 256: an analog input's own
// reading, the hat's degrees with 360 at the top.
double sur_le_graphique(const point& p, int canal);

}  // namespace commun
