#pragma once
// Virtual devices: stand-ins for the Windows services the DLL calls, installed
// by redirecting the loaded DLL's imports. Tests script what the services report
// and read back every call the DLL made, with its exact arguments, in order.
#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "services.h"

namespace virtuel {

// The virtual joystick: the position it reports (x, y, ... pov, boutons; the
// two queries share the button word), the status it answers with, and what
// the DLL passed to it.
struct manette_virtuelle : intercept::position_manette {
  MMRESULT statut = JOYERR_NOERROR;  // anything else: the record is left as the DLL gave it
  // What the DLL passed.
  int lectures_ex = 0, lectures = 0;
  UINT dernier_id_ex = 99, dernier_id = 99;
  DWORD dernier_dwsize = 0, dernier_dwflags = 0;
};

struct appel_clavier {
  enum genre_t { lire_table, ecrire_table, balayage, frappe } genre;
  UINT code = 0, type = 0;  // balayage: MapVirtualKeyA arguments
  BYTE vk = 0, scan = 0;    // frappe: keybd_event arguments
  DWORD drapeaux = 0;
  ULONG_PTR extra = 0;
  std::array<BYTE, 256> table{};  // ecrire_table: the table handed to SetKeyboardState
};

struct clavier_t {
  std::array<BYTE, 256> table{};          // what GetKeyboardState reports
  bool basculer = true;                   // a synthesized release toggles the key's lock bit, as Windows does
  std::function<UINT(UINT vk)> balayage;  // scan codes MapVirtualKeyA gives, when set; else code_balayage
  std::function<void()> pendant;          // runs inside every keyboard call, after it is logged
  std::vector<appel_clavier> journal;
  std::vector<appel_clavier> frappes() const;  // the keybd_event calls only
};

struct commande_mci {
  std::string texte;
  const void* retour;
  UINT longueur;
  HWND fenetre;
};

struct mci_t {
  MCIERROR statut = 0;
  std::function<void()> pendant;  // runs inside the command, after it is logged: the tray is "moving"
  std::vector<commande_mci> journal;
};

extern manette_virtuelle manette;
extern clavier_t clavier;
extern mci_t mci;

// Resets the three devices and redirects the DLL's device imports to them.
// Fails the test when the DLL does not import one of them by name.
void installer(HMODULE dll);

// The scan code the virtual keyboard gives a virtual-key code.
BYTE code_balayage(UINT vk);

}  // namespace virtuel
