/*
 * Holds the one set of variables behind the simulated joystick, keyboard and tray, with the
 * functions that set or report them. Nothing here locks, so callers must stay on one thread.
 */
#include <windows.h>
#include <mmsystem.h>

#include "simulation.h"
#include "simulation_etat.h"
#include "verrous.h"

namespace simulation {

namespace etat_interne {

intercept::position_manette position{};
bool presente = true;
BYTE table_clavier[256] = {};
bool tiroir = false;

}  // namespace etat_interne

using namespace etat_interne;

// Only the flag changes: the position last served is kept and reported again after replugging.
void brancher(bool b) { presente = b; }
bool branchee() { return presente; }
commun::presence presence() { return {presente, presente ? 0u : static_cast<unsigned>(JOYERR_UNPLUGGED)}; }

commun::capacites capacites() {
  commun::capacites c;
  c.connues = true;
  c.nom = "simulated joystick";
  c.axes = 6;
  c.boutons = 10;
  for (bool& p : c.presents) p = true;
  return c;
}

void servir(const intercept::position_manette& p) { position = p; }
const intercept::position_manette& servie() { return position; }

commun::appareils etat() {
  commun::appareils a;
  // Bit 0 of a key's byte is its toggle state, as in the Windows keyboard table.
  for (int i = 0; i < commun::nombre_verrous; ++i)
    a.sorties[i] = commun::etat_de((table_clavier[commun::verrous[i].vk] & 1) != 0);
  a.sorties[3] = commun::etat_de(tiroir);
  return a;
}

}  // namespace simulation
