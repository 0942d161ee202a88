#pragma once
// The monitor's table as text lines: the same lines make the live view and the
// --once snapshot.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "releve.h"
#include "simulation.h"

namespace moniteur {

// What the table shows besides the channels.
struct contexte {
  std::string chemin;    // the DLL file
  std::string raison;    // why the joystick is simulated, when the monitor chose it
  std::string banniere;  // says that the joystick is simulated; empty: real devices
  bool simule = false;
  const std::deque<std::string>* journal = nullptr;  // the simulated devices' calls; null: not shown
};

// How readily a line gives way when the window is short, the first first.
enum importance { vide, detail_journal, annexe, titre_section, aide, essentielle };

struct ligne {
  std::string texte;
  importance poids = essentielle;
};

std::vector<ligne> tableau(const noms& n, const releve& r, const contexte& c);

// The lines that fit in hauteur rows: the least important give way first;
// the last line (the status line) always stays.
std::vector<std::string> ajuster(std::vector<ligne> lignes, std::size_t hauteur);

// The hat's reading in words: "centred" or a direction.
std::string chapeau(double ead);

}  // namespace moniteur
