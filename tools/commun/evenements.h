#pragma once
// Changes between samples, one text each, as event tools print them:
// "bouton 3 pressed", "joystick X 128.00 -> 140.25". An analog input is
// reported once it has moved by the threshold from the value last reported;
// the hat at every change of direction. Inputs without a reading change nothing.
#include <string>
#include <vector>

#include "echantillon.h"

namespace commun {

struct suivi_evenements {
  bool amorce = false;  // a first sample is known
  double ead[nombre_ea] = {};
  std::int32_t eb[nombre_eb] = {};
};

// The changes from the last sample followed to e; the first sample followed
// only sets where changes count from.
std::vector<std::string> evenements(suivi_evenements& s, const noms& n, const echantillon& e, double seuil);

}  // namespace commun
