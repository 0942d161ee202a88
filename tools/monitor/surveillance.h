#pragma once
// --events: one line per change on standard output, each with its ISO 8601
// timestamp, flushed as it comes, until --duration, q, Esc or Ctrl+C.
#include "acquisition.h"
#include "codes.h"
#include "options.h"

namespace moniteur {

code_sortie surveiller(commun::session& s, const reglages& r);

}  // namespace moniteur
