#include "graphiques.h"

#include <algorithm>
#include <cmath>

#include "libelles.h"
#include "nombres.h"
#include "texte.h"

namespace moniteur {
namespace {

using namespace commun;

// The reading shown in each column, newest on the right: the latest taken by
// the column's end, so that frames a little late leave no holes; NaN before
// the history starts, where the joystick did not answer and for a centred hat.
std::vector<double> colonnes(const historique& h, int canal, std::size_t n) {
  std::vector<double> v(n, NAN);
  if (h.points.empty()) return v;
  const double fin = h.points.back().t;
  auto p = h.points.rbegin();
  for (std::size_t j = n; j-- > 0;) {
    const double fin_colonne = fin - static_cast<double>(n - 1 - j) * periode_graphe;
    while (p != h.points.rend() && p->t > fin_colonne + 1e-9) ++p;
    if (p == h.points.rend()) break;
    if (p->lue[canal]) v[j] = sur_le_graphique(*p, canal);
  }
  return v;
}

// A short name for a chart's label: the channel names less the words they share ("X" for "joystick X").
std::string court(const noms& n, int canal) {
  const std::string& a = n.ea[canal];
  // Starts from the whole name and shrinks to the prefix that all names share, then backs up to a
  // blank so that no word is split: "axis X1" and "axis X2" share "axis X", which is cut back to
  // "axis ", leaving "X1".
  std::size_t commun_ = a.size();
  for (const std::string& b : n.ea) {
    std::size_t k = 0;
    while (k < commun_ && k < b.size() && a[k] == b[k]) ++k;
    commun_ = k;
  }
  while (commun_ > 0 && a[commun_ - 1] != ' ') --commun_;
  // A name that ends in a blank can be shared whole; it is then kept, so the label is not empty.
  return commun_ < a.size() ? a.substr(commun_) : a;
}

// What a dot of the X/Y box shows; a cell of the ASCII box shows its highest.
enum genre_point : unsigned char { rien, centre, plage, trace };

struct toile {  // in dots: 2 x 4 per cell, as Braille has them
  std::size_t colonnes, rangees;
  std::vector<genre_point> points;
  toile(std::size_t c, std::size_t r) : colonnes(c), rangees(r), points(c * 2 * r * 4, rien) {}
  long largeur() const { return static_cast<long>(colonnes * 2); }
  long hauteur() const { return static_cast<long>(rangees * 4); }
  void poser(long x, long y, genre_point g) {
    // Dots outside are dropped here, but lire does not check, so its callers must stay inside.
    if (x < 0 || y < 0 || x >= largeur() || y >= hauteur()) return;
    genre_point& p = points[static_cast<std::size_t>(y * largeur() + x)];
    // The highest kind wins whatever the drawing order, so the order of genre_point is the
    // priority: the trail over the range, the range over the centre lines.
    p = std::max(p, g);
  }
  genre_point lire(long x, long y) const { return points[static_cast<std::size_t>(y * largeur() + x)]; }
};

// Each of the 8 bits of b is one dot, which gives U+2800 to U+28FF: 0xFF becomes the bytes E2 A3
// BF.
std::string braille(unsigned b) {
  const char32_t c = 0x2800 + b;  // three UTF-8 bytes
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

std::string cellule_toile(const toile& t, std::size_t cx, std::size_t cy, bool ascii) {
  // Unicode numbers the dots down the left column, then the right, and adds the bottom row last,
  // hence the break in the pattern on the fourth row.
  static constexpr unsigned bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  unsigned b = 0;
  genre_point haut = rien;
  for (long dy = 0; dy < 4; ++dy)
    for (long dx = 0; dx < 2; ++dx) {
      const genre_point g = t.lire(static_cast<long>(cx) * 2 + dx, static_cast<long>(cy) * 4 + dy);
      if (g != rien) b |= bits[dy][dx];
      haut = std::max(haut, g);
    }
  if (!ascii) return braille(b);
  // Indexed by genre_point, so the signs must follow the order of its values.
  static constexpr char signes[] = {' ', '+', ':', 'o'};
  return std::string(1, signes[haut]);
}

}  // namespace

std::vector<ligne> courbe(const historique& h, int canal, std::size_t largeur_, std::size_t hauteur, bool ascii) {
  // Both tables need nine entries, for 0 to 8 eighths of a cell filled; the ASCII one gives
  // several levels the same sign.
  static const char* const blocs[9] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
  static const char* const ascii_[9] = {" ", " ", "_", "_", ".", ".", ":", ":", "#"};
  const std::vector<double> v = colonnes(h, canal, largeur_);
  std::vector<ligne> r;
  for (std::size_t rangee = 0; rangee < hauteur; ++rangee) {
    std::string t;
    const long base = static_cast<long>((hauteur - 1 - rangee) * 8);
    for (double x : v) {
      if (std::isnan(x)) {
        // A missing reading leaves a mark on the bottom row, which tells it from a reading of
        // zero, drawn blank.
        t += rangee + 1 == hauteur ? (ascii ? "." : "·") : " ";
        continue;
      }
      // The level counts eighths of a cell over the whole height. For 160 on 2 rows it is 160 /
      // 256 * 16 = 10: the bottom row, base 0, is full and the top row, base 8, gets 2 eighths.
      const long niveau = std::lround(std::clamp(x, 0.0, 256.0) / 256.0 * static_cast<double>(hauteur * 8));
      const long k = std::clamp(niveau - base, 0L, 8L);
      t += (ascii ? ascii_ : blocs)[k];
    }
    r.push_back(ligne(t));
  }
  return r;
}

std::vector<ligne> croix(const historique& h, const extremes& ext, const echantillon& e, std::size_t hauteur,
                         bool ascii) {
  const std::size_t rangees = hauteur - 3, colonnes_ = rangees * 2;  // dots about square
  toile t(colonnes_, rangees);
  auto px = [&](double v) {
    return static_cast<long>(std::floor(std::clamp(v, 0.0, 255.999) / 256.0 * static_cast<double>(t.largeur())));
  };
  auto py = [&](double v) {
    return static_cast<long>(std::floor(std::clamp(v, 0.0, 255.999) / 256.0 * static_cast<double>(t.hauteur())));
  };
  for (long x = 0; x < t.largeur(); x += 2) t.poser(x, t.hauteur() / 2, centre);
  for (long y = 0; y < t.hauteur(); y += 2) t.poser(t.largeur() / 2, y, centre);
  if (ext.vus[0] && ext.vus[1]) {  // the range seen so far
    const long x0 = px(ext.min[0]), x1 = px(ext.max[0]), y0 = py(ext.min[1]), y1 = py(ext.max[1]);
    for (long i = x0; i <= x1; ++i) t.poser(i, y0, plage), t.poser(i, y1, plage);
    for (long y = y0; y <= y1; ++y) t.poser(x0, y, plage), t.poser(x1, y, plage);
  }
  const std::size_t recents = std::min<std::size_t>(h.points.size(), 12);  // a short trail
  for (std::size_t i = h.points.size() - recents; i < h.points.size(); ++i)
    if (h.points[i].lue[0] && h.points[i].lue[1]) t.poser(px(h.points[i].ead[0]), py(h.points[i].ead[1]), trace);
  const bool lue = commun::lue(e, 0) && commun::lue(e, 1);
  const auto cx = static_cast<std::size_t>(px(e.r.ead[0]) / 2), cy = static_cast<std::size_t>(py(e.r.ead[1]) / 4);
  const std::string trait = ascii ? "-" : "─", bord = ascii ? "|" : "│";
  std::string haut = ascii ? "+" : "┌", bas = ascii ? "+" : "└";
  for (std::size_t i = 0; i < colonnes_; ++i) haut += trait, bas += trait;
  std::vector<ligne> r{ligne(haut + (ascii ? "+" : "┐"), style::attenue)};
  for (std::size_t y = 0; y < rangees; ++y) {
    ligne l(bord, style::attenue);
    for (std::size_t i = 0; i < colonnes_; ++i) {
      if (lue && i == cx && y == cy)
        l += morceau{ascii ? "@" : "⣿", style::fort};
      else
        l += cellule_toile(t, i, y, ascii);
    }
    l += morceau{bord, style::attenue};
    r.push_back(l);
  }
  r.push_back(ligne(bas + (ascii ? "+" : "┘"), style::attenue));
  r.push_back(ligne(lue ? "X " + texte_court(e.r.ead[0]) + "  Y " + texte_court(e.r.ead[1])
                        : "X/Y: " + texte_sans_lecture(e.ea[commun::lue(e, 0) ? 1 : 0]),
                    style::attenue));
  return r;
}

std::vector<bloc> blocs_graphiques(const contexte_vue& c, int axe, std::size_t largeur_) {
  std::vector<bloc> b;
  if (!c.h) return b;
  const historique& h = *c.h;
  const std::vector<int> canaux = axe < 0 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6} : std::vector<int>{axe};
  std::size_t etiquette = 0;
  for (int k : canaux) etiquette = std::max(etiquette, largeur(court(c.n, k)) + (k == canal_chapeau ? 4 : 0) + 8);
  bloc graphes;
  const std::size_t pas = axe < 0 ? canaux.size() : 4;
  const std::size_t max_formes = axe < 0 ? 6 : 10;
  for (std::size_t f = 1; f <= max_formes; ++f) {
    const std::size_t rangs = axe < 0 ? f : f * pas;  // rows per chart
    std::vector<ligne> gauche;
    const std::size_t haut = (f > 1 ? 1 : 0) + rangs * canaux.size();
    // The X/Y box at the right, when the window leaves the charts room: at most a third of the width.
    const std::size_t tiers = largeur_ > etiquette ? (largeur_ - etiquette) / 3 : 0;
    const std::size_t haut_boite = std::min(haut, tiers >= 4 ? (tiers - 2) / 2 + 3 : 0);
    const std::size_t boite = haut_boite >= 6 ? (haut_boite - 3) * 2 + 2 : 0;
    const bool avec_boite = boite > 0 && largeur_ > boite + etiquette + 24;
    const std::size_t pris = 1 + etiquette + (avec_boite ? boite + 2 : 0);
    const std::size_t largeur_courbe = largeur_ > pris + 4 ? largeur_ - pris : 4;  // a narrow window cuts the charts
    if (f > 1)
      gauche.push_back(
          ligne(format("Analog inputs over the last %.0f s", static_cast<double>(largeur_courbe) * periode_graphe) +
                    (axe < 0 ? "" : ": " + c.n.ea[axe]),
                style::attenue));
    for (int k : canaux) {
      const std::vector<ligne> lignes_courbe = courbe(h, k, largeur_courbe, rangs, c.ascii);
      for (std::size_t i = 0; i < lignes_courbe.size(); ++i) {
        std::string nom;
        if (i == 0) {
          // The hat in degrees, as its chart draws it.
          const bool chapeau = k == canal_chapeau;
          const bool lue = chapeau ? direction(c.p.e) : commun::lue(c.p.e, k);
          const double v = chapeau ? c.p.e.h.degres : c.p.e.r.ead[k];
          nom = cadrer(court(c.n, k) + (chapeau ? (c.ascii ? " deg" : "°") : ""), etiquette - 7) +
                (lue ? a_droite(texte_court(v), 6) + " " : std::string("     - "));
        }
        ligne l(cadrer(nom, etiquette), style::attenue);
        for (const morceau& m : lignes_courbe[i].morceaux) l += m;
        gauche.push_back(l);
      }
    }
    std::vector<ligne> lignes_forme = avec_boite ? cote_a_cote(gauche, etiquette + largeur_courbe,
                                                               croix(h, c.p.x, c.p.e, haut_boite, c.ascii), c.ascii)
                                                 : gauche;
    graphes.formes.push_back({f == 1 ? rang::entrees : rang::manette + static_cast<int>(f), lignes_forme});
  }
  b.push_back(graphes);
  b.push_back(bloc_boutons_resume(c));
  b.push_back(bloc_sorties_resume(c));
  return b;
}

}  // namespace moniteur
