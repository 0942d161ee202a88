#include "console.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "horloge.h"
#include "texte.h"

namespace console {
namespace {

// Atomic because Windows runs the control handler on a thread of its own.
std::atomic<bool> arrete{false};
DWORD mode_entree = 0;
bool entree_changee = false;

constexpr double periode_complete = 1.0;  // seconds between two repaints of every row

BOOL WINAPI sur_interruption(DWORD genre) {
  if (genre != CTRL_C_EVENT && genre != CTRL_BREAK_EVENT) return FALSE;
  arrete = true;
  return TRUE;
}

// Measures the visible window, not the buffer; its bounds are inclusive, so columns 0 to 79 make
// 80. One column counts as failure because dessiner leaves the last one free.
bool fenetre(HANDLE h, SHORT& haut, taille& t, WORD* attributs = nullptr) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(h, &info)) return false;
  haut = info.srWindow.Top;
  t.colonnes = static_cast<std::size_t>(std::max(0, info.srWindow.Right - info.srWindow.Left + 1));
  t.lignes = static_cast<std::size_t>(std::max(0, info.srWindow.Bottom - info.srWindow.Top + 1));
  if (attributs) *attributs = info.wAttributes;
  return t.colonnes > 1 && t.lignes > 0;
}

void montrer_curseur(cadre& c, bool oui) {
  CONSOLE_CURSOR_INFO i = c.curseur;
  i.bVisible = oui;
  SetConsoleCursorInfo(c.sortie, &i);
  c.curseur_montre = oui;
}

WORD attribut(const cadre& c, moniteur::style s) {
  if (!c.couleurs) return c.attributs;
  const WORD fond = c.attributs & 0xF0;
  switch (s) {
    case moniteur::style::normal: return c.attributs;
    // Black on a coloured background reads whatever the terminal's own
    // background is; a bright colour on the terminal's background does not
    // (yellow or white on a light one).
    case moniteur::style::fort: return BACKGROUND_GREEN;
    case moniteur::style::attenue: return fond | FOREGROUND_INTENSITY;
    case moniteur::style::alerte: return BACKGROUND_RED | BACKGROUND_GREEN;
    case moniteur::style::marque: return c.attributs;
  }
  return c.attributs;
}

// A row as the console's cells, n of them: a character each, two for a wide
// one (as the columns are counted), none for a combining mark.
std::vector<CHAR_INFO> cases(const cadre& c, const moniteur::ligne& l, std::size_t n) {
  std::vector<CHAR_INFO> r;
  r.reserve(n);
  for (const moniteur::morceau& m : l.morceaux) {
    const WORD a = attribut(c, m.s);
    const std::wstring t = commun::en_utf16(m.texte);
    for (std::size_t i = 0; i < t.size(); ++i) {
      const bool paire = i + 1 < t.size() && IS_HIGH_SURROGATE(t[i]) && IS_LOW_SURROGATE(t[i + 1]);
      const std::size_t colonnes = commun::largeur(commun::en_utf8(t.substr(i, paire ? 2 : 1)));
      // A cell holds one UTF-16 unit: a character beyond them shows as U+FFFD.
      const wchar_t u = paire ? L'\uFFFD' : t[i];
      i += paire;
      if (colonnes == 2) {
        r.push_back({{u}, static_cast<WORD>(a | COMMON_LVB_LEADING_BYTE)});
        r.push_back({{u}, static_cast<WORD>(a | COMMON_LVB_TRAILING_BYTE)});
      } else if (colonnes == 1) {
        r.push_back({{u}, a});
      }
    }
  }
  r.resize(n, CHAR_INFO{{L' '}, c.attributs});
  return r;
}

}  // namespace

// GetConsoleMode fails on files and pipes, which is what tells them from a console.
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

bool taille_suivie() {
  // Wine's console in a terminal has a window that never shows; in a window of its own it follows.
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
  return !wine || IsWindowVisible(GetConsoleWindow());
}

void clavier_brut() {
  HANDLE entree = GetStdHandle(STD_INPUT_HANDLE);
  if (!GetConsoleMode(entree, &mode_entree)) return;
  // These flags replace the whole mode: without processed input Ctrl+C arrives as a key, and
  // without quick edit a mouse selection cannot hold up the output.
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
    // Still waits when input is redirected, so that a polling loop keeps its pace.
    Sleep(ms);
    return r;
  }
  // Any input event ends the wait, a key release too, so the result can be empty before ms has
  // passed.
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
    // One record can stand for several repeats of a held key; a count of 0 is taken as one.
    for (WORD fois = 0; fois < (k.wRepeatCount ? k.wRepeatCount : 1); ++fois)
      r.push_back({k.uChar.UnicodeChar, k.wVirtualKeyCode, ctrl});
  }
  return r;
}

bool ctrl_c(const touche& t) { return (t.ctrl && t.code == 'C') || t.caractere == 3; }
bool arret(const touche& t) { return t.code == VK_ESCAPE || t.caractere == L'q' || t.caractere == L'Q' || ctrl_c(t); }

bool ouvrir(cadre& c, HANDLE h, std::optional<taille> imposee, bool couleurs, bool ascii) {
  c.sortie = h;
  c.imposee = imposee;
  c.couleurs = couleurs;
  c.ascii = ascii;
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
  // Clearing also resets the remembered rows, so the next drawing does not rely on what stood at
  // the old place.
  if (haut != c.haut || !(t == c.utile)) {  // the window moved or changed size
    c.haut = haut;
    c.utile = t;
    effacer(c);
  }
  return c.utile;
}

void effacer(cadre& c, bool tout) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  const bool lu = GetConsoleScreenBufferInfo(c.sortie, &info) != 0;
  const SHORT largeur_tampon = lu ? info.dwSize.X : static_cast<SHORT>(c.utile.colonnes);
  // Whole rows of the buffer, as many as the frame has or down to the buffer's
  // end: filling never scrolls.
  const std::size_t rangees =
      tout && lu && info.dwSize.Y > c.haut ? static_cast<std::size_t>(info.dwSize.Y - c.haut) : c.utile.lignes;
  const DWORD n = static_cast<DWORD>(largeur_tampon) * static_cast<DWORD>(rangees);
  DWORD ecrits = 0;
  FillConsoleOutputAttribute(c.sortie, c.attributs, n, COORD{0, c.haut}, &ecrits);
  FillConsoleOutputCharacterW(c.sortie, L' ', n, COORD{0, c.haut}, &ecrits);
  c.affichees.assign(c.utile.lignes,
                     moniteur::ligne(std::string(c.utile.colonnes > 0 ? c.utile.colonnes - 1 : 0, ' ')));
}

void dessiner(cadre& c, const std::vector<moniteur::ligne>& lignes, bool complet, std::optional<position> curseur) {
  mesurer(c);
  const double maintenant = commun::secondes();
  if (maintenant - c.complete >= periode_complete) complet = true;
  if (complet) c.complete = maintenant;
  // Each row is written whole, across the window's full width (what a resize
  // left in the last column included), in one call that leaves the cursor
  // where it is; its text stops one column short of the edge.
  const std::size_t utile = c.utile.colonnes - 1;
  for (std::size_t i = 0; i < c.affichees.size(); ++i) {
    const moniteur::ligne l = moniteur::a_largeur(i < lignes.size() ? lignes[i] : moniteur::ligne(), utile, c.ascii);
    if (!complet && l == c.affichees[i]) continue;
    const std::vector<CHAR_INFO> r = cases(c, l, c.utile.colonnes);
    const auto y = static_cast<SHORT>(c.haut + static_cast<SHORT>(i));
    SMALL_RECT zone{0, y, static_cast<SHORT>(c.utile.colonnes - 1), y};
    WriteConsoleOutputW(c.sortie, r.data(), COORD{static_cast<SHORT>(c.utile.colonnes), 1}, COORD{0, 0}, &zone);
    c.affichees[i] = l;
  }
  c.lignes = std::min(lignes.size(), c.affichees.size());
  if (curseur && curseur->ligne < c.affichees.size() && curseur->colonne < utile) {
    SetConsoleCursorPosition(c.sortie, COORD{static_cast<SHORT>(curseur->colonne),
                                             static_cast<SHORT>(c.haut + static_cast<SHORT>(curseur->ligne))});
    if (!c.curseur_montre) montrer_curseur(c, true);
  } else if (c.curseur_montre) {
    montrer_curseur(c, false);
  }
}

void fermer(cadre& c) {
  // The row after the last one used, or the frame's last row when it is full: 5 lines put the
  // cursor on row 5, counted from 0, and the line feed then moves it below.
  const std::size_t derniere = c.affichees.empty() ? 0 : std::min(c.lignes, c.affichees.size() - 1);
  SetConsoleCursorPosition(c.sortie, COORD{0, static_cast<SHORT>(c.haut + static_cast<SHORT>(derniere))});
  SetConsoleTextAttribute(c.sortie, c.attributs);
  SetConsoleCursorInfo(c.sortie, &c.curseur);
  ecrire(c.sortie, "\n");
}

}  // namespace console
