#pragma once
// One sample of every channel with what a front end shows of it, decided once
// for both front ends: whether each input has a reading, the hat's direction,
// the outputs' devices, and whether the joystick is simulated.
#include "manette.h"
#include "releve.h"
#include "services.h"

namespace commun {

// An input read; no reading (no joystick answers); absent on this joystick.
enum class etat_lecture : unsigned char { lue, muette, absente };

// The hat's direction, from its reading.
struct chapeau {
  enum class genre : unsigned char { centre, direction, hors_plage } g = genre::centre;
  double degres = 0;  // genre::direction: 0 forward, clockwise
  int octant = 0;     // the nearest of the eight directions, 0 for N, 1 for NE ...
  bool operator==(const chapeau&) const = default;
};

// What changed with joystick 1 at a sample.
enum class changement { aucun, absente, revenue, vers_simulation, vers_reelle };

struct echantillon {
  double t = 0;  // seconds since the session started
  releve r{};
  etat_lecture ea[nombre_ea] = {}, eb[nombre_eb] = {};
  chapeau h;  // meaningful when ea[canal_chapeau] is lue
  appareils a;
  bool simulee = false;
  presence p;                          // the joystick the DLL reads, simulated or real
  presence reelle;                     // the real joystick 1, as last asked
  intercept::position_manette servie;  // what the simulation served, when simulated
  changement c = changement::aucun;
};

// The hat's direction from the library's reading.
chapeau chapeau_de(double ead);
// Whether the channel has a reading: an input, or the hat in a direction.
inline bool lue(const echantillon& e, int canal_ea) { return e.ea[canal_ea] == etat_lecture::lue; }
inline bool direction(const echantillon& e) {
  return lue(e, canal_chapeau) && e.h.g == chapeau::genre::direction;
}

// Fills the states from the readings, the joystick's answer and what it has.
void decider(echantillon& e, const capacites& caps);

}  // namespace commun
