#pragma once
// What a front end's controls do to the outputs, through the DLL, and the
// words that say what was done: the same for a key and for a button.
#include <string>

#include "acquisition.h"

namespace commun {

// Both forms of the analog output, so that their readbacks agree: the real as
// given, the integer as the real rounded (to the nearest, ties to even) and
// held within the 32-bit range.
std::string ecrire_analogique(const session& s, double v, const std::string& note = {});
// Steps the analog output by pas from its readback.
std::string pas_analogique(const session& s, double pas);
// A typed value, read with the library's syntax: written, or refused with the reason.
std::string saisir_analogique(const session& s, const std::string& texte);
// Binary output canal from 1 to 0 or from anything else to 1.
std::string basculer_binaire(const session& s, int canal);
// Plugs the simulated joystick in or out.
std::string basculer_simulee(session& s);

}  // namespace commun
