#pragma once
// The keys line: as many of the keys as the width allows, in long words when
// they fit, in short ones otherwise; "q quit" always stays.
#include <string>
#include <vector>

namespace moniteur {

struct aide_touche {
  std::string touche, longue, courte;
  int garde;  // kept longest: the higher, the later it is dropped
};

std::string ligne_touches(const std::vector<aide_touche>& t, std::size_t largeur);

}  // namespace moniteur
