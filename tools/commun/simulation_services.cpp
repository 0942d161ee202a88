// The stand-ins for the services the DLL calls, and their installation in its
// import table: the joystick reports the served position, the keyboard keeps
// a table of its own, the tray only says where it is; every keyboard and tray
// call is logged.
#include <windows.h>
#include <mmsystem.h>

#include "simulation.h"
#include "simulation_etat.h"
#include "verrous.h"

namespace simulation {
namespace {

using namespace etat_interne;

// Pads to two digits at least: 5 gives "0x05", 0x145 gives "0x145".
std::string hex(unsigned n) {
  char t[16];
  wsprintfA(t, "0x%02X", n);
  return t;
}

std::string nom_touche(UINT vk) {
  const commun::verrou* v = commun::verrou_de(vk);
  return v ? v->nom_vk : hex(vk);
}

std::string verrous_lus(const BYTE* table) {
  std::string t;
  for (const commun::verrou& v : commun::verrous)
    t += (t.empty() ? "" : ", ") + std::string(v.nom) + ((table[v.vk] & 1) ? " on" : " off");
  return t;
}

// The unplugged case returns before info is touched, so the caller's record stays as it was.
MMRESULT WINAPI simule_joyGetPosEx(UINT, LPJOYINFOEX info) {
  if (!presente) return JOYERR_UNPLUGGED;
  intercept::remplir(info, position);
  info->dwButtonNumber = 0;
  // Counts the pressed buttons: b &= b - 1 clears the lowest set bit, so 101 in binary becomes
  // 100, then 0, and the count is 2.
  for (DWORD b = position.boutons; b != 0; b &= b - 1) ++info->dwButtonNumber;
  return JOYERR_NOERROR;
}

MMRESULT WINAPI simule_joyGetPos(UINT, LPJOYINFO info) {
  if (!presente) return JOYERR_UNPLUGGED;
  intercept::remplir(info, position);
  return JOYERR_NOERROR;
}

// The caller's buffer must hold 256 bytes, the size of the whole table.
BOOL WINAPI simule_GetKeyboardState(PBYTE table) {
  CopyMemory(table, table_clavier, sizeof table_clavier);
  noter("GetKeyboardState: " + verrous_lus(table_clavier));
  return TRUE;
}

// Replaces the whole table, so the toggle bits written here are what etat() reports next.
BOOL WINAPI simule_SetKeyboardState(LPBYTE table) {
  CopyMemory(table_clavier, table, sizeof table_clavier);
  noter("SetKeyboardState: " + verrous_lus(table_clavier));
  return TRUE;
}

UINT WINAPI simule_MapVirtualKeyA(UINT code, UINT type) {
  const commun::verrou* v = commun::verrou_de(code);
  // Only a lock key asked for with MAPVK_VK_TO_VSC gets a scan code; anything else gets 0, the
  // real function's answer when there is no translation.
  const UINT scan = type == MAPVK_VK_TO_VSC && v ? v->scan : 0;
  noter("MapVirtualKeyA(" + nom_touche(code) + ", " + std::to_string(type) + ") -> " + hex(scan));
  return scan;
}

// A release toggles the key's lock, as the real keyboard does.
VOID WINAPI simule_keybd_event(BYTE vk, BYTE scan, DWORD drapeaux, ULONG_PTR) {
  const bool relache = drapeaux & KEYEVENTF_KEYUP;
  // Flips bit 0, the one verrous_lus and etat() read. A press is only logged, so a press followed
  // by its release changes the lock once.
  if (relache) table_clavier[vk] ^= 1;
  noter("keybd_event(" + nom_touche(vk) + ", scan " + hex(scan) +
        (drapeaux & KEYEVENTF_EXTENDEDKEY ? ", extended" : "") + (relache ? ", release)" : ", press)"));
}

// The tray follows the words found in the command; a command with neither phrase is logged and
// leaves it as it was. The result is always 0, success, and the return buffer is not written.
MCIERROR WINAPI simule_mciSendStringA(LPCSTR commande, LPSTR, UINT, HWND) {
  // Building a std::string from a null pointer is undefined, hence the replacement text.
  const std::string texte = commande ? commande : "(null)";
  if (texte.find("door open") != std::string::npos) tiroir = true;
  if (texte.find("door closed") != std::string::npos) tiroir = false;
  noter("mciSendStringA(\"" + texte + "\")");
  return 0;
}

}  // namespace

std::string installer(HMODULE dll) {
  // The initialisation is positional: these pointers must follow the order of the fields in
  // intercept::services, as must those in retirer.
  const intercept::services simules = {&simule_joyGetPosEx,      &simule_joyGetPos,        &simule_mciSendStringA,
                                       &simule_GetKeyboardState, &simule_SetKeyboardState, &simule_MapVirtualKeyA,
                                       &simule_keybd_event};
  return intercept::remplacer_services(dll, simules);
}

// Uses the same replacement as installer, with the addresses this module itself links to. The
// simulated state is not reset, so the table, the tray and the call log outlive the removal.
void retirer(HMODULE dll) {
  const intercept::services systeme = {&joyGetPosEx,      &joyGetPos,      &mciSendStringA, &GetKeyboardState,
                                       &SetKeyboardState, &MapVirtualKeyA, &keybd_event};
  intercept::remplacer_services(dll, systeme);
}

}  // namespace simulation
