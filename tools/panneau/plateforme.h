#pragma once
// The one seam between the panel and what differs between Windows versions:
// the DPI functions of Windows 10 are looked up at run time, so that the panel
// still starts on older systems, where the whole screen has one DPI.
#include <windows.h>

#include <string>

namespace panneau {

inline constexpr UINT dpi_standard = 96;

// The DPI of the monitor the window is on (per-monitor awareness), or the system's.
UINT dpi_fenetre(HWND h);
UINT dpi_systeme();

// The system's message font and a metric at that DPI.
LOGFONTW police_messages(UINT dpi);
int metrique(int index, UINT dpi);

// The window size that gives this client size.
SIZE taille_fenetre(SIZE client, DWORD style, DWORD style_etendu, UINT dpi);

// The user's documents folder, UTF-8, ending in a backslash; empty if the system does not say.
std::string dossier_documents();

// Whether a high-contrast theme is on: then only system colours are used.
bool contraste_eleve();

inline int mise_a_l_echelle(int logique, UINT dpi) { return MulDiv(logique, static_cast<int>(dpi), dpi_standard); }

}  // namespace panneau
