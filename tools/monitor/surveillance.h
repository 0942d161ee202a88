#pragma once
// --events: one line per change on standard output, each with its ISO 8601
// timestamp, flushed as it comes, from the run's start to its end: its stop
// condition, --duration, q, Esc or Ctrl+C.
#include "codes.h"
#include "moteur.h"
#include "options.h"

namespace moniteur {

commun::code_sortie surveiller(commun::moteur& m, const reglages& r, commun::run a_suivre);

}  // namespace moniteur
