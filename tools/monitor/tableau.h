#pragma once
// The table view, as pure formatting: from one sample and what is known of
// the session, the blocks of lines the live view, the log's live display and
// --once show. Nothing here reads a device.
#include <deque>
#include <string>
#include <vector>

#include "historique.h"
#include "lignes.h"
#include "moteur.h"

namespace moniteur {

// The ranks of the forms: what a small window keeps first. The status line
// and the keys come first, then the outputs, then the analog inputs.
namespace rang {
inline constexpr int etat = 0, touches = 1, sorties_resume = 2, avis_court = 3, entrees = 4, sorties = 5,
                     banniere_courte = 6, boutons_resume = 7, titre = 8, avis = 9, banniere = 10, manette = 11,
                     sorties_titre = 12, entrees_titre = 13, appels_1 = 14, boutons = 15, touches_espace = 16,
                     appels_3 = 17, espaces = 18, legende = 19, detail = 20, appels_5 = 21, chemin = 22, raison = 23,
                     servi = 24;
}

// What a view shows: the engine's publication, and what is known of the session.
struct contexte_vue {
  const commun::noms& n;
  const std::string& dll;  // the DLL's path
  const commun::publication& p;
  const commun::historique* h = nullptr;  // charts; null: a single snapshot
  bool appels = false;                    // the simulated devices' calls shown
  bool ascii = false;
  bool simulation_choisie = false;  // the simulation stands in because no joystick answered
  std::optional<double> instant;    // the simulation frozen at this time
};

// Title, description, DLL, the simulation's banner and the joystick line.
std::vector<bloc> blocs_entete(const contexte_vue& c);
std::vector<bloc> blocs_tableau(const contexte_vue& c, std::size_t largeur);
// The outputs and the buttons in one row each, as the graphs and the log show them.
bloc bloc_sorties_resume(const contexte_vue& c);
bloc bloc_boutons_resume(const contexte_vue& c);

// --once: every block in its fullest form.
std::vector<std::string> instantane(const contexte_vue& c);

// A gauge of n cells over 0..256: the reading, the centre, and the range seen.
ligne jauge(double v, const commun::extremes* x, int canal, std::size_t n, bool ascii);
// What the gauge's symbols mean, in fewer words when the long form is not
// narrower than largeur; without the range seen where extremes are not shown.
std::string legende_jauge(bool ascii, std::size_t largeur, bool extremes);

}  // namespace moniteur
