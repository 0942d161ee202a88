// An analog input's bar: the reading from the left over 0 to 256, the centre,
// and the lowest and highest reading seen as ticks.
#include <algorithm>
#include <cmath>

#include "dessins.h"
#include "pinceaux.h"
#include "plateforme.h"

namespace panneau {

void dessiner(HDC dc, RECT r, const barre& b, const contexte_dessin& c) {
  const palette& p = c.p;
  fond(dc, r, p);
  RECT dedans{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  const int largeur = dedans.right - dedans.left;
  if (largeur <= 0) return;
  auto x = [&](double v) {
    return dedans.left + static_cast<int>(std::lround(std::clamp(v / 256.0, 0.0, 1.0) * largeur));
  };
  selection police(dc, c.police, false);
  if (b.l != lecture::normale) {
    ecrire(dc, dedans, b.l == lecture::absente ? L"absent" : L"no reading", p.attenue,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  RECT plein = dedans;
  plein.right = x(b.valeur);
  remplir(dc, plein, b.cochee && !p.contraste ? p.series[b.serie] : p.surligne);
  // The centre, in the colour that shows on either side of the reading's edge.
  {
    selection s(dc, stylo(p.grille, 1));
    const int m = x(128);
    ligne(dc, m, dedans.top, m, dedans.bottom);
  }
  if (b.extremes) {
    const int e = std::max(1, mise_a_l_echelle(2, c.dpi));
    selection s(dc, stylo(p.texte, e));
    const int h = (dedans.bottom - dedans.top) / 3;
    for (double v : {b.min, b.max}) {
      const int xv = std::clamp(x(v), dedans.left + e / 2, dedans.right - 1 - e / 2);
      ligne(dc, xv, dedans.top, xv, dedans.top + h);
      ligne(dc, xv, dedans.bottom - h, xv, dedans.bottom);
    }
  }
}

}  // namespace panneau
