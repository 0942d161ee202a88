#pragma once
// The window class of the drawn controls (what they show is in dessins.h):
// child windows that paint into a memory bitmap first, so that a redraw at
// forty frames a second never flickers. What each shows comes from its
// parent, through one painting function; its window text is its accessible
// name, which the parent keeps up to date.
#include <windows.h>

namespace panneau {

using peintre = void (*)(HWND parent, int id, HDC dc, RECT zone);

void enregistrer_classe_dessin(HINSTANCE instance, peintre p);
// Draws a control now, without waiting for the system to ask.
void peindre_maintenant(HWND h);

}  // namespace panneau
