// Binary inputs 0 to 9: the first ten buttons of joystick 1.
#include <windows.h>
#include <mmsystem.h>

#include "noyau.h"

namespace noyau {
namespace {

constexpr const char* noms_eb[10] = {
    "bouton 0", "bouton 1", "bouton 2", "bouton 3", "bouton 4",
    "bouton 5", "bouton 6", "bouton 7", "bouton 8", "bouton 9",
};

}  // namespace

std::int32_t eb(std::int32_t canal) {
  JOYINFO position{};  // zeroed: without a joystick every button reads released
  joyGetPos(JOYSTICKID1, &position);
  std::uint32_t mot = position.wButtons & 0xFFFF;
  if (static_cast<std::uint32_t>(canal) > 9) return 0;  // a missing button reads released
  return static_cast<std::int32_t>((mot >> canal) & 1);
}

const char* neb(std::int32_t canal) { return static_cast<std::uint32_t>(canal) <= 9 ? noms_eb[canal] : texte_vide; }

}  // namespace noyau
