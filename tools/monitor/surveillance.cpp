/*
 * Runs the sampling loop of --events: wait for the due time, take a sample, compare it with what
 * suivi remembers, write the changes, then look at the keys. The timer period and the raw keyboard
 * are set before the loop and given back after it, so the loop is left by break and never by
 * return.
 */
#include "surveillance.h"

#include <windows.h>
#include <mmsystem.h>

#include "cadence.h"
#include "console.h"
#include "evenements.h"
#include "horloge.h"
#include "horodatage.h"
#include "nombres.h"
#include "texte.h"

namespace moniteur {

using namespace commun;

code_sortie surveiller(session& s, const reglages& r) {
  for (const std::string& texte : {s.simulee ? s.raison : std::string(), banniere(s)})
    if (!texte.empty()) console::erreur(texte + "\n");
  console::erreur("watching " + s.n.titre + ": one line per change (analog inputs by " + afficher(r.seuil) +
                  "); q, Esc or Ctrl+C stops\n");
  HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE);
  console::clavier_brut();
  timeBeginPeriod(1);
  cadence c;
  c.periode = 1.0 / frequence(r);
  suivi_evenements suivi;
  const moment debut_mur = maintenant();
  const double depart = secondes();
  std::atomic<bool> arret{false};
  code_sortie code = succes;
  bool premier = true;
  for (;;) {
    const double due = echeance(c);
    // Tested before the wait, so a sample due exactly at the end of the duration is not taken.
    if (r.duree && due >= *r.duree) break;
    if (!attendre(depart + due, arret)) break;
    const double t = secondes() - depart;
    echantillon e = prendre(s, t);
    noter_prise(c, t);
    if (premier && !e.p.repond) e.c = changement::absente;  // said once at the start
    premier = false;
    std::string lignes;
    for (const std::string& l : evenements(suivi, s.n, s, e, r.seuil)) lignes += iso8601(debut_mur, t) + " " + l + "\n";
    if (!lignes.empty() && !console::ecrire(sortie, lignes)) break;  // the reader went away
    for (const console::touche& k : console::touches(0)) {
      // Ctrl+C changes the exit code; the other stop keys only set arret and leave succes.
      if (console::ctrl_c(k)) code = interrompu;
      if (console::arret(k)) arret = true;
    }
    if (console::interrompu()) code = interrompu;
    if (arret || code == interrompu) break;
  }
  timeEndPeriod(1);
  console::clavier_rendu();
  return code;
}

}  // namespace moniteur
