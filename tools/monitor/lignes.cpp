/*
 * Measures, cuts and joins styled lines, then chooses which blocks fit a window. Widths are in
 * screen columns and not bytes, since the text is UTF-8.
 */
#include "lignes.h"

#include <algorithm>

#include "texte.h"

namespace moniteur {

std::string texte(const ligne& l) {
  std::string t;
  for (const morceau& m : l.morceaux) t += m.texte;
  return t;
}

std::size_t largeur_de(const ligne& l) {
  std::size_t n = 0;
  for (const morceau& m : l.morceaux) n += commun::largeur(m.texte);
  return n;
}

ligne a_largeur(const ligne& l, std::size_t n) {
  ligne r;
  std::size_t vues = 0;
  for (const morceau& m : l.morceaux) {
    if (vues >= n) break;
    const std::size_t w = commun::largeur(m.texte);
    if (vues + w <= n) {
      r += m;
      vues += w;
    } else {
      // The run that crosses the limit is cut and keeps its style: runs of 6 and 6 columns for n =
      // 8 give 6 and 2.
      const std::string t = commun::cadrer(m.texte, n - vues);
      r += morceau{t, m.s};
      vues = n;
    }
  }
  if (vues < n) r += std::string(n - vues, ' ');
  return r;
}

std::vector<ligne> cote_a_cote(const std::vector<ligne>& a, std::size_t gauche, const std::vector<ligne>& b) {
  std::vector<ligne> r;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    // Rows past the end of a are filled with blanks, so b stays aligned.
    ligne l = i < a.size() ? a_largeur(a[i], gauche) : ligne(std::string(gauche, ' '));
    if (i < b.size()) {
      l += "  ";
      for (const morceau& m : b[i].morceaux) l += m;
    }
    r.push_back(l);
  }
  return r;
}

std::vector<ligne> disposer(const std::vector<bloc>& blocs, std::size_t hauteur) {
  struct candidate {
    int rang;
    std::size_t bloc, forme;
  };
  std::vector<candidate> ordre;
  for (std::size_t b = 0; b < blocs.size(); ++b)
    for (std::size_t f = 0; f < blocs[b].formes.size(); ++f) ordre.push_back({blocs[b].formes[f].rang, b, f});
  // Stable, so equal ranks keep the order of the blocks, then that of their forms.
  std::stable_sort(ordre.begin(), ordre.end(), [](const candidate& x, const candidate& y) { return x.rang < y.rang; });
  constexpr std::size_t aucune = static_cast<std::size_t>(-1);
  std::vector<std::size_t> choisie(blocs.size(), aucune);
  std::size_t prises = 0;
  for (const candidate& c : ordre) {
    const std::size_t avant = choisie[c.bloc] == aucune ? 0 : blocs[c.bloc].formes[choisie[c.bloc]].lignes.size();
    const std::size_t apres = blocs[c.bloc].formes[c.forme].lignes.size();
    // A more compact form that comes later in rank never replaces a fuller one.
    if (choisie[c.bloc] != aucune && c.forme <= choisie[c.bloc]) continue;
    // A larger form replaces the block's current one, so only the difference counts. For 10 rows
    // with A at 3 and B at 4, an A of 8 would need 7 - 3 + 8 = 12 and is passed over; later
    // candidates may still fit.
    if (prises - avant + apres > hauteur) continue;
    prises = prises - avant + apres;
    choisie[c.bloc] = c.forme;
  }
  std::vector<ligne> r;
  // Rank decides what is shown, but the lines come out in the order of the blocks.
  for (std::size_t b = 0; b < blocs.size(); ++b)
    if (choisie[b] != aucune)
      r.insert(r.end(), blocs[b].formes[choisie[b]].lignes.begin(), blocs[b].formes[choisie[b]].lignes.end());
  return r;
}

}  // namespace moniteur
