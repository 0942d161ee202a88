#pragma once
// Shows a new sample: every text that changed, the drawings whose picture changed.
#include "etat.h"

namespace panneau {

void montrer(etat_panneau& e, commun::publication p);
// Between samples, the chart and the trail move on with the clock until they are still.
void defiler(etat_panneau& e);
// A run ended: a write error is said in a box; the command line's run closes the window.
void terminer_run(etat_panneau& e, const commun::etat_run& r);
// Offers a new log name in the user's documents, stamped with the time.
void proposer_nom_journal(etat_panneau& e);
// The drawings' data, from the latest sample and the history.
barre donnees_barre(const etat_panneau& e, int canal);
voyant donnees_voyant(const etat_panneau& e, int bouton);
courbes donnees_courbes(const etat_panneau& e);
croix donnees_croix(const etat_panneau& e);
boussole donnees_boussole(const etat_panneau& e);

}  // namespace panneau
