/*
 * Carries out the front ends' output and simulation commands and returns an avis for each. Analog
 * changes, whether stepped or typed, all pass through ecrire_analogique, which writes the real and
 * integer forms together. Binary toggles and steps start from the DLL's own readback, so no copy
 * of the outputs is kept here.
 */
#include "commandes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "nombres.h"
#include "texte.h"

namespace commun {

avis ecrire_analogique(const session& s, double v, const std::string& note) {
  s.d.stdsad(0, v);
  const double arrondi = std::nearbyint(v);
  // Clamping comes before the cast, which is undefined for a value outside the integer's range:
  // 3e9 becomes 2147483647.
  const double entier = std::clamp(arrondi, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  s.d.stdsa(0, static_cast<std::int32_t>(entier));
  std::string t = "analog output 0 set to " + afficher(v) + note;
  // Compared with the rounded value, so 2.4 written as 2 adds no remark; only a held value does.
  if (entier != arrondi || std::isnan(v))
    t += format("; its integer form is held at %d", static_cast<int>(entier));
  return {t};
}

avis pas_analogique(const session& s, double pas) { return ecrire_analogique(s, s.d.stdrsad(0) + pas); }

avis saisir_analogique(const session& s, const std::string& texte) {
  const lecture_nombre l = lire_nombre(texte);
  if (!l.valide) return {"not a number: '" + texte + "': " + l.raison, true};
  // Say what was read when it is not what was typed.
  std::string note = l.raison.empty() ? "" : ": '" + texte + "' is " + l.raison;
  // Leading spaces are ignored, so they alone do not cause a note.
  const std::size_t debut = texte.find_first_not_of(' ');
  if (note.empty() && texte.substr(debut == std::string::npos ? 0 : debut) != afficher(l.valeur))
    note = " (read from '" + texte + "')";
  return ecrire_analogique(s, l.valeur, note);
}

avis basculer_binaire(const session& s, int canal) {
  const std::int32_t voulu = s.d.stdrsb(canal) == 1 ? 0 : 1;
  s.d.stdsb(canal, voulu);
  return {format("binary output %d (", canal) + s.n.sb[canal] + format(") set to %d", voulu)};
}

avis basculer_simulee(session& s) {
  if (!s.simulee) return {"the joystick is not simulated", true};
  basculer_branchement(s);
  // Read after the toggle, so the text tells the new state.
  return {simulation::branchee() ? "simulated joystick plugged in" : "simulated joystick unplugged"};
}

avis choisir_simulation(session& s, bool oui) {
  // simuler also returns nothing when the state asked for already holds, and the same confirmation
  // is then given.
  if (auto e = simuler(s, oui)) return {*e, true};
  return {oui ? "simulated joystick on: the keyboard and CD tray calls are shown, not carried out"
              : "simulation off: the real devices serve the DLL"};
}

}  // namespace commun
