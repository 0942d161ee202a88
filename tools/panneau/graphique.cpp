// The chart of the last seconds: one line per ticked analog input over 0 to
// 256, and the hat in degrees, 0 to 360 on a scale of its own on the right;
// time flows from right (now) to left, and a line breaks where its input has
// no reading (no joystick answers, an absent axis, the hat centred).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dessins.h"
#include "echantillon.h"
#include "pinceaux.h"
#include "plateforme.h"

namespace panneau {
namespace {

// The points shown: those inside the span, and the one before it, so that the
// lines reach the left edge.
std::deque<commun::point>::const_iterator premier_montre(const courbes& g) {
  const double debut = g.maintenant - g.duree;
  auto i = std::lower_bound(g.points->begin(), g.points->end(), debut,
                            [](const commun::point& p, double t) { return p.t < t; });
  return i == g.points->begin() ? i : i - 1;
}

using commun::canal_chapeau;

}  // namespace

bool courbes_immobiles(const courbes& g) {
  if (!g.points || g.points->empty()) return true;
  const auto debut = premier_montre(g);
  // Nothing drawn: no reading in the span shown (no joystick answered).
  if (std::none_of(debut, g.points->end(), [](const commun::point& p) { return p.repond; })) return true;
  if (g.points->front().t > g.maintenant - g.duree) return false;  // the lines still grow from the left
  const commun::point& dernier = g.points->back();
  for (auto i = debut; i != g.points->end(); ++i) {
    if (i->repond != dernier.repond) return false;
    for (int c = 0; c < commun::nombre_ea; ++c)
      if (g.cochees[c] && (i->lue[c] != dernier.lue[c] || i->ead[c] != dernier.ead[c])) return false;
  }
  return true;
}

void dessiner(HDC dc, RECT r, const courbes& g, const contexte_dessin& c) {
  const palette& p = c.p;
  fond(dc, r, p);
  selection police(dc, c.police, false);
  const TEXTMETRICW tm = metriques(dc);
  // The hat's scale on the right when it is charted.
  const bool chapeau = g.cochees[canal_chapeau];
  const int gauche = r.left + tm.tmAveCharWidth * 4, bas = r.bottom - tm.tmHeight - 2;
  const int droite = r.right - tm.tmAveCharWidth * (chapeau ? 5 : 1);
  const RECT zone{gauche, r.top + tm.tmHeight / 2 + 1, droite, bas};
  const int w = zone.right - zone.left, h = zone.bottom - zone.top;
  if (w < 10 || h < 10) return;
  auto y = [&](double v) { return zone.bottom - static_cast<int>(std::lround(std::clamp(v / 256.0, 0.0, 1.0) * h)); };
  auto x = [&](double t) { return zone.right - static_cast<int>(std::lround((g.maintenant - t) / g.duree * w)); };

  // The grid: quarters of the range, and a line a second.
  {
    selection s(dc, stylo(p.grille, 1));
    for (int v = 0; v <= 256; v += 64) ligne(dc, zone.left, y(v), zone.right, y(v));
    for (int k = 0; k <= static_cast<int>(g.duree); ++k) {
      const int xk = zone.right - static_cast<int>(std::lround(k / g.duree * w));
      ligne(dc, xk, zone.top, xk, zone.bottom);
    }
  }
  for (int v : {0, 128, 256}) {
    const RECT e{r.left, y(v) - tm.tmHeight / 2, gauche - 3, y(v) + tm.tmHeight / 2};
    ecrire(dc, e, std::to_wstring(v), p.attenue, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // The same heights in the hat's degrees, in its line's colour.
    if (chapeau) {
      const RECT d{droite + 3, y(v) - tm.tmHeight / 2, r.right - 1, y(v) + tm.tmHeight / 2};
      ecrire(dc, d, std::to_wstring(v * 360 / 256) + L"\u00B0", p.series[canal_chapeau],
             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
  }
  for (int k = 0; k <= static_cast<int>(g.duree); k += 5) {
    const int xk = zone.right - static_cast<int>(std::lround(k / g.duree * w));
    // "now" ends at the right edge; the others are centred on their line.
    const RECT e{xk - tm.tmAveCharWidth * (k == 0 ? 8 : 4), bas + 1, k == 0 ? zone.right : xk + tm.tmAveCharWidth * 4,
                 r.bottom};
    ecrire(dc, e, k == 0 ? L"now" : L"-" + std::to_wstring(k) + L" s", p.attenue,
           (k == 0 ? DT_RIGHT : DT_CENTER) | DT_TOP | DT_SINGLELINE);
  }

  const bool une = std::any_of(std::begin(g.cochees), std::end(g.cochees), [](bool b) { return b; });
  if (!une || !g.points || g.points->empty()) {
    ecrire(dc, zone, une ? L"waiting for samples" : L"tick an analog input to chart it", p.attenue,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, zone.left, zone.top - 1, zone.right + 1, zone.bottom + 1);
  const auto debut = premier_montre(g);
  std::vector<POINT> trace;
  trace.reserve(static_cast<std::size_t>(g.points->end() - debut));
  const int e = std::max(1, mise_a_l_echelle(2, c.dpi) - 1 + (p.contraste ? 1 : 0));
  for (int canal = 0; canal < commun::nombre_ea; ++canal) {
    if (!g.cochees[canal]) continue;
    selection s(dc, stylo(p.series[canal], e, p.styles[canal]));
    auto tracer = [&] {
      if (trace.size() == 1) trace.push_back({trace[0].x + 1, trace[0].y});  // a reading alone, as a dot
      if (trace.size() > 1) Polyline(dc, trace.data(), static_cast<int>(trace.size()));
      trace.clear();
    };
    for (auto i = debut; i != g.points->end(); ++i) {
      if (!i->lue[canal]) {
        tracer();
        continue;
      }
      const POINT q{x(i->t), y(commun::sur_le_graphique(*i, canal))};
      if (!trace.empty() && trace.back().x == q.x && trace.back().y == q.y) continue;
      trace.push_back(q);
    }
    // The last reading holds until now.
    if (!trace.empty() && g.points->back().lue[canal]) trace.push_back({zone.right, trace.back().y});
    tracer();
  }
  RestoreDC(dc, saved);
}

}  // namespace panneau
