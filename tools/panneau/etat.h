#pragma once
// The window's state: the engine it shows, what is shown, and the fonts and
// colours of the window's DPI and theme.
#include <windows.h>

#include <atomic>
#include <map>
#include <string>

#include "couleurs.h"
#include "dessins.h"
#include "disposition.h"
#include "codes.h"
#include "historique.h"
#include "libelles_panneau.h"
#include "moteur.h"

namespace panneau {

inline constexpr UINT message_echantillon = WM_APP + 1;
inline constexpr UINT_PTR minuterie_defilement = 1;  // scrolls the chart between samples

// Thirty-two frames a second while the joystick moves: smooth, a little above
// the thirty that the panel must keep, and each frame is a round of redraws
// that costs under Wine; twenty once it has been still for half a second,
// four while no joystick answers.
inline constexpr commun::rythme rythme_panneau{1.0 / 32, 1.0 / 20, 1.0 / 4, 1.0, 0.1};
inline constexpr double periode_affichage = rythme_panneau.mobile;
inline constexpr double periode_noms = 0.25;  // seconds between two updates of the drawings' accessible names

struct etat_panneau {
  HWND h = nullptr;
  HINSTANCE instance = nullptr;
  commun::moteur* m = nullptr;
  std::atomic<bool> poste{false};  // a publication message is on its way
  bool run_de_lancement = false;   // the log of the command line: its end closes the window
  int code = commun::succes;       // the exit code, once the window closes
  std::string bilan_lancement;     // what the command line's log said when it ended

  // The window's DPI, its fonts and measures, and the theme's colours.
  UINT dpi = 96;
  HFONT police = nullptr, grasse = nullptr;
  HDC mesure = nullptr;  // a memory DC of the panel's own, where texts are measured
  mesures me;
  bool pret = false;  // the controls are made and measured
  palette pal;
  int parties[parties_etat] = {};  // the status bar's figures: each part's width
  unsigned figures = 0;            // the figures shown, a bit each
  int place_etat = 0;              // the room for the text of the status bar's first part

  // What is shown.
  commun::publication vue;
  bool vue_recue = false;
  double noms_poses = -1;                        // when the drawings' accessible names were last set
  double maintenant = 0;                         // the session's time the pictures are drawn at
  bool defile = false;                           // the scrolling timer runs
  bool graphique_du = false, croix_due = false;  // a sample changed them: redrawn at the next frame
  commun::historique histoire{12, {}};
  bool cochees[commun::nombre_ea] = {true, true};
  std::map<int, std::wstring> textes;  // each control's text, set only when it changes
  barre barres[commun::nombre_ea];
  voyant voyants[commun::nombre_eb];
  boussole cadran;
  croix manche;
  options_disposition disposition;
  bool appels_montres = false;  // the call list is laid out: the joystick is simulated
  std::string nom_propose;      // the log name the panel offered
  bool renouveler_nom = false;  // that name was used: offer a new one when the log ends
  bool journal_actif = false;
  std::string dernier_journal;  // how the last log ended
  bool avis_refus = false;      // the notice line says why something was refused
  HWND focus = nullptr;         // the control that had the focus when the window was left
};

// Sets a control's text when it differs from what it shows; true if it changed.
bool poser_texte(etat_panneau& e, int id, const std::string& utf8);
// Says what was done or why not in the notice line (in the error colour for a refusal).
void dire(etat_panneau& e, const std::string& texte, bool refus = false);
// Lays the window out again if the texts now need other rows, growing it to its smallest size if it is below.
void revoir_disposition(etat_panneau& e);
// The status bar's parts: its text alone while no log runs, the figures beside it while one does.
void poser_parties(etat_panneau& e);

}  // namespace panneau
