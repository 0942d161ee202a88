#pragma once
// The words both front ends use for what a sample shows, in one place: the
// hat's direction, the outputs' devices, why an input has no reading, the
// simulation's banner and what changed with the joystick.
#include <optional>
#include <string>

#include "echantillon.h"

namespace commun {

// "N", "NE" ... "NW"; "centred"; "out of range".
std::string nom_direction(const chapeau& h);
// "centred", "45.00 deg (NE)", "out of range".
std::string texte_chapeau(const chapeau& h);
// "indicator on", "indicator off", "tray open", "tray closed"; empty where the device cannot be asked.
std::string texte_appareil(int canal_sb, etat_appareil a);
// "no reading", "absent on this joystick"; empty for an input read.
std::string texte_sans_lecture(etat_lecture l);

// "SIMULATED JOYSTICK[, frozen at t = 2.5 s]: keyboard and CD tray calls are shown here, not carried out."
std::string banniere(std::optional<double> instant);
// Why the simulation stands in when no option asked for it.
std::string raison_simulation(const presence& reelle);
// "JOYSTICK 1 DOES NOT ANSWER", or "THE SIMULATED JOYSTICK 1 DOES NOT ANSWER".
std::string titre_sans_reponse(bool simulee);
// The same with its cause: "JOYSTICK 1 DOES NOT ANSWER (joyGetPosEx error 165,
// no such joystick): the readings are what a host sees without one".
std::string sans_reponse(const presence& p, bool simulee);
// What a front end says when joystick 1 changed; empty for changement::aucun.
std::string annonce(changement c, const capacites& caps, const presence& p);

}  // namespace commun
