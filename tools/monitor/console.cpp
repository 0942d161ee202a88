#include "console.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "horloge.h"
#include "texte.h"

namespace console {
namespace {

std::atomic<bool> arrete{false};
DWORD mode_entree = 0;
bool entree_changee = false;

constexpr double periode_complete = 1.0;  // seconds between two repaints of every row

BOOL WINAPI sur_interruption(DWORD genre) {
  if (genre != CTRL_C_EVENT && genre != CTRL_BREAK_EVENT) return FALSE;
  arrete = true;
  return TRUE;
}

bool fenetre(HANDLE h, SHORT& haut, taille& t, WORD* attributs = nullptr) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info)) return false;
  haut = info.srWindow.Top;
  t.colonnes = static_cast<std::size_t>(std::max(0, info.srWindow.Right - info.srWindow.Left + 1));
  t.lignes = static_cast<std::size_t>(std::max(0, info.srWindow.Bottom - info.srWindow.Top + 1));
  if (attributs) *attributs = info.wAttributes;
  return t.colonnes > 1 && t.lignes > 0;
}

WORD attribut(const cadre& c, moniteur::style s) {
  if (!c.couleurs) return c.attributs;
  const WORD fond = c.attributs & 0xF0;
  switch (s) {
    case moniteur::style::normal: return c.attributs;
    case moniteur::style::fort:
      return BACKGROUND_GREEN | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY;
    case moniteur::style::attenue: return fond | FOREGROUND_INTENSITY;
    case moniteur::style::alerte: return fond | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY;
  }
  return c.attributs;
}

}  // namespace

bool est_console(HANDLE h) {
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

bool ecrire(HANDLE h, const std::string& utf8) {
  DWORD n = 0;
  if (est_console(h)) {
    const std::wstring large = commun::en_utf16(utf8);
    return WriteConsoleW(h, large.data(), static_cast<DWORD>(large.size()), &n, nullptr) != 0;
  }
  return WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &n, nullptr) && n == utf8.size();
}

void sortie(const std::string& utf8) { ecrire(GetStdHandle(STD_OUTPUT_HANDLE), utf8); }
void erreur(const std::string& utf8) { ecrire(GetStdHandle(STD_ERROR_HANDLE), utf8); }

void surveiller_interruption() { SetConsoleCtrlHandler(&sur_interruption, TRUE); }
bool interrompu() { return arrete; }

bool couleurs_permises() {
  const char* v = std::getenv("NO_COLOR");
  return v == nullptr || *v == '\0';
}

void clavier_brut() {
  HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
  if (!GetConsoleMode(entree, &mode_entree)) return;
  entree_changee = SetConsoleMode(entree, ENABLE_EXTENDED_FLAGS | ENABLE_WINDOW_INPUT) != 0;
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
    if (e.EventType == WINDOW_BUFFER_SIZE_EVENT) r.push_back({0, 0, false, true});
    if (e.EventType != KEY_EVENT || !e.Event.KeyEvent.bKeyDown) continue;
    const KEY_EVENT_RECORD& k = e.Event.KeyEvent;
    const bool ctrl = (k.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    for (WORD fois = 0; fois < (k.wRepeatCount ? k.wRepeatCount : 1); ++fois)
      r.push_back({k.uChar.UnicodeChar, k.wVirtualKeyCode, ctrl});
  }
  return r;
}

bool ctrl_c(const touche& t) { return (t.ctrl && t.code == 'C') || t.caractere == 3; }
bool arret(const touche& t) { return t.code == VK_ESCAPE || t.caractere == L'q' || t.caractere == L'Q' || ctrl_c(t); }

bool ouvrir(cadre& c, HANDLE h, std::optional<taille> imposee, bool couleurs) {
  c.sortie = h;
  c.imposee = imposee;
  c.couleurs = couleurs;
  SHORT haut = 0;
  taille t;
  if (!est_console(h) || !fenetre(h, haut, t, &c.attributs)) return false;
  GetConsoleCursorInfo(h, &c.curseur);
  CONSOLE_CURSOR_INFO cache = c.curseur;
  cache.bVisible = FALSE;
  SetConsoleCursorInfo(h, &cache);
  mesurer(c);
  effacer(c);
  return true;
}

taille mesurer(cadre& c) {
  SHORT haut = 0;
  taille t;
  if (!fenetre(c.sortie, haut, t)) {  // the console says nothing: only --size can
    t = c.imposee.value_or(taille{80, 24});
  } else if (c.imposee) {
    t = {std::min(t.colonnes, c.imposee->colonnes), std::min(t.lignes, c.imposee->lignes)};
  }
  if (haut != c.haut || !(t == c.utile)) {  // the window moved or changed size
    c.haut = haut;
    c.utile = t;
    effacer(c);
  }
  return c.utile;
}

void effacer(cadre& c) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  const SHORT largeur_tampon =
      GetConsoleScreenBufferInfo(c.sortie, &info) ? info.dwSize.X : static_cast<SHORT>(c.utile.colonnes);
  // Whole rows of the buffer, but only as many as the frame has: no scrolling.
  const DWORD n = static_cast<DWORD>(largeur_tampon) * static_cast<DWORD>(c.utile.lignes);
  DWORD ecrits = 0;
  FillConsoleOutputAttribute(c.sortie, c.attributs, n, COORD{0, c.haut}, &ecrits);
  FillConsoleOutputCharacterW(c.sortie, L' ', n, COORD{0, c.haut}, &ecrits);
  c.affichees.assign(c.utile.lignes,
                     moniteur::ligne(std::string(c.utile.colonnes > 0 ? c.utile.colonnes - 1 : 0, ' ')));
}

void dessiner(cadre& c, const std::vector<moniteur::ligne>& lignes, bool complet) {
  mesurer(c);
  const double maintenant = commun::secondes();
  if (maintenant - c.complete >= periode_complete) complet = true;
  if (complet) c.complete = maintenant;
  // Each row is written whole, one column short of the edge so that it never wraps.
  const std::size_t utile = c.utile.colonnes - 1;
  for (std::size_t i = 0; i < c.affichees.size(); ++i) {
    const moniteur::ligne l = moniteur::a_largeur(i < lignes.size() ? lignes[i] : moniteur::ligne(), utile);
    if (!complet && l == c.affichees[i]) continue;
    SetConsoleCursorPosition(c.sortie, COORD{0, static_cast<SHORT>(c.haut + static_cast<SHORT>(i))});
    for (const moniteur::morceau& m : l.morceaux) {
      SetConsoleTextAttribute(c.sortie, attribut(c, m.s));
      const std::wstring t = commun::en_utf16(m.texte);
      DWORD n = 0;
      WriteConsoleW(c.sortie, t.data(), static_cast<DWORD>(t.size()), &n, nullptr);
    }
    SetConsoleTextAttribute(c.sortie, c.attributs);
    c.affichees[i] = l;
  }
  c.lignes = std::min(lignes.size(), c.affichees.size());
}

void fermer(cadre& c) {
  const std::size_t derniere = c.affichees.empty() ? 0 : std::min(c.lignes, c.affichees.size() - 1);
  SetConsoleCursorPosition(c.sortie, COORD{0, static_cast<SHORT>(c.haut + static_cast<SHORT>(derniere))});
  SetConsoleTextAttribute(c.sortie, c.attributs);
  SetConsoleCursorInfo(c.sortie, &c.curseur);
  ecrire(c.sortie, "\n");
}

}  // namespace console
