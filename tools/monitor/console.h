#pragma once
// The console: text out (UTF-16 to a console, UTF-8 to a file or pipe), keys in,
// and a frame redrawn in place, line by line, only where it changed.
#include <windows.h>

#include <string>
#include <vector>

namespace console {

bool est_console(HANDLE h);
void sortie(const std::string& utf8);  // standard output
void erreur(const std::string& utf8);  // standard error

// Ctrl+C and Ctrl+Break ask the running loop to stop instead of killing the monitor.
void surveiller_interruption();
bool interrompu();

struct touche {
  wchar_t caractere;  // 0 for keys without one
  WORD code;          // virtual-key code
  bool ctrl;
};

// Keys straight from the console: no echo, no line editing; Ctrl+C comes as a key.
void clavier_brut();
void clavier_rendu();  // as it was before clavier_brut
// The keys pressed within ms milliseconds (waits for the first, not for more).
std::vector<touche> touches(DWORD ms);

struct cadre {
  HANDLE sortie = INVALID_HANDLE_VALUE;
  SHORT haut = 0, largeur = 0, hauteur = 0;  // the visible window of the buffer
  std::vector<std::wstring> affichees;        // what each visible row shows
  CONSOLE_CURSOR_INFO curseur{};
  std::size_t lignes = 0;                     // rows the last frame used
};

bool ouvrir(cadre& c);  // false: standard output is not a console
std::size_t hauteur(const cadre& c);
void dessiner(cadre& c, const std::vector<std::string>& lignes);
void fermer(cadre& c);  // the cursor comes back, below the frame

}  // namespace console
