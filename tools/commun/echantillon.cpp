/*
 * Derives from raw readings what can be shown: the hat's direction and whether each input has a
 * reading.
 */
#include "echantillon.h"

#include <cmath>

namespace commun {

chapeau chapeau_de(double ead) {
  const double champ = champ_chapeau(ead);
  chapeau h;
  if (champ == 65535) return h;
  if (champ < 0 || champ >= 36000) {
    h.g = chapeau::genre::hors_plage;
    return h;
  }
  h.g = chapeau::genre::direction;
  h.degres = champ / 100;
  // Sectors are centred on their direction: 35000 / 4500 is 7.78, which rounds to 8, and the
  // modulo brings it back to 0, north.
  h.octant = static_cast<int>(std::lround(champ / 4500)) % 8;
  return h;
}

void decider(echantillon& e, const capacites& caps) {
  for (int c = 0; c < nombre_ea; ++c)
    e.ea[c] = !e.p.repond ? etat_lecture::muette : axe_present(caps, c) ? etat_lecture::lue : etat_lecture::absente;
  for (int c = 0; c < nombre_eb; ++c)
    e.eb[c] = !e.p.repond ? etat_lecture::muette : bouton_present(caps, c) ? etat_lecture::lue : etat_lecture::absente;
  e.h = chapeau_de(e.r.ead[canal_chapeau]);
}

}  // namespace commun
