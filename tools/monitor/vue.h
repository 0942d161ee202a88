#pragma once
// The live view: the table or the graphs redrawn in place several times a
// second, and keys that drive the outputs.
#include "acquisition.h"
#include "codes.h"
#include "options.h"

namespace moniteur {

code_sortie vue_directe(commun::session& s, const reglages& r);

}  // namespace moniteur
