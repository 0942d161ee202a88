#pragma once
// The panel's command line.
#include <optional>
#include <string>
#include <vector>

namespace panneau {

struct reglages {
  bool simuler = false;           // --simulate
  std::optional<double> instant;  // --sim-time: the simulation frozen at this time (implies --simulate)
  bool aide = false, version = false;
};

struct lecture_options {
  reglages r;
  std::string erreur;  // not empty: the command line is wrong, and this says why
};

lecture_options lire_options(const std::vector<std::string>& arguments);

extern const char* const texte_aide;

}  // namespace panneau
