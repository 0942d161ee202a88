#include "evenements.h"

#include <cmath>

#include "texte.h"

namespace commun {
namespace {

std::string direction(double ead) {
  const std::string t = chapeau(ead);
  const std::size_t p = t.find('(');
  return p == std::string::npos ? t : t.substr(p + 1, t.size() - p - 2);
}

}  // namespace

std::vector<std::string> evenements(suivi_evenements& s, const noms& n, const session& ses, const echantillon& e,
                                    double seuil) {
  std::vector<std::string> l;
  if (e.c != changement::aucun) l.push_back(annonce(ses, e.c));
  // Without a joystick the library reads zeros: no change to report until it answers again.
  if (!e.p.repond) return l;
  if (!s.amorce) {
    std::copy(std::begin(e.r.ead), std::end(e.r.ead), s.ead);
    std::copy(std::begin(e.r.eb), std::end(e.r.eb), s.eb);
    s.amorce = true;
    return l;
  }
  for (int c = 0; c < nombre_eb; ++c) {
    if (e.r.eb[c] == s.eb[c]) continue;
    l.push_back(n.eb[c] + (e.r.eb[c] ? " pressed" : " released"));
    s.eb[c] = e.r.eb[c];
  }
  for (int c = 0; c < nombre_ea; ++c) {
    const double avant = s.ead[c], apres = e.r.ead[c];
    // The hat reports every change of direction; an axis its moves by the threshold.
    const bool hat = c == canal_chapeau;
    if (hat ? apres == avant : !(std::fabs(apres - avant) >= seuil)) continue;
    std::string t = n.ea[c] + format(" %.2f -> %.2f", avant, apres);
    if (hat) t += " (" + direction(avant) + " -> " + direction(apres) + ")";
    l.push_back(t);
    s.ead[c] = apres;
  }
  return l;
}

}  // namespace commun
