#pragma once
// The simulated joystick and devices: the loaded DLL's imports of the joystick,
// keyboard and tray services are redirected here, so the DLL reads a joystick that
// moves by itself, and what it sends to the keyboard and the tray is recorded
// and shown instead of carried out. The state is the process's: one DLL is
// simulated at a time, from the thread that calls it.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>

#include "manette.h"
#include "releve.h"
#include "services.h"

namespace simulation {

// The joystick at t seconds: axes moving smoothly over their range, the hat
// turning through its eight directions and the centre, buttons pressed in turn.
intercept::position_manette a_l_instant(double t);

// Redirects the DLL's device imports; gives the name of the first one it could
// not redirect (then nothing may be carried out safely), or an empty text.
std::string installer(HMODULE dll);
// Gives the DLL back the system's services.
void retirer(HMODULE dll);

// The simulated joystick can be unplugged and plugged in again: unplugged, it
// answers as a missing joystick does (JOYERR_UNPLUGGED, the record untouched).
void brancher(bool branchee);
bool branchee();
commun::presence presence();
// What the system would say of the simulated joystick.
commun::capacites capacites();

// What the joystick reports from now on, until the next call.
void servir(const intercept::position_manette& p);
const intercept::position_manette& servie();

// The simulated devices as the DLL's calls left them.
commun::appareils etat();

// The last calls the DLL made to the keyboard and the tray, oldest first, and
// how many it made in all (a new call changes the count).
const std::deque<std::string>& journal();
std::uint64_t nombre_appels();

}  // namespace simulation
