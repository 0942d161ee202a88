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
  // A 64-bit DLL always takes the NT way for the lock keys: it never sets the
  // keyboard table, so it does not import SetKeyboardState.
  constexpr bool tous = true, en_32_bits = sizeof(void*) == 4;
  const struct {
    const char* dll;
    const char* nom;
    void* remplacant;
    bool importe;  // whether every DLL of this architecture imports it
  } redirections[] = {
      {"winmm.dll", "joyGetPosEx", reinterpret_cast<void*>(s.joyGetPosEx), tous},
      {"winmm.dll", "joyGetPos", reinterpret_cast<void*>(s.joyGetPos), tous},
      {"winmm.dll", "mciSendStringA", reinterpret_cast<void*>(s.mciSendStringA), tous},
      {"user32.dll", "GetKeyboardState", reinterpret_cast<void*>(s.GetKeyboardState), tous},
      {"user32.dll", "SetKeyboardState", reinterpret_cast<void*>(s.SetKeyboardState), en_32_bits},
      {"user32.dll", "MapVirtualKeyA", reinterpret_cast<void*>(s.MapVirtualKeyA), tous},
      {"user32.dll", "keybd_event", reinterpret_cast<void*>(s.keybd_event), tous},
  };
  std::string manquant;
  for (const auto& r : redirections) {
    if (remplacer(module, r.dll, r.nom, r.remplacant) != nullptr || !r.importe || !manquant.empty()) continue;
    manquant = std::string(r.dll) + "!" + r.nom;
  }
  return manquant;
}

}  // namespace intercept
