#pragma once
// What the panel's tests do to the shipped panel, as a second program would:
// start it on the tests' own desktop, find its window, read its controls with
// ordinary window messages, press its buttons, read its message boxes.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace essai {

// The tests' desktop: made once and used by this thread and every panel started,
// so that the windows show on the virtual display the test was given.
void preparer_bureau();

// A Windows path from a Unix one (Wine maps / to Z:), unchanged otherwise.
std::wstring chemin_windows(const std::string& chemin);

struct lance {
  PROCESS_INFORMATION pi{};
  HWND fenetre = nullptr;  // the panel's main window, once found
};

// Starts a program with arguments; does not wait for a window.
// sans_console: as from a desktop, with no console or stream to write to.
lance demarrer(const std::wstring& programme, const std::wstring& arguments, bool sans_console = false);
// The top-level window of that process with the given class, within the time.
HWND attendre_fenetre(const lance& l, const wchar_t* classe, double secondes = 20);
// Closes the panel and gives its exit code (or -1 if it does not end).
int fermer(lance& l, double secondes = 10);
int attendre_fin(lance& l, double secondes = 10);

// Polls until the condition holds; false after the time.
bool attendre(const std::function<bool()>& condition, double secondes = 10);

std::string texte(HWND h);
std::string texte(HWND parent, int id);
bool coche(HWND parent, int id);
// The window's children as laid out: their identifier and their rectangle
// in its client area, the visible ones only.
struct enfant {
  int id;
  RECT r;
};
std::vector<enfant> enfants_visibles(HWND fenetre);
// The smallest size the window gives for itself (WM_GETMINMAXINFO).
SIZE taille_minimale(HWND fenetre);

// A part of a status bar and a cell of a list view, read from the panel's memory.
std::string texte_barre_etat(const lance& l, HWND barre, int partie);
// The status bar's parts: how many, and each one's rectangle in the bar.
std::vector<RECT> parties_barre_etat(const lance& l, HWND barre);
std::string texte_cellule(const lance& l, HWND table, int rangee, int colonne);

// Clicks a button (as a mouse click does) and presses Space on it (as the keyboard does).
void cliquer(HWND parent, int id);
void espace(HWND parent, int id);
// The control that has the keyboard focus in the window's thread, and keys sent to it.
HWND focus(HWND fenetre);
void touche(HWND fenetre, UINT vk);
void taper(HWND fenetre, const std::string& ascii);
void alt(HWND fenetre, char lettre);
void ecrire(HWND parent, int id, const std::string& utf8);

// A message box the process shows: its caption and text.
struct boite {
  HWND h = nullptr;
  std::string titre, texte;
};
boite attendre_boite(const lance& l, double secondes = 20);
void repondre(const boite& b, int bouton = IDOK);

// Lines of a text, split at CR LF.
std::vector<std::string> lignes(const std::string& t);

}  // namespace essai
