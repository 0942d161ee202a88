#pragma once
// The command line: what to show, where the DLL is, whether the joystick is simulated.
#include <optional>
#include <string>
#include <vector>

namespace moniteur {

enum class mode { direct, instantane, enregistrement };  // live view, --once, --log
enum class simulation_voulue { selon_manette, oui, non };  // default, --simulate, --no-simulate

struct reglages {
  mode m = mode::direct;
  std::string dll = "gameport.dll";
  std::string fichier;                // --log
  double frequence = 10.0;            // --rate, samples per second
  std::optional<double> duree;        // --duration in seconds; none: until stopped
  simulation_voulue simulation = simulation_voulue::selon_manette;
  std::optional<double> instant;      // --sim-time: the simulation frozen at this time
  bool aide = false;
};

struct lecture_options {
  reglages r;
  std::string erreur;  // not empty: the command line is wrong, and this says why
};

lecture_options lire_options(const std::vector<std::string>& arguments);

extern const char* const texte_aide;

}  // namespace moniteur
