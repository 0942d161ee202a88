#pragma once
// The window's state: the session, the sampling thread, what is shown, and the
// fonts and colours of the window's DPI and theme.
#include <windows.h>

#include <map>
#include <string>

#include "couleurs.h"
#include "dessins.h"
#include "disposition.h"
#include "echantillonneur.h"
#include "historique.h"

namespace panneau {

inline constexpr UINT message_echantillon = WM_APP + 1;
inline constexpr UINT_PTR minuterie_defilement = 1;  // scrolls the chart between samples

struct etat_panneau {
  HWND h = nullptr;
  HINSTANCE instance = nullptr;
  commun::session* s = nullptr;
  echantillonneur ech;

  // The window's DPI, its fonts and measures, and the theme's colours.
  UINT dpi = 96;
  HFONT police = nullptr, grasse = nullptr;
  mesures m;
  palette pal;
  HBRUSH brosse_avis = nullptr;

  // What is shown.
  publication vue;
  bool vue_recue = false;
  double maintenant = 0;  // the session's time the pictures are drawn at
  bool defile = false;    // the scrolling timer runs
  commun::historique histoire;
  bool cochees[commun::nombre_ea] = {true, true};
  std::map<int, std::wstring> textes;  // each control's text, set only when it changes
  barre barres[commun::nombre_ea];
  voyant voyants[commun::nombre_eb];
  boussole cadran;
  croix manche;
  options_disposition disposition;
  std::string nom_propose;      // the log name the panel offered
  bool renouveler_nom = false;  // that name was used: offer a new one when the log ends
  bool journal_actif = false;
  HWND focus = nullptr;  // the control that had the focus when the window was left
};

// Sets a control's text when it differs from what it shows; true if it changed.
bool poser_texte(etat_panneau& e, int id, const std::string& utf8);

}  // namespace panneau
