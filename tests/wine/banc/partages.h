#pragma once
// Virtual devices that several threads may drive at once and that allocate
// nothing, for stress and long runs: the joystick reports fixed positions, the
// keyboard keeps its table under a lock (a synthesized release toggles the
// key's lock bit, as Windows does), the tray only counts its commands. The
// journals of peripheriques.h would race and grow without bound here.
#include <windows.h>

#include <array>
#include <cstdint>

#include "services.h"

namespace partages {

using positions = intercept::position_manette;

struct compteurs {
  long lectures_ex, lectures, tables_lues, tables_ecrites, balayages, frappes, commandes_cd;
};

// Resets the counters and the keyboard, sets the positions and redirects the
// DLL's device imports. Fails the test when one import is missing.
void installer(HMODULE dll, const positions& p);

compteurs lire();
std::array<BYTE, 256> table_clavier();

}  // namespace partages
