/*
 * Builds the keys line by trying long words, then short ones, and dropping the key with the lowest
 * garde until the text fits.
 */
#include "touches.h"

#include <algorithm>

#include "texte.h"

namespace moniteur {

std::string ligne_touches(const std::vector<aide_touche>& t, std::size_t largeur) {
  auto joindre = [&](const std::vector<const aide_touche*>& v, bool longues) {
    std::string r;
    for (const aide_touche* a : v) r += (r.empty() ? "" : "  ") + a->touche + " " + (longues ? a->longue : a->courte);
    return longues ? "Keys: " + r : r;
  };
  std::vector<const aide_touche*> v;
  for (const aide_touche& a : t) v.push_back(&a);
  for (;;) {
    for (bool longues : {true, false}) {
      const std::string r = joindre(v, longues);
      // The strict comparison leaves at least one column free. The last key in short words is
      // returned even when too wide, which ends the loop.
      if (commun::largeur(r) < largeur || (v.size() <= 1 && !longues)) return r;
    }
    // Drop the key kept least long.
    auto moins = std::min_element(v.begin(), v.end(),
                                  [](const aide_touche* a, const aide_touche* b) { return a->garde < b->garde; });
    v.erase(moins);
  }
}

}  // namespace moniteur
