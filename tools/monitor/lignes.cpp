/*
 * Brings styled lines to an exact width and picks which lines of a set of blocks fit a window's
 * height. a_largeur counts with commun::largeur, in columns rather than bytes, and cote_a_cote
 * relies on it to keep the right part aligned. disposer takes or leaves whole forms, looks at
 * heights alone and leaves widths as they are.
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

ligne a_largeur(const ligne& l, std::size_t n, bool ascii) {
  std::size_t total = 0;
  for (const morceau& m : l.morceaux) total += commun::largeur(m.texte);
  if (total <= n) {
    ligne r = l;
    if (total < n) r += std::string(n - total, ' ');
    return r;
  }
  const std::string points = ascii ? "..." : "…";
  // A width narrower than the mark gives it all the room, so the subtraction below cannot wrap: n
  // = 2 in ASCII leaves garde at 0 and yields "..".
  const std::size_t marque = std::min(commun::largeur(points), n);
  const std::size_t garde = n - marque;  // the columns of text kept before the mark
  ligne r;
  std::size_t vues = 0;
  style dernier = l.morceaux.empty() ? style::normal : l.morceaux.front().s;
  for (const morceau& m : l.morceaux) {
    if (vues >= garde) break;
    dernier = m.s;
    const std::size_t w = commun::largeur(m.texte);
    if (vues + w <= garde) {
      r += m;
      vues += w;
    } else {
      // cadrer pads a wide character that does not fit with a blank: the width stays exact.
      r += morceau{commun::cadrer(m.texte, garde - vues), m.s};
      vues = garde;
    }
  }
  // "…" is one character of several bytes, so it goes in whole or not at all; substr may cut the
  // ASCII dots alone.
  r += morceau{ascii ? points.substr(0, marque) : marque ? points : std::string(), dernier};
  return r;
}

std::vector<ligne> cote_a_cote(const std::vector<ligne>& a, std::size_t gauche, const std::vector<ligne>& b,
                               bool ascii) {
  std::vector<ligne> r;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    ligne l = i < a.size() ? a_largeur(a[i], gauche, ascii) : ligne(std::string(gauche, ' '));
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
  // Stable, so that among equal ranks the earlier block is served first, and within a block the
  // more compact form.
  std::stable_sort(ordre.begin(), ordre.end(), [](const candidate& x, const candidate& y) { return x.rang < y.rang; });
  constexpr std::size_t aucune = static_cast<std::size_t>(-1);
  std::vector<std::size_t> choisie(blocs.size(), aucune);
  std::size_t prises = 0;
  for (const candidate& c : ordre) {
    const std::size_t avant = choisie[c.bloc] == aucune ? 0 : blocs[c.bloc].formes[choisie[c.bloc]].lignes.size();
    const std::size_t apres = blocs[c.bloc].formes[c.forme].lignes.size();
    if (choisie[c.bloc] != aucune && c.forme <= choisie[c.bloc]) continue;
    // A form too tall is passed over without ending the search. With hauteur 10 and 8 rows taken,
    // growing a block from 3 rows to 6 would need 11, so it keeps its 3; a later block of 2 rows
    // still fits.
    if (prises - avant + apres > hauteur) continue;
    prises = prises - avant + apres;
    choisie[c.bloc] = c.forme;
  }
  std::vector<ligne> r;
  for (std::size_t b = 0; b < blocs.size(); ++b)
    if (choisie[b] != aucune)
      r.insert(r.end(), blocs[b].formes[choisie[b]].lignes.begin(), blocs[b].formes[choisie[b]].lignes.end());
  return r;
}

}  // namespace moniteur
