#pragma once
// Acquisition to a CSV file on absolute deadlines, one whole row per sample,
// with the latest values, a progress bar and the time left on the console
// while it runs.
#include "acquisition.h"
#include "codes.h"
#include "options.h"

namespace moniteur {

code_sortie enregistrer(commun::session& s, const reglages& r);

}  // namespace moniteur
