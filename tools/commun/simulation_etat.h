#pragma once
// The simulated devices' state, shared by the stand-in services that change it
// and the functions that report it; one process, one simulation.
#include <windows.h>

#include <string>

#include "services.h"

namespace simulation::etat_interne {

extern intercept::position_manette position;  // what the joystick reports
extern bool presente;                         // plugged in
extern BYTE table_clavier[256];               // the keyboard state the DLL reads and writes
extern bool tiroir;                           // the tray open

// Records one call of the DLL, as the call log shows it.
void noter(std::string texte);

}  // namespace simulation::etat_interne
