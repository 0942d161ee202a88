#pragma once
// The panel's main window.
#include <windows.h>

#include <optional>

#include "ligne_commande.h"
#include "moteur.h"

namespace panneau {

// Makes and shows the window over an opened engine, which it starts, with the
// command line's log if given (acq fills the log box); null if it cannot.
HWND ouvrir_fenetre(HINSTANCE instance, commun::moteur& m, const commun::reglages_acquisition* acq,
                    std::optional<commun::run> initial, int affichage);
// What the command line's log said when it ended; empty if there was none.
std::string bilan_lancement();

}  // namespace panneau
