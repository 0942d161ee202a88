#pragma once
// Pictures of the signals in a terminal: the analog inputs over the last
// seconds drawn with block characters, and the stick's X/Y position with its
// range and centre drawn with Braille dots; ASCII on request.
#include <vector>

#include "historique.h"
#include "lignes.h"
#include "tableau.h"

namespace moniteur {

inline constexpr double periode_graphe = 0.1;  // seconds per chart column

// A chart of one channel, largeur columns by hauteur rows, the latest reading on the right.
std::vector<ligne> courbe(const commun::historique& h, int canal, std::size_t largeur, std::size_t hauteur, bool ascii);
// The X/Y box: hauteur rows including its border and a label row.
std::vector<ligne> croix(const commun::historique& h, const commun::extremes& x, const commun::echantillon& e,
                         std::size_t hauteur, bool ascii);

// The graphs view: axe -1 charts every analog input, 0..6 one of them.
std::vector<bloc> blocs_graphiques(const contexte_vue& c, int axe, std::size_t largeur);

}  // namespace moniteur
