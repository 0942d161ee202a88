/*
 * Carries out the front end's commands on the outputs and returns the sentence to show. Typed
 * values and steps both end in ecrire_analogique, so the real and integer outputs are written
 * together.
 */
#include "commandes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "nombres.h"
#include "texte.h"

namespace commun {

std::string ecrire_analogique(const session& s, double v, const std::string& note) {
  s.d.stdsad(0, v);
  // Clamping comes before the cast because converting a double beyond the 32-bit range is
  // undefined: 3e9 is written as 2147483647. With the default rounding mode, 2.5 becomes 2.
  const double entier = std::clamp(std::nearbyint(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  s.d.stdsa(0, static_cast<std::int32_t>(entier));
  return "analog output 0 set to " + afficher(v) + note;
}

std::string pas_analogique(const session& s, double pas) { return ecrire_analogique(s, s.d.stdrsad(0) + pas); }

std::string saisir_analogique(const session& s, const std::string& texte) {
  const lecture_nombre l = lire_nombre(texte);
  if (!l.valide) return "not a number: '" + texte + "': " + l.raison;
  // Say what was read when it is not what was typed.
  std::string note = l.raison.empty() ? "" : ": '" + texte + "' is " + l.raison;
  // Leading spaces alone do not earn a note. A text without any other character gives npos, which
  // substr would reject with an exception, hence the fallback to 0.
  const std::size_t debut = texte.find_first_not_of(' ');
  if (note.empty() && texte.substr(debut == std::string::npos ? 0 : debut) != afficher(l.valeur))
    note = " (read from '" + texte + "')";
  return ecrire_analogique(s, l.valeur, note);
}

std::string basculer_binaire(const session& s, int canal) {
  const std::int32_t voulu = s.d.stdrsb(canal) == 1 ? 0 : 1;
  s.d.stdsb(canal, voulu);
  return format("binary output %d (", canal) + s.n.sb[canal] + format(") set to %d", voulu);
}

std::string basculer_simulee(session& s) {
  if (!s.simulee) return "the joystick is not simulated";
  basculer_branchement(s);
  return simulation::branchee() ? "simulated joystick plugged in" : "simulated joystick unplugged";
}

}  // namespace commun
