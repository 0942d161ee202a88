#pragma once
// A session with the DLL, as the engine runs it: the DLL loaded and bound, its
// names read once, joystick 1 followed (real or simulated, answering or not),
// and one sample of every channel whenever the engine asks.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "echantillon.h"
#include "liaison.h"
#include "manette.h"
#include "releve.h"
#include "simulation.h"

namespace commun {

enum class choix_manette { selon_manette, simulee, reelle };  // default, --simulate, --no-simulate

inline constexpr double intervalle_sonde = 0.5;  // seconds between two questions to the system

// The system's joystick 1 as a thread of its own last asked it: asking may
// block for milliseconds (the system looks for devices again), which a
// sampling thread cannot afford.
struct sonde_systeme {
  std::mutex m;
  presence p;
  capacites caps;         // as the system describes it when it answers
  std::uint64_t vue = 0;  // counts the questions asked
};

// Asks the system now, into the probe.
void sonder(sonde_systeme& s);

struct session {
  dll d;
  noms n;
  choix_manette choix = choix_manette::selon_manette;
  std::optional<double> instant;  // the simulation frozen at this time
  bool simulee = false;           // the simulation serves the DLL now
  bool simulable = true;          // the DLL's device imports can be redirected
  presence p;                     // the joystick the DLL reads
  presence reelle;                // the real joystick 1, as last asked
  capacites caps;
  bool simulation_choisie = false;  // chosen by itself because no joystick answered
  // The real joystick comes from a probe when one runs (the engine's), else
  // it is asked on the session's own thread twice a second.
  sonde_systeme* sonde = nullptr;
  std::uint64_t sonde_vue = 0;
  capacites caps_reelles;
  double prochaine_sonde = 0;
};

struct echec_session {
  enum { chargement, export_absent, interception } genre;
  std::string message;
  unsigned long erreur = 0;  // chargement: the system's error code
};

// Loads the DLL and chooses the joystick: the simulation when asked, or by
// default when joystick 1 does not answer.
std::optional<echec_session> ouvrir(session& s, const std::string& dll, choix_manette choix,
                                    std::optional<double> instant);

// One sample at t seconds, its states decided; the simulation moves on to t
// first (or stays at its frozen time). In the default choice, a real joystick
// that appears replaces the simulation and one that goes gives way to it again.
echantillon prendre(session& s, double t);

// Plugs the simulated joystick in or out (only while simulated).
void basculer_branchement(session& s);

// Switches the simulated joystick on or off while the session runs, for a
// front end that offers the choice; off, the real devices serve the DLL again
// and stay chosen. Says why when the DLL's device imports cannot be redirected.
std::optional<std::string> simuler(session& s, bool oui);

}  // namespace commun
