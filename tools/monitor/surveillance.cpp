/*
 * Follows a run without a screen: it starts the engine, then loops, printing the published events
 * and watching for a reason to stop. Keys and a failed write set raison, while the run's own end
 * breaks the loop directly. The engine is stopped before the last publication is taken, so events
 * left at the end still get printed.
 */
#include "surveillance.h"

#include <windows.h>

#include "bilan_journal.h"
#include "console.h"
#include "libelles.h"
#include "nombres.h"
#include "texte.h"

namespace moniteur {

using namespace commun;

code_sortie surveiller(moteur& m, const reglages& r, run a_suivre) {
  // Read here because a_suivre is moved into demarrer below.
  const std::string debut = a_suivre.r.debut ? "; from the first sample at which " + a_suivre.r.debut->texte() +
                                                   " holds"
                                             : std::string();
  console::erreur("watching " + m.s.n.titre + ": one line per change (analog inputs by " + afficher(r.seuil) + ")" +
                  debut + "; q, Esc or Ctrl+C stops\n");
  HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE), entree = GetStdHandle(STD_INPUT_HANDLE);
  console::clavier_brut();
  m.points = false;
  demarrer(m, rythme{0.1, 0.1, 0.1, 0}, std::move(a_suivre));
  std::optional<fin_run> raison;
  publication p;
  auto imprimer = [&](const publication& q) {
    std::string lignes;
    for (const ligne_evenement& l : q.evenements) lignes += iso8601(m.mur, l.t) + " " + l.texte + "\n";
    return lignes.empty() || console::ecrire(sortie, lignes);
  };
  while (!raison) {
    // A line as soon as the engine has one, a key as soon as it is pressed.
    const bool clavier = console::est_console(entree);
    HANDLE attentes[2] = {m.signal, entree};
    // With input redirected, the count of 1 leaves the second handle out. The 100 ms limit lets
    // the interruption flag be polled even when neither handle is signalled.
    WaitForMultipleObjects(clavier ? 2 : 1, attentes, FALSE, 100);
    p = prendre_publication(m);
    if (!imprimer(p)) raison = fin_run::sortie;  // the reader went away
    for (const console::touche& k : clavier ? console::touches(0) : std::vector<console::touche>{}) {
      if (console::ctrl_c(k)) raison = fin_run::interruption;
      // Ctrl+C overwrites a reason already set; q or Esc does not.
      if (console::arret(k) && !raison) raison = fin_run::arret;
    }
    if (console::interrompu()) raison = fin_run::interruption;
    if (p.run.fin) break;
  }
  arreter(m, raison.value_or(fin_run::arret));
  p = prendre_publication(m);
  imprimer(p);
  console::clavier_rendu();
  const issue_run i = issue_de_run(p.run, "q or Esc");
  console::erreur(i.texte + "\n");
  return i.code;
}

}  // namespace moniteur
