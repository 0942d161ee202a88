/*
 * Stands in for the joystick, keyboard and CD tray services that a loaded DLL calls. installer
 * points the DLL's imports at the simule_ functions, and retirer points them back at the system's.
 * Those functions answer from the variables below and change them, while etat and journal let the
 * tool see the result. The joystick does not advance on its own: the caller computes a position
 * with a_l_instant and hands it to servir, and the DLL reads that one until the next call.
 */
#include "simulation.h"

#include <mmsystem.h>

#include <cmath>
#include <numbers>

#include "services.h"

namespace simulation {
namespace {

// The state shared by the simulated services and the public functions. In table_clavier, bit 0 of
// a key's byte is its lock, as in the system's own keyboard table.
manette actuelle{};
bool presente = true;
BYTE table_clavier[256] = {};
bool tiroir = false;
std::deque<std::string> appels;
unsigned long numero = 0;

constexpr std::size_t appels_gardes = 32;

// Ranges of the axes: a sine between 0 and 65535 at phase p of its period.
DWORD onde(double t, double periode, double decalage) {
  // Maps the sine from -1..1 to 0..1. A shift of 0 starts at mid-range, 32768, and a shift of 0.25
  // starts at the top, 65535.
  const double x = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (t / periode + decalage));
  return static_cast<DWORD>(std::lround(x * 65535));
}

DWORD triangle(double t, double periode) {
  // Rises over the first half of the period and falls over the second: with a period of 8, t = 2
  // gives 32768, t = 4 gives 65535 and t = 6 gives 32768 again.
  const double p = std::fmod(t / periode, 1.0);
  return static_cast<DWORD>(std::lround((p < 0.5 ? 2 * p : 2 - 2 * p) * 65535));
}

DWORD dent_de_scie(double t, double periode) {
  // Climbs to the top, then drops straight to 0 when the next period starts.
  return static_cast<DWORD>(std::lround(std::fmod(t / periode, 1.0) * 65535));
}

void noter(std::string texte) {
  std::string ligne(1, '#');
  // The number keeps rising when old lines are dropped, so after 40 calls the list holds #9 to
  // #40.
  ligne += std::to_string(++numero);
  ligne += ' ';
  ligne += texte;
  appels.push_back(std::move(ligne));
  if (appels.size() > appels_gardes) appels.pop_front();
}

std::string nom_touche(UINT vk) {
  switch (vk) {
    case VK_CAPITAL: return "VK_CAPITAL";
    case VK_NUMLOCK: return "VK_NUMLOCK";
    case VK_SCROLL: return "VK_SCROLL";
    default: {
      char t[8];
      wsprintfA(t, "0x%02X", vk);
      return t;
    }
  }
}

std::string verrous(const BYTE* table) {
  auto etat = [&](BYTE vk) { return (table[vk] & 1) ? "on" : "off"; };
  return std::string("Caps Lock ") + etat(VK_CAPITAL) + ", Num Lock " + etat(VK_NUMLOCK) + ", Scroll Lock " +
         etat(VK_SCROLL);
}

std::string hex(unsigned n) {
  char t[16];
  wsprintfA(t, "0x%02X", n);
  return t;
}

intercept::position_manette position() {
  const manette& m = actuelle;
  return {m.axes[0], m.axes[1], m.axes[2], m.axes[3], m.axes[4], m.axes[5], m.pov, m.boutons};
}

MMRESULT WINAPI simule_joyGetPosEx(UINT, LPJOYINFOEX info) {
  // Leaves before info is touched, so the caller's structure keeps what it held.
  if (!presente) return JOYERR_UNPLUGGED;
  intercept::remplir(info, position());
  info->dwButtonNumber = 0;
  // Each turn clears the lowest set bit, so the loop runs once per pressed button: 0b101 counts 2.
  for (DWORD b = actuelle.boutons; b != 0; b &= b - 1) ++info->dwButtonNumber;
  return JOYERR_NOERROR;
}

MMRESULT WINAPI simule_joyGetPos(UINT, LPJOYINFO info) {
  if (!presente) return JOYERR_UNPLUGGED;
  intercept::remplir(info, position());
  return JOYERR_NOERROR;
}

BOOL WINAPI simule_GetKeyboardState(PBYTE table) {
  // The caller's table must have room for all 256 bytes.
  CopyMemory(table, table_clavier, sizeof table_clavier);
  noter("GetKeyboardState: " + verrous(table_clavier));
  return TRUE;
}

BOOL WINAPI simule_SetKeyboardState(LPBYTE table) {
  // The whole table is replaced, so a lock set this way shows in etat and in the next
  // GetKeyboardState.
  CopyMemory(table_clavier, table, sizeof table_clavier);
  noter("SetKeyboardState: " + verrous(table_clavier));
  return TRUE;
}

// The scan codes of the lock keys on a standard keyboard.
UINT WINAPI simule_MapVirtualKeyA(UINT code, UINT type) {
  UINT scan = 0;
  if (type == MAPVK_VK_TO_VSC)
    scan = code == VK_CAPITAL ? 0x3A : code == VK_NUMLOCK ? 0x45 : code == VK_SCROLL ? 0x46 : 0;
  noter("MapVirtualKeyA(" + nom_touche(code) + ", " + std::to_string(type) + ") -> " + hex(scan));
  return scan;
}

// A release toggles the key's lock, as the real keyboard does.
VOID WINAPI simule_keybd_event(BYTE vk, BYTE scan, DWORD drapeaux, ULONG_PTR) {
  const bool relache = drapeaux & KEYEVENTF_KEYUP;
  // A press changes nothing, so a press and its release toggle the lock exactly once.
  if (relache) table_clavier[vk] ^= 1;
  noter("keybd_event(" + nom_touche(vk) + ", scan " + hex(scan) +
        (drapeaux & KEYEVENTF_EXTENDEDKEY ? ", extended" : "") + (relache ? ", release)" : ", press)"));
}

MCIERROR WINAPI simule_mciSendStringA(LPCSTR commande, LPSTR, UINT, HWND) {
  const std::string texte = commande ? commande : "(null)";
  // The tray follows these words wherever they stand in the command. Other commands are only
  // recorded, and all of them report success with 0.
  if (texte.find("door open") != std::string::npos) tiroir = true;
  if (texte.find("door closed") != std::string::npos) tiroir = false;
  noter("mciSendStringA(\"" + texte + "\")");
  return 0;
}

}  // namespace

// The result depends on t alone, so the same instant gives the same position. t should be zero or
// more, since remainders of negative values are negative.
manette a_l_instant(double t) {
  manette m{};
  m.axes[0] = onde(t, 4.0, 0.0);  // X and Y draw a circle
  m.axes[1] = onde(t, 4.0, 0.25);
  m.axes[2] = triangle(t, 8.0);
  m.axes[3] = onde(t, 6.0, 0.5);
  m.axes[4] = onde(t, 9.0, 0.1);
  m.axes[5] = dent_de_scie(t, 5.0);
  // The hat: north, north-east ... north-west, then centred, half a second each.
  const long pas_pov = static_cast<long>(std::floor(t / 0.5)) % 9;
  m.pov = pas_pov == 8 ? 65535 : static_cast<DWORD>(pas_pov * 4500);
  // The buttons one after another, 0.3 s each, then a pause of two steps.
  const long pas_bouton = static_cast<long>(std::floor(t / 0.3)) % 12;
  m.boutons = pas_bouton < 10 ? 1u << pas_bouton : 0;
  return m;
}

std::string installer(HMODULE dll) {
  // The entries are matched by position, so this order and the one in retirer must both follow the
  // fields of intercept::services.
  const intercept::services simules = {&simule_joyGetPosEx,      &simule_joyGetPos,        &simule_mciSendStringA,
                                       &simule_GetKeyboardState, &simule_SetKeyboardState, &simule_MapVirtualKeyA,
                                       &simule_keybd_event};
  return intercept::remplacer_services(dll, simules);
}

void retirer(HMODULE dll) {
  const intercept::services systeme = {&joyGetPosEx,      &joyGetPos,      &mciSendStringA, &GetKeyboardState,
                                       &SetKeyboardState, &MapVirtualKeyA, &keybd_event};
  intercept::remplacer_services(dll, systeme);
}

void brancher(bool b) { presente = b; }
bool branchee() { return presente; }
commun::presence presence() { return {presente, presente ? 0u : static_cast<unsigned>(JOYERR_UNPLUGGED)}; }

commun::capacites capacites() {
  commun::capacites c;
  c.connues = true;
  c.nom = "simulated joystick";
  c.axes = 6;
  c.boutons = 10;
  for (bool& p : c.presents) p = true;
  return c;
}

void servir(const manette& m) { actuelle = m; }
// Refers to the live position, so what it shows changes with the next servir; copy it to keep it.
const manette& servie() { return actuelle; }

commun::appareils etat() {
  commun::appareils a;
  constexpr BYTE touches[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
  for (int i = 0; i < 3; ++i) a.voyants[i] = (table_clavier[touches[i]] & 1) != 0;
  a.tiroir = tiroir;
  return a;
}

// Also a live view: a recorded call may add a line and drop the oldest one.
const std::deque<std::string>& journal() { return appels; }

}  // namespace simulation
