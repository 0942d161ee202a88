#pragma once
// The live view, and the screen of a recording: the table or the graphs
// redrawn in place several times a second, and keys that drive the outputs.
// A recording runs without a console too, until it ends or Ctrl+C.
#include <optional>

#include "codes.h"
#include "moteur.h"
#include "options.h"

namespace moniteur {

using commun::code_sortie;

code_sortie ecran(commun::moteur& m, const reglages& r, std::optional<commun::run> a_enregistrer);

}  // namespace moniteur
