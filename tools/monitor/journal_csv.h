#pragma once
// Acquisition to a CSV file: one row per sample, written and flushed as it is
// taken, so that a recording stopped at any moment keeps every row so far.
#include <functional>
#include <string>

#include "codes.h"
#include "options.h"
#include "releve.h"

namespace moniteur {

// The header: the time column, then every channel by its name text.
std::string entete_csv(const noms& n);
// One sample at t seconds from the start.
std::string ligne_csv(double t, const releve& r);

// Records as the settings say; avant(t) runs before each sample.
code_sortie enregistrer(const dll& d, const noms& n, const reglages& r, const std::function<void(double)>& avant);

}  // namespace moniteur
