#pragma once
// The panel's colours: the system's, so that high-contrast themes work, and a
// colour per charted axis that a high-contrast theme replaces by line styles.
#include <windows.h>

#include "releve.h"

namespace panneau {

struct palette {
  bool contraste = false;  // a high-contrast theme: system colours only
  COLORREF fond, texte, attenue, grille, cadre, surligne, texte_surligne, face, texte_face;
  COLORREF erreur;  // what was refused: red, or the text colour under high contrast
  // A warning (the banner): dark amber on pale amber with an amber edge, or the tooltip colours under high contrast.
  COLORREF avertissement, fond_avertissement, bord_avertissement;
  COLORREF series[commun::nombre_ea];
  int styles[commun::nombre_ea];  // pen styles: solid, or dashed under high contrast
};

palette palette_systeme();

}  // namespace panneau
