#include "peripheriques.h"

#include <gtest/gtest.h>

#include "services.h"

namespace virtuel {

manette_virtuelle manette;
clavier_t clavier;
mci_t mci;

std::vector<appel_clavier> clavier_t::frappes() const {
  std::vector<appel_clavier> r;
  for (const appel_clavier& a : journal)
    if (a.genre == appel_clavier::frappe) r.push_back(a);
  return r;
}

BYTE code_balayage(UINT vk) {
  switch (vk) {
    case VK_CAPITAL: return 0x3A;
    case VK_NUMLOCK: return 0x45;
    case VK_SCROLL: return 0x46;
    default: return 0x7F;
  }
}

namespace {

MMRESULT WINAPI faux_joyGetPosEx(UINT id, LPJOYINFOEX info) {
  ++manette.lectures_ex;
  manette.dernier_id_ex = id;
  manette.dernier_dwsize = info->dwSize;
  manette.dernier_dwflags = info->dwFlags;
  // The arguments are recorded before this return, so a test can check them even when it scripts
  // an error.
  if (manette.statut != JOYERR_NOERROR) return manette.statut;
  intercept::remplir(info, manette);
  return JOYERR_NOERROR;
}

MMRESULT WINAPI faux_joyGetPos(UINT id, LPJOYINFO info) {
  ++manette.lectures;
  manette.dernier_id = id;
  if (manette.statut != JOYERR_NOERROR) return manette.statut;
  intercept::remplir(info, manette);
  return JOYERR_NOERROR;
}

BOOL WINAPI faux_GetKeyboardState(PBYTE table) {
  clavier.journal.push_back({appel_clavier::lire_table});
  std::copy(clavier.table.begin(), clavier.table.end(), table);
  // Runs after the copy: a change the hook makes to the table shows only at the next read.
  if (clavier.pendant) clavier.pendant();
  return TRUE;
}

BOOL WINAPI faux_SetKeyboardState(LPBYTE table) {
  appel_clavier a{appel_clavier::ecrire_table};
  std::copy(table, table + 256, a.table.begin());
  clavier.journal.push_back(a);
  // The hook below already sees the new table.
  clavier.table = a.table;
  if (clavier.pendant) clavier.pendant();
  return TRUE;
}

UINT WINAPI faux_MapVirtualKeyA(UINT code, UINT type) {
  appel_clavier a{appel_clavier::balayage};
  a.code = code;
  a.type = type;
  clavier.journal.push_back(a);
  if (clavier.pendant) clavier.pendant();
  // The hook has run by now, so it can still change the answer to this very call.
  return clavier.balayage ? clavier.balayage(code) : code_balayage(code);
}

VOID WINAPI faux_keybd_event(BYTE vk, BYTE scan, DWORD drapeaux, ULONG_PTR extra) {
  appel_clavier a{appel_clavier::frappe};
  a.vk = vk;
  a.scan = scan;
  a.drapeaux = drapeaux;
  a.extra = extra;
  clavier.journal.push_back(a);
  // vk indexes the table directly; being a BYTE it cannot pass 255.
  if (clavier.basculer && (drapeaux & KEYEVENTF_KEYUP)) clavier.table[vk] ^= 1;
  if (clavier.pendant) clavier.pendant();
}

MCIERROR WINAPI faux_mciSendStringA(LPCSTR commande, LPSTR retour, UINT longueur, HWND fenetre) {
  // A null command is logged as text because std::string cannot be built from a null pointer.
  mci.journal.push_back({commande ? commande : "(null)", retour, longueur, fenetre});
  if (mci.pendant) mci.pendant();
  return mci.statut;
}

}  // namespace

// Hooks, statuses and journals are wiped here, so a test must script the devices after this call.
void installer(HMODULE dll) {
  manette = {};
  clavier = {};
  mci = {};
  const intercept::services faux = {&faux_joyGetPosEx,      &faux_joyGetPos,        &faux_mciSendStringA,
                                    &faux_GetKeyboardState, &faux_SetKeyboardState, &faux_MapVirtualKeyA,
                                    &faux_keybd_event};
  const std::string manquant = intercept::remplacer_services(dll, faux);
  if (!manquant.empty()) ADD_FAILURE() << "the DLL does not import " << manquant;
}

}  // namespace virtuel
