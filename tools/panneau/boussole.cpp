// The hat as a compass: the eight directions around a dial, a needle at the
// hat's angle (0 forward, clockwise), or a dot in the middle when centred.
#include <cmath>
#include <numbers>

#include "dessins.h"
#include "pinceaux.h"
#include "plateforme.h"

namespace panneau {

// Draws the dial, marks and letters first, so they stay visible when there is no reading; the dot
// or needle comes last.
void dessiner(HDC dc, RECT r, const boussole& b, const contexte_dessin& c) {
  const palette& p = c.p;
  fond(dc, r, p);
  selection police(dc, c.police, false);
  const TEXTMETRICW tm = metriques(dc);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // One text height is kept free around the circle for the letters. In a small control the result
  // can be negative, which the next test also catches.
  const int rayon = std::min(r.right - r.left, r.bottom - r.top) / 2 - tm.tmHeight - 1;
  if (rayon <= 4) return;
  const int e = std::max(1, mise_a_l_echelle(1, c.dpi));
  {
    selection s(dc, stylo(p.cadre, e));
    selection v(dc, GetStockObject(NULL_BRUSH), false);
    Ellipse(dc, cx - rayon, cy - rayon, cx + rayon + 1, cy + rayon + 1);
  }
  auto point = [&](double degres, double f) {
    const double a = degres * std::numbers::pi / 180;
    // Screen y grows downward, hence the minus: 0 degrees lands above the centre and 90 degrees to
    // its right.
    return POINT{cx + static_cast<int>(std::lround(std::sin(a) * rayon * f)),
                 cy - static_cast<int>(std::lround(std::cos(a) * rayon * f))};
  };
  {
    selection s(dc, stylo(p.grille, e));
    for (int k = 0; k < 8; ++k) {
      // Even k are the four main directions and get the longer marks, from 0.75 of the radius
      // instead of 0.85.
      const POINT a = point(k * 45.0, k % 2 ? 0.85 : 0.75), z = point(k * 45.0, 1.0);
      ligne(dc, a.x, a.y, z.x, z.y);
    }
  }
  constexpr const wchar_t* lettres[4] = {L"N", L"E", L"S", L"W"};
  for (int k = 0; k < 4; ++k) {
    // With a text height of 16 and a radius of 50 the factor is 1.212, so the letter's centre lies
    // about 10.6 pixels outside the circle.
    const POINT q = point(k * 90.0, 1.0 + (tm.tmHeight * 0.6 + 1) / rayon);
    const RECT z{q.x - tm.tmHeight, q.y - tm.tmHeight / 2 - 1, q.x + tm.tmHeight, q.y + tm.tmHeight / 2 + 1};
    ecrire(dc, z, lettres[k], p.attenue, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (b.l != lecture::normale) return;
  if (b.centre) {
    const int d = std::max(3, rayon / 6);
    selection s(dc, stylo(p.surligne, e));
    selection f(dc, CreateSolidBrush(p.surligne));
    Ellipse(dc, cx - d, cy - d, cx + d + 1, cy + d + 1);
    return;
  }
  const POINT bout = point(b.degres, 0.9);
  selection s(dc, stylo(p.surligne, std::max(2, mise_a_l_echelle(3, c.dpi))));
  ligne(dc, cx, cy, bout.x, bout.y);
}

}  // namespace panneau
