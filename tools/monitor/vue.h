#pragma once
// The live view: the table redrawn in place several times a second, and keys
// that drive the outputs.
#include <functional>

#include "codes.h"
#include "releve.h"
#include "tableau.h"

namespace moniteur {

// avant(t) runs before each reading, t in seconds since the start.
code_sortie vue_directe(const dll& d, const noms& n, const contexte& c, const std::function<void(double)>& avant);

}  // namespace moniteur
