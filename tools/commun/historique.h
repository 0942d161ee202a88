#pragma once
// The analog inputs over the last seconds, for the charts, and the lowest and
// highest reading of each since the start (or the last reset). Readings taken
// while joystick 1 does not answer are kept for the charts but mark no extreme.
#include <cstddef>
#include <deque>

#include "acquisition.h"

namespace commun {

struct point {
  double t;
  double ead[nombre_ea];
  bool repond;
};

struct historique {
  std::size_t capacite = 1200;  // points kept, the oldest dropped first
  std::deque<point> points;
  bool vus[nombre_ea] = {};
  double min[nombre_ea] = {}, max[nombre_ea] = {};
};

void ajouter(historique& h, const echantillon& e);
void remettre_extremes(historique& h);

}  // namespace commun
