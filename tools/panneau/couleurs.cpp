#include "couleurs.h"

#include "plateforme.h"

namespace panneau {

palette palette_systeme() {
  palette p;
  p.contraste = contraste_eleve();
  p.fond = GetSysColor(COLOR_WINDOW);
  p.texte = GetSysColor(COLOR_WINDOWTEXT);
  p.attenue = GetSysColor(COLOR_GRAYTEXT);
  p.cadre = GetSysColor(COLOR_BTNSHADOW);
  p.surligne = GetSysColor(COLOR_HIGHLIGHT);
  p.texte_surligne = GetSysColor(COLOR_HIGHLIGHTTEXT);
  p.face = GetSysColor(COLOR_BTNFACE);
  p.texte_face = GetSysColor(COLOR_BTNTEXT);
  p.erreur = p.contraste ? p.texte_face : RGB(192, 0, 0);
  p.avertissement = p.contraste ? GetSysColor(COLOR_INFOTEXT) : RGB(122, 65, 0);
  p.fond_avertissement = p.contraste ? GetSysColor(COLOR_INFOBK) : RGB(255, 244, 206);
  p.bord_avertissement = p.contraste ? GetSysColor(COLOR_INFOTEXT) : RGB(224, 145, 0);
  // Grid lines halfway between the background and the muted text.
  p.grille = RGB((GetRValue(p.fond) + GetRValue(p.attenue)) / 2, (GetGValue(p.fond) + GetGValue(p.attenue)) / 2,
                 (GetBValue(p.fond) + GetBValue(p.attenue)) / 2);
  // Axes told apart by colour, from a palette readable on white and by most colour-blind readers.
  constexpr COLORREF couleurs[commun::nombre_ea] = {RGB(0, 114, 178),   RGB(213, 94, 0),   RGB(0, 158, 115),
                                                    RGB(204, 121, 167), RGB(86, 180, 233), RGB(230, 159, 0),
                                                    RGB(90, 90, 90)};
  constexpr int traits[commun::nombre_ea] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID, PS_DASH};
  for (int c = 0; c < commun::nombre_ea; ++c) {
    p.series[c] = p.contraste ? p.texte : couleurs[c];
    p.styles[c] = p.contraste ? traits[c] : PS_SOLID;
  }
  if (p.contraste) p.series[commun::nombre_ea - 2] = p.surligne;  // two solid lines: one in the highlight colour
  p.grille = p.contraste ? p.attenue : p.grille;
  return p;
}

}  // namespace panneau
