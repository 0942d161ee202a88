#include "services.h"

#include "intercept.h"

namespace intercept {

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
  for (const auto& r : redirections)
    if (remplacer(module, r.dll, r.nom, r.remplacant) == nullptr && manquant.empty())
      manquant = std::string(r.dll) + "!" + r.nom;
  return manquant;
}

}  // namespace intercept
