// How the simulated joystick moves: smooth curves over each axis's range, the
// hat through its directions, the buttons in turn. A function of time only, so
// that a frozen time always serves the same position.
#include <cmath>
#include <numbers>

#include "simulation.h"

namespace simulation {
namespace {

// A sine between 0 and 65535 at phase decalage of its period.
DWORD onde(double t, double periode, double decalage) {
  const double x = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (t / periode + decalage));
  return static_cast<DWORD>(std::lround(x * 65535));
}

DWORD triangle(double t, double periode) {
  const double p = std::fmod(t / periode, 1.0);
  return static_cast<DWORD>(std::lround((p < 0.5 ? 2 * p : 2 - 2 * p) * 65535));
}

DWORD dent_de_scie(double t, double periode) {
  return static_cast<DWORD>(std::lround(std::fmod(t / periode, 1.0) * 65535));
}

}  // namespace

intercept::position_manette a_l_instant(double t) {
  intercept::position_manette m{};
  m.x = onde(t, 4.0, 0.0);  // X and Y draw a circle
  m.y = onde(t, 4.0, 0.25);
  m.z = triangle(t, 8.0);
  m.r = onde(t, 6.0, 0.5);
  m.u = onde(t, 9.0, 0.1);
  m.v = dent_de_scie(t, 5.0);
  // The hat: north, north-east ... north-west, then centred, half a second each.
  const long pas_pov = static_cast<long>(std::floor(t / 0.5)) % 9;
  m.pov = pas_pov == 8 ? 65535 : static_cast<DWORD>(pas_pov * 4500);
  // The buttons one after another, 0.3 s each, then a pause of two steps.
  const long pas_bouton = static_cast<long>(std::floor(t / 0.3)) % 12;
  m.boutons = pas_bouton < 10 ? 1u << pas_bouton : 0;
  return m;
}

}  // namespace simulation
