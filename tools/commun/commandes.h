#pragma once
// What a front end's controls do to the outputs, through the DLL, and the
// words that say what was done or why it was not: the same for a key and for
// a button. Called on the engine's thread, the only one that calls the DLL.
#include <string>

#include "acquisition.h"

namespace commun {

// What a command did, or why it did nothing.
struct avis {
  std::string texte;
  bool refus = false;
};

// Both forms of the analog output, so that their readbacks agree: the real as
// given, the integer as the real rounded (to the nearest, ties to even) and
// held within the 32-bit range, which the text says when it holds it.
avis ecrire_analogique(const session& s, double v, const std::string& note = {});
// Steps the analog output by pas from its readback.
avis pas_analogique(const session& s, double pas);
// A typed value, read with the library's syntax: written, or refused with the reason.
avis saisir_analogique(const session& s, const std::string& texte);
// Binary output canal from 1 to 0 or from anything else to 1.
avis basculer_binaire(const session& s, int canal);
// Plugs the simulated joystick in or out.
avis basculer_simulee(session& s);
// The simulation on or off.
avis choisir_simulation(session& s, bool oui);

}  // namespace commun
