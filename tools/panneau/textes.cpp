/*
 * Turns samples, capabilities and logging state into the words the panel shows or speaks. The
 * functions keep no state: each result depends only on its arguments. Those for the inputs test
 * for a missing reading or an absent axis or button before they format a value, so a placeholder
 * number is not presented as a measurement.
 */
#include "textes.h"

#include <cmath>

#include "manette.h"
#include "texte.h"

namespace panneau {

using namespace commun;

std::string sans_mnemonique(const std::string& nom) {
  std::string t;
  // Going byte by byte is fine in UTF-8, where no multi-byte character contains '&'. "A&B" becomes
  // "A&&B".
  for (char c : nom) t += c == '&' ? std::string("&&") : std::string(1, c);
  return t;
}

std::string valeur(const echantillon& e, int canal) { return afficher(e.r.ead[canal]); }

std::string extreme(const historique& h, int canal, bool haut) {
  // Cut, not rounded: the highest reading, 255.99609375, must not show as 256.
  return h.vus[canal] ? format("%.2f", std::floor((haut ? h.max[canal] : h.min[canal]) * 100) / 100) : std::string();
}

std::string nom_barre(const noms& n, const capacites& caps, const echantillon& e, int canal) {
  // The silent joystick is tested first, so "absent" is said only of one that answers.
  const std::string quoi = !e.p.repond                 ? "no reading"
                           : !axe_present(caps, canal) ? "absent on this joystick"
                                                       : afficher(e.r.ead[canal]);
  return n.ea[canal] + ": " + quoi;
}

std::string nom_voyant(const noms& n, const capacites& caps, const echantillon& e, int bouton) {
  const std::string quoi = !bouton_present(caps, bouton) ? "absent on this joystick"
                           : e.r.eb[bouton]              ? "pressed"
                                                         : "released";
  return n.eb[bouton] + ": " + quoi;
}

std::string nom_croix(const echantillon& e, const capacites& caps) {
  if (!e.p.repond) return "X/Y: no reading";
  // The cross needs both axes; one missing is enough to call it absent.
  if (!axe_present(caps, 0) || !axe_present(caps, 1)) return "X/Y: absent on this joystick";
  return "X " + afficher(e.r.ead[0]) + ", Y " + afficher(e.r.ead[1]);
}

std::string chapeau(const echantillon& e, const capacites& caps) {
  if (!e.p.repond) return "hat: no reading";
  if (!axe_present(caps, canal_chapeau)) return "hat: absent on this joystick";
  // The qualifier is needed: this function's own name hides the one in commun.
  return "hat: " + commun::chapeau(e.r.ead[canal_chapeau]);
}

std::string relu(const echantillon& e, int canal) {
  const std::string v = std::to_string(e.r.rsb[canal]);
  // Channels 0 to 2 are lamps and the others report the tray. Without a known device state, the
  // number stands alone.
  if (canal < 3) return e.a.voyants[canal] ? v + (*e.a.voyants[canal] ? " (lit)" : " (unlit)") : v;
  return e.a.tiroir ? v + (*e.a.tiroir ? " (open)" : " (closed)") : v;  // a real tray cannot be asked
}

std::string relu_analogique(const echantillon& e) {
  return "real " + afficher(e.r.rsad) + ", integer " + std::to_string(e.r.rsa);
}

std::string ligne_manette(const publication& p) {
  return p.e.p.repond ? description(p.caps) : "Joystick 1: " + cause(p.e.p);
}

// The order of the tests matters: a simulated joystick that is unplugged must not get the message
// meant for a real one.
std::string banniere(const publication& p) {
  if (p.e.simulee && !p.e.p.repond)
    return p.banniere + " The simulated joystick is unplugged: the readings are what a host sees without one.";
  if (p.e.simulee) return p.banniere;
  if (!p.e.p.repond)
    return "JOYSTICK 1 DOES NOT ANSWER (" + cause(p.e.p) +
           "): the readings are what a host sees without one. The panel keeps polling; tick Simulated joystick to try "
           "it without one.";
  return {};
}

// The folder is prefixed as it is, so it must already end in a backslash. Zero padding keeps names
// in time order: 9:05:07 gives 090507.
std::string nom_journal(const std::string& dossier, const SYSTEMTIME& t) {
  return dossier +
         format("gameport-%04u%02u%02u-%02u%02u%02u.csv", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

etat_barre barre_etat(const etat_journal& j, double maintenant, const std::string& dernier) {
  etat_barre b;
  if (!j.actif) {
    b.parties[0] = dernier.empty() ? "Not logging" : "Not logging; last log: " + dernier;
    // The other parts stay empty, which distinguishes a stopped log from one with zero samples.
    return b;
  }
  b.parties[0] = "Logging to " + j.chemin;
  // The temporary string behind c_str() lives until the whole statement ends, so format can read
  // it.
  b.parties[1] = format("%.1f of %s samples/s", frequence_atteinte(j.c), afficher(j.frequence).c_str());
  b.parties[2] = pluriel(j.c.pris, "sample", "samples");
  // A time taken just before the log's start shows as 0.0 rather than negative.
  b.parties[3] = format("%.1f s", std::max(0.0, maintenant - j.debut));
  b.parties[4] = pluriel(j.c.manques, "missed", "missed");
  return b;
}

}  // namespace panneau
