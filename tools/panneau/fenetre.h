#pragma once
// The panel's main window.
#include <windows.h>

#include "acquisition.h"

namespace panneau {

// Makes and shows the window over an opened session; null if it cannot.
HWND ouvrir_fenetre(HINSTANCE instance, commun::session& s, int affichage);

}  // namespace panneau
