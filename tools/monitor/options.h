#pragma once
// The monitor's command line: what to do, and the acquisition it runs.
#include <optional>
#include <string>
#include <vector>

#include "lignes.h"
#include "ligne_commande.h"

namespace moniteur {

// The live view, --once, --log, --events, --plot.
enum class mode { direct, instantane, enregistrement, evenements, trace };

struct reglages {
  mode m = mode::direct;
  commun::reglages_acquisition acq;
  bool json = false;                 // --json
  double seuil = 1;                  // --threshold
  std::string trace, image;          // --plot LOG, --out FILE.svg
  bool ajuster = false;              // --fit
  std::optional<taille> dimensions;  // --size
  bool ascii = false;                // --ascii
  bool aide = false, version = false;
};

struct lecture_options {
  reglages r;
  std::string erreur;  // not empty: the command line is wrong, and this says why
};

lecture_options lire_options(const std::vector<std::string>& arguments);

// "COLSxROWS", as --size takes it.
std::optional<taille> lire_taille(const std::string& texte);

// Samples per second when --rate is not given.
double frequence(const reglages& r);

std::string texte_aide();

}  // namespace moniteur
