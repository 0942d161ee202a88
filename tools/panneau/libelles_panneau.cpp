/*
 * Builds the strings that the window, its status bar and screen readers get from a publication or
 * a run, with no state of its own. The words for a reading, a missing reading or an ended run come
 * from commun; here they are put together and a case is chosen. montrer asks for nearly all of
 * them as samples arrive.
 */
#include "libelles_panneau.h"

#include <algorithm>

#include "bilan_journal.h"
#include "libelles.h"
#include "nombres.h"
#include "texte.h"

namespace panneau {

using namespace commun;

std::string sans_mnemonique(const std::string& nom) {
  std::string t;
  for (char c : nom) t += c == '&' ? std::string("&&") : std::string(1, c);
  return t;
}

std::string texte_bascule(const noms& n, int canal) {
  // The name is escaped before the lone & goes in front, so the digit stays the mnemonic: channel
  // 2 named "A&B" gives "&2  A&&B".
  return "&" + std::to_string(canal) + "  " + sans_mnemonique(n.sb[canal]);
}

std::string valeur(const echantillon& e, int canal) { return texte_lecture(e.r.ead[canal]); }

std::string extreme(const extremes& x, int canal, bool haut) {
  return x.vus[canal] ? texte_court(haut ? x.max[canal] : x.min[canal]) : std::string();
}

std::string nom_barre(const noms& n, const echantillon& e, int canal) {
  return n.ea[canal] + ": " + (lue(e, canal) ? texte_lecture(e.r.ead[canal]) : texte_sans_lecture(e.ea[canal]));
}

std::string nom_voyant(const noms& n, const echantillon& e, int bouton) {
  // The state is tested before the value, so a button that was not read is never announced as
  // released.
  const std::string quoi = e.eb[bouton] != etat_lecture::lue ? texte_sans_lecture(e.eb[bouton])
                           : e.r.eb[bouton]                  ? "pressed"
                                                             : "released";
  return n.eb[bouton] + ": " + quoi;
}

std::string nom_croix(const echantillon& e) {
  // One axis without a reading replaces the whole pair: if X is read and Y is not, the text is
  // "X/Y: " with Y's reason.
  for (int c : {0, 1})
    if (!lue(e, c)) return "X/Y: " + texte_sans_lecture(e.ea[c]);
  return "X " + texte_lecture(e.r.ead[0]) + ", Y " + texte_lecture(e.r.ead[1]);
}

std::string chapeau(const echantillon& e) {
  if (!lue(e, canal_chapeau)) return "hat: " + texte_sans_lecture(e.ea[canal_chapeau]);
  return "hat: " + texte_chapeau(e.h);
}

std::string relu(const echantillon& e, int canal) {
  const std::string v = std::to_string(e.r.rsb[canal]);
  const std::string appareil = texte_appareil(canal, e.a.sorties[canal]);
  return appareil.empty() ? v : v + " (" + appareil + ")";
}

std::string relu_analogique(const echantillon& e) {
  return "real " + afficher(e.r.rsad) + ", integer " + std::to_string(e.r.rsa);
}

std::string ligne_manette(const publication& p) {
  return p.e.p.repond ? description(p.caps) : "Joystick 1: " + cause(p.e.p);
}

std::string banniere(const publication& p, bool simulation_choisie, std::optional<double> instant) {
  const echantillon& e = p.e;
  if (e.simulee) {
    // The reason is given only when the user did not choose the simulation. commun:: is spelled
    // out because this namespace's own banniere hides the other.
    std::string t =
        (simulation_choisie ? raison_simulation(e.reelle) + " " : std::string()) + commun::banniere(instant);
    if (!e.p.repond) t += " " + sans_reponse(e.p, true) + ".";
    return t;
  }
  if (!e.p.repond)
    return sans_reponse(e.p, false) + ". The panel keeps polling; tick Simulated joystick to try it without one.";
  return {};
}

std::string nom_journal(const std::string& dossier, const SYSTEMTIME& t) {
  // The folder is joined as it stands, so it must bring its final backslash, as dossier_documents
  // does.
  return dossier +
         format("gameport-%04u%02u%02u-%02u%02u%02u.csv", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

etat_barre barre_etat(const etat_run& r, double maintenant, const std::string& dernier) {
  etat_barre b;
  // Parts left empty matter: montrer_journal drops them from the bar, so an idle panel shows the
  // first one alone.
  if (!r.existe() || r.fin) {
    b.parties[0] = dernier.empty() ? "Not logging" : "Not logging; last log: " + dernier;
    return b;
  }
  b.parties[0] = "Logging to " + r.chemin;
  if (r.phase == phase_run::attente) {
    b.parties[0] = "Logging to " + r.chemin + ": " + attente_run(r);
    // Waiting time counts from arming, running time below from the start; both are held at zero or
    // above.
    b.parties[3] = format("%.1f s", std::max(0.0, maintenant - r.arme));
    return b;
  }
  b.parties[1] = format("%.1f of %s samples/s", frequence_atteinte(r), afficher(r.r.frequence).c_str());
  b.parties[2] = pluriel(r.rangs, "sample", "samples");
  b.parties[3] = format("%.1f s", std::max(0.0, maintenant - r.debut));
  b.parties[4] = pluriel(r.manques, "missed", "missed");
  return b;
}

std::string resume_journal(const etat_run& r) {
  if (r.fin == fin_run::ecriture) return "stopped by a write error";
  // The time runs from first row to last: rows from 1.0 to 6.2 give "in 5.2 s", a single row 0.0.
  const std::string debut = r.commence ? "wrote " + pluriel(r.rangs, "sample", "samples") +
                                             format(" in %.1f s", r.rangs ? r.dernier - r.premier : 0.0)
                                       : debut_run(r);
  return debut + ", " + fin_du_run(r, "Stop log");
}

}  // namespace panneau
