// The stick seen from above: X to the right and Y downward over 0 to 256, as
// the system's game controller page shows it, with the range seen, the trail
// of the last seconds and a crosshair at the reading.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dessins.h"
#include "pinceaux.h"
#include "plateforme.h"

namespace panneau {

void dessiner(HDC dc, RECT r, const croix& x, const contexte_dessin& c) {
  const palette& p = c.p;
  fond(dc, r, p);
  const int bord = std::max(2, mise_a_l_echelle(4, c.dpi));
  const RECT z{r.left + bord, r.top + bord, r.right - bord, r.bottom - bord};
  const int w = z.right - z.left, h = z.bottom - z.top;
  if (w < 8 || h < 8) return;
  auto px = [&](double v) { return z.left + static_cast<int>(std::lround(std::clamp(v / 256.0, 0.0, 1.0) * (w - 1))); };
  auto py = [&](double v) { return z.top + static_cast<int>(std::lround(std::clamp(v / 256.0, 0.0, 1.0) * (h - 1))); };
  const int e = std::max(1, mise_a_l_echelle(1, c.dpi));
  {
    selection s(dc, stylo(p.grille, 1));
    ligne(dc, px(128), z.top, px(128), z.bottom);
    ligne(dc, z.left, py(128), z.right, py(128));
  }
  if (x.l != lecture::normale) {
    selection police(dc, c.police, false);
    ecrire(dc, z, x.l == lecture::absente ? L"no X/Y" : L"no reading", p.attenue,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  if (x.extremes) {
    // A plain line: a dotted one costs more than all the rest of the drawing under Wine.
    selection s(dc, stylo(p.grille, 1));
    selection v(dc, GetStockObject(NULL_BRUSH), false);
    Rectangle(dc, px(x.xmin), py(x.ymin), px(x.xmax) + 1, py(x.ymax) + 1);
  }
  if (x.points) {
    std::vector<POINT> trainee;
    for (auto i = x.points->rbegin(); i != x.points->rend() && i->t >= x.maintenant - x.trainee; ++i) {
      if (!i->repond) break;
      const POINT q{px(i->ead[0]), py(i->ead[1])};
      if (trainee.empty() || trainee.back().x != q.x || trainee.back().y != q.y) trainee.push_back(q);
    }
    if (trainee.size() > 1) {
      selection s(dc, stylo(p.attenue, e));
      Polyline(dc, trainee.data(), static_cast<int>(trainee.size()));
    }
  }
  const int cx = px(x.x), cy = py(x.y), d = std::max(3, mise_a_l_echelle(5, c.dpi));
  selection s(dc, stylo(p.surligne, std::max(1, mise_a_l_echelle(2, c.dpi))));
  ligne(dc, cx - 2 * d, cy, cx + 2 * d + 1, cy);
  ligne(dc, cx, cy - 2 * d, cx, cy + 2 * d + 1);
  selection v(dc, GetStockObject(NULL_BRUSH), false);
  Ellipse(dc, cx - d, cy - d, cx + d + 1, cy + d + 1);
}

}  // namespace panneau
