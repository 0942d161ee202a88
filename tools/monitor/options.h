#pragma once
// The command line: what to do, where the DLL is, whether the joystick is simulated.
#include <optional>
#include <string>
#include <vector>

#include "acquisition.h"
#include "lignes.h"

namespace moniteur {

// The live view, --once, --log, --events, --plot.
enum class mode { direct, instantane, enregistrement, evenements, trace };

struct reglages {
  mode m = mode::direct;
  std::string dll = "gameport.dll";
  std::string fichier;              // --log
  std::optional<double> frequence;  // --rate, samples per second
  std::optional<double> duree;      // --duration in seconds; none: until stopped
  commun::choix_manette simulation = commun::choix_manette::selon_manette;
  std::optional<double> instant;             // --sim-time: the simulation frozen at this time
  bool json = false;                         // --json
  bool ajout = false, remplacement = false;  // --append, --force
  char separateur = ',';                     // --sep
  double seuil = 1;                          // --threshold
  std::string trace, image;                  // --plot LOG, --out FILE.svg
  std::optional<taille> dimensions;          // --size
  bool ascii = false;                        // --ascii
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

extern const char* const texte_aide;

}  // namespace moniteur
