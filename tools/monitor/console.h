#pragma once
// The console: text out (UTF-16 to a console, UTF-8 to a file or pipe), keys
// in, and a frame of styled lines drawn in place. The frame rewrites only the
// rows that changed, every row once a second and on demand (Ctrl+L), so that a
// screen garbled by a resize the console never reported is whole again once
// the window is back at a size the monitor knows; no row is ever wider than
// the window the console reports, or than the size given with --size, and a
// row cut to fit ends with "…".
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "lignes.h"

namespace console {

bool est_console(HANDLE h);
// false: the text could not be written (a pipe closed by its reader, a full disk).
bool ecrire(HANDLE h, const std::string& utf8);
void sortie(const std::string& utf8);  // standard output
void erreur(const std::string& utf8);  // standard error

// Ctrl+C and Ctrl+Break ask the running loop to stop instead of killing the monitor.
void surveiller_interruption();
bool interrompu();

// Colours unless the environment asks for none (NO_COLOR set and not empty).
bool couleurs_permises();

// Whether the console reports a change of its window's size. Wine's console
// in a terminal keeps the size it started with and sends no resize event.
bool taille_suivie();

struct touche {
  wchar_t caractere;  // 0 for keys without one
  WORD code;          // virtual-key code
  bool ctrl;
  bool redimension = false;  // not a key: the console says its window changed
};

// Keys straight from the console: no echo, no line editing; Ctrl+C comes as a key.
void clavier_brut();
void clavier_rendu();  // as it was before clavier_brut
// The keys pressed within ms milliseconds (waits for the first, not for more).
std::vector<touche> touches(DWORD ms);
bool arret(const touche& t);  // q, Esc, Ctrl+C
bool ctrl_c(const touche& t);

using moniteur::taille;

struct cadre {
  HANDLE sortie = INVALID_HANDLE_VALUE;
  std::optional<taille> imposee;  // --size
  bool couleurs = true;
  bool ascii = false;  // a cut row ends with "..."
  SHORT haut = 0;      // the window's top row in the buffer
  taille utile;        // the size drawn in
  std::vector<moniteur::ligne> affichees;
  WORD attributs = 0;  // the console's own colours, restored at the end
  CONSOLE_CURSOR_INFO curseur{};
  std::size_t lignes = 0;  // rows the last frame used
  double complete = -1;    // when every row was last rewritten
  bool curseur_montre = false;
};

// A place in the frame: a row and a column.
struct position {
  std::size_t ligne, colonne;
};

// false: h is not a console.
bool ouvrir(cadre& c, HANDLE h, std::optional<taille> imposee, bool couleurs, bool ascii);
// The size to draw in now: the console's window, no larger than --size.
taille mesurer(cadre& c);
// complet: every row is rewritten, changed or not. curseur: the console's
// cursor is shown there (a line being typed), else hidden.
void dessiner(cadre& c, const std::vector<moniteur::ligne>& lignes, bool complet = false,
              std::optional<position> curseur = std::nullopt);
// The frame's rows blank; tout: every row of the console's buffer from the
// frame's top down, what a resize left below the frame included.
void effacer(cadre& c, bool tout = false);
void fermer(cadre& c);  // the cursor and the colours come back, below the frame

}  // namespace console
