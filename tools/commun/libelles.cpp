/*
 * Turns states into the English texts shown to the user: hat direction, output devices, inputs
 * without a reading, and the joystick's presence or simulation. The functions keep no state and
 * build on one another, so that a wording shared by two messages is written once.
 */
#include "libelles.h"

#include <cmath>

#include "nombres.h"
#include "texte.h"

namespace commun {

std::string nom_direction(const chapeau& h) {
  static constexpr const char* directions[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  switch (h.g) {
    case chapeau::genre::centre: return "centred";
    case chapeau::genre::hors_plage: return "out of range";
    // The mask keeps the index within the eight names whatever the octant holds.
    case chapeau::genre::direction: return directions[h.octant & 7];
  }
  return {};
}

std::string texte_chapeau(const chapeau& h) {
  if (h.g != chapeau::genre::direction) return nom_direction(h);
  const long centiemes = std::lround(h.degres * 100);  // the field itself: hundredths of a degree
  // Rounding recovers the whole hundredths that the division by 100 left as a double, and %02ld
  // keeps a leading zero: 5.07 degrees is 507, printed as 5.07. A hat at 225 gives "225.00 deg
  // (SW)".
  return format("%ld.%02ld deg (", centiemes / 100, centiemes % 100) + nom_direction(h) + ")";
}

std::string texte_appareil(int canal_sb, etat_appareil a) {
  // An unknown state gives an empty text rather than a guess at "off" or "closed".
  if (a == etat_appareil::inconnu) return {};
  const bool actif = a == etat_appareil::actif;
  // Output channel 3 is the tray; every other channel is worded as an indicator.
  if (canal_sb == 3) return actif ? "tray open" : "tray closed";
  return actif ? "indicator on" : "indicator off";
}

std::string texte_sans_lecture(etat_lecture l) {
  // Empty means there is a reading, so nothing needs explaining.
  switch (l) {
    case etat_lecture::lue: return {};
    case etat_lecture::muette: return "no reading";
    case etat_lecture::absente: return "absent on this joystick";
  }
  return {};
}

std::string banniere(std::optional<double> instant) {
  return std::string("SIMULATED JOYSTICK") + (instant ? ", frozen at t = " + afficher(*instant) + " s" : "") +
         ": keyboard and CD tray calls are shown here, not carried out.";
}

std::string raison_simulation(const presence& reelle) {
  return "No joystick 1 answers (" + cause(reelle) + "): the built-in simulation stands in.";
}

std::string titre_sans_reponse(bool simulee) {
  return simulee ? "THE SIMULATED JOYSTICK 1 DOES NOT ANSWER" : "JOYSTICK 1 DOES NOT ANSWER";
}

std::string sans_reponse(const presence& p, bool simulee) {
  return titre_sans_reponse(simulee) + " (" + cause(p) + "): the readings are what a host sees without one";
}

// An empty text means there is nothing to announce. The joystick's name is added only when its
// capabilities are known, and p serves only the case where it stopped answering.
std::string annonce(changement c, const capacites& caps, const presence& p) {
  switch (c) {
    case changement::aucun: return {};
    case changement::absente: return absence(p);
    case changement::revenue: return "joystick 1 answers again" + (caps.connues ? ": " + caps.nom : std::string());
    case changement::vers_simulation: return "joystick 1 stopped answering: the built-in simulation stands in";
    case changement::vers_reelle:
      return "joystick 1 answers" + (caps.connues ? " (" + caps.nom + ")" : std::string()) +
             ": the real devices replace the simulation";
  }
  return {};
}

}  // namespace commun
