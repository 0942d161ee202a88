#include "console.h"

#include <algorithm>
#include <atomic>

#include "texte.h"

namespace console {
namespace {

std::atomic<bool> arret{false};
DWORD mode_entree = 0;
bool entree_changee = false;

void ecrire(HANDLE h, const std::string& utf8) {
  DWORD n = 0;
  if (est_console(h)) {
    const std::wstring large = moniteur::en_utf16(utf8);
    WriteConsoleW(h, large.data(), static_cast<DWORD>(large.size()), &n, nullptr);
  } else {
    WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &n, nullptr);
  }
}

BOOL WINAPI sur_interruption(DWORD genre) {
  if (genre != CTRL_C_EVENT && genre != CTRL_BREAK_EVENT) return FALSE;
  arret = true;
  return TRUE;
}

bool fenetre(HANDLE h, SHORT& haut, SHORT& largeur, SHORT& hauteur) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info)) return false;
  haut = info.srWindow.Top;
  largeur = static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1);
  hauteur = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
  return largeur > 1 && hauteur > 0;
}

void effacer(cadre& c) {
  DWORD n = 0;
  const COORD debut{0, c.haut};
  const DWORD taille = static_cast<DWORD>(c.largeur) * static_cast<DWORD>(c.hauteur);
  FillConsoleOutputCharacterW(c.sortie, L' ', taille, debut, &n);
  c.affichees.assign(static_cast<std::size_t>(c.hauteur), std::wstring());
}

}  // namespace

bool est_console(HANDLE h) {
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

void sortie(const std::string& utf8) { ecrire(GetStdHandle(STD_OUTPUT_HANDLE), utf8); }
void erreur(const std::string& utf8) { ecrire(GetStdHandle(STD_ERROR_HANDLE), utf8); }

void surveiller_interruption() { SetConsoleCtrlHandler(&sur_interruption, TRUE); }
bool interrompu() { return arret; }

void clavier_brut() {
  HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
  if (!GetConsoleMode(entree, &mode_entree)) return;
  entree_changee = SetConsoleMode(entree, ENABLE_EXTENDED_FLAGS) != 0;
}

void clavier_rendu() {
  if (entree_changee) SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), mode_entree);
  entree_changee = false;
}

std::vector<touche> touches(DWORD ms) {
  std::vector<touche> r;
  HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
  if (!est_console(entree)) {
    Sleep(ms);
    return r;
  }
  if (WaitForSingleObject(entree, ms) != WAIT_OBJECT_0) return r;
  INPUT_RECORD evenements[32];
  DWORD lus = 0;
  if (!ReadConsoleInputW(entree, evenements, 32, &lus)) return r;
  for (DWORD i = 0; i < lus; ++i) {
    const INPUT_RECORD& e = evenements[i];
    if (e.EventType != KEY_EVENT || !e.Event.KeyEvent.bKeyDown) continue;
    const KEY_EVENT_RECORD& k = e.Event.KeyEvent;
    const bool ctrl = (k.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    for (WORD fois = 0; fois < (k.wRepeatCount ? k.wRepeatCount : 1); ++fois)
      r.push_back({k.uChar.UnicodeChar, k.wVirtualKeyCode, ctrl});
  }
  return r;
}

bool ouvrir(cadre& c) {
  c.sortie = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!est_console(c.sortie) || !fenetre(c.sortie, c.haut, c.largeur, c.hauteur)) return false;
  GetConsoleCursorInfo(c.sortie, &c.curseur);
  CONSOLE_CURSOR_INFO cache = c.curseur;
  cache.bVisible = FALSE;
  SetConsoleCursorInfo(c.sortie, &cache);
  effacer(c);
  return true;
}

std::size_t hauteur(const cadre& c) { return static_cast<std::size_t>(c.hauteur); }

void dessiner(cadre& c, const std::vector<std::string>& lignes) {
  SHORT haut = 0, largeur = 0, h = 0;
  if (!fenetre(c.sortie, haut, largeur, h)) return;
  if (haut != c.haut || largeur != c.largeur || h != c.hauteur) {  // the window moved or changed size
    c.haut = haut;
    c.largeur = largeur;
    c.hauteur = h;
    effacer(c);
  }
  // Each row is written whole, one column short of the edge so that it never wraps.
  const std::size_t utile = static_cast<std::size_t>(c.largeur - 1);
  for (std::size_t i = 0; i < c.affichees.size(); ++i) {
    const std::wstring texte = moniteur::en_utf16(moniteur::cadrer(i < lignes.size() ? lignes[i] : "", utile));
    if (texte == c.affichees[i]) continue;
    SetConsoleCursorPosition(c.sortie, COORD{0, static_cast<SHORT>(c.haut + i)});
    DWORD n = 0;
    WriteConsoleW(c.sortie, texte.data(), static_cast<DWORD>(texte.size()), &n, nullptr);
    c.affichees[i] = texte;
  }
  c.lignes = std::min(lignes.size(), c.affichees.size());
}

void fermer(cadre& c) {
  const std::size_t derniere = c.affichees.empty() ? 0 : std::min(c.lignes, c.affichees.size() - 1);
  const SHORT ligne = static_cast<SHORT>(c.haut + static_cast<SHORT>(derniere));
  SetConsoleCursorPosition(c.sortie, COORD{0, ligne});
  SetConsoleCursorInfo(c.sortie, &c.curseur);
  sortie("\n");
}

}  // namespace console
