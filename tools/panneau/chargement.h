#pragma once
// The DLL the panel loads: gameport.dll beside the panel unless --dll names
// another, and what to tell the user when it cannot be used or the log cannot
// start.
#include <string>

#include "acquisition.h"
#include "moteur.h"

namespace panneau {

// The DLL beside the running panel, UTF-8.
std::string chemin_dll();

struct refus {
  std::string titre, texte;  // the message box's caption and text
  int code;                  // the exit code
  std::string console;       // the same for a console, on one line
};

// Why the session could not be opened, in words a user can act on: which
// file, which error, and what a DLL of the other bitness means.
refus expliquer(const commun::echec_session& e, const std::string& chemin);
// Why the command line's log could not start.
refus expliquer(const commun::echec_run& e);

}  // namespace panneau
