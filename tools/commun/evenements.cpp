#include "evenements.h"

#include <cmath>

#include "libelles.h"
#include "nombres.h"

namespace commun {

std::vector<std::string> evenements(suivi_evenements& s, const noms& n, const echantillon& e, double seuil) {
  std::vector<std::string> l;
  // Without a joystick the library reads zeros: no change to report until it answers again.
  if (!e.p.repond) return l;
  if (!s.amorce) {
    std::copy(std::begin(e.r.ead), std::end(e.r.ead), s.ead);
    std::copy(std::begin(e.r.eb), std::end(e.r.eb), s.eb);
    s.amorce = true;
    return l;
  }
  for (int c = 0; c < nombre_eb; ++c) {
    if (e.eb[c] != etat_lecture::lue || e.r.eb[c] == s.eb[c]) continue;
    l.push_back(n.eb[c] + (e.r.eb[c] ? " pressed" : " released"));
    s.eb[c] = e.r.eb[c];
  }
  for (int c = 0; c < nombre_ea; ++c) {
    if (!lue(e, c)) continue;
    const double avant = s.ead[c], apres = e.r.ead[c];
    // The hat reports every change of direction; an axis once it moves by the threshold.
    const bool hat = c == canal_chapeau;
    if (hat ? apres == avant : !(std::fabs(apres - avant) >= seuil)) continue;
    std::string t = n.ea[c] + " " + texte_court(avant) + " -> " + texte_court(apres);
    if (hat) t += " (" + nom_direction(chapeau_de(avant)) + " -> " + nom_direction(e.h) + ")";
    l.push_back(t);
    s.ead[c] = apres;
  }
  return l;
}

}  // namespace commun
