#include "services.h"

#include "intercept.h"

namespace intercept {

void remplir(LPJOYINFOEX info, const position_manette& p) {
  info->dwXpos = p.x;
  info->dwYpos = p.y;
  info->dwZpos = p.z;
  info->dwRpos = p.r;
  info->dwUpos = p.u;
  info->dwVpos = p.v;
  info->dwPOV = p.pov;
  info->dwButtons = p.boutons;
}

void remplir(LPJOYINFO info, const position_manette& p) {
  info->wXpos = p.x;
  info->wYpos = p.y;
  info->wZpos = p.z;
  info->wButtons = p.boutons;
}

std::string remplacer_services(HMODULE module, const services& s) {
  const struct {
    const char* dll;
    const char* nom;
    void* remplacant;
  } redirections[] = {
      {"winmm.dll", "joyGetPosEx", reinterpret_cast<void*>(s.joyGetPosEx)},
      {"winmm.dll", "joyGetPos", reinterpret_cast<void*>(s.joyGetPos)},
      {"winmm.dll", "mciSendStringA", reinterpret_cast<void*>(s.mciSendStringA)},
      {"user32.dll", "GetKeyboardState", reinterpret_cast<void*>(s.GetKeyboardState)},
      {"user32.dll", "SetKeyboardState", reinterpret_cast<void*>(s.SetKeyboardState)},
      {"user32.dll", "MapVirtualKeyA", reinterpret_cast<void*>(s.MapVirtualKeyA)},
      {"user32.dll", "keybd_event", reinterpret_cast<void*>(s.keybd_event)},
  };
  std::string manquant;
  for (const auto& r : redirections) {
    if (remplacer(module, r.dll, r.nom, r.remplacant) != nullptr || !manquant.empty()) continue;
    // A 64-bit DLL always takes the NT way for the lock keys and never sets the
    // keyboard table.
    if (sizeof(void*) == 8 && std::string(r.nom) == "SetKeyboardState") continue;
    manquant = std::string(r.dll) + "!" + r.nom;
  }
  return manquant;
}

}  // namespace intercept
