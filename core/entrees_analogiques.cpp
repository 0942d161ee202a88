// Analog inputs 0 to 6: the X, Y, Z, R, U, V axes and the hat of joystick 1.
#include <windows.h>
#include <mmsystem.h>

#include "noyau.h"

namespace noyau {
namespace {

constexpr const char* noms_ea[7] = {
    "joystick X", "joystick Y", "joystick Z", "joystick R", "joystick U", "joystick V", "joystick POV",
};

// The record's field for each channel: one load, no copy of the seven fields.
constexpr DWORD JOYINFOEX::*champs_ea[7] = {
    &JOYINFOEX::dwXpos, &JOYINFOEX::dwYpos, &JOYINFOEX::dwZpos, &JOYINFOEX::dwRpos,
    &JOYINFOEX::dwUpos, &JOYINFOEX::dwVpos, &JOYINFOEX::dwPOV,
};

// One reading per call. The record starts zeroed so that a failed query (no
// joystick, no driver) reads as 0 instead of stack garbage.
DWORD lire_champ(std::int32_t canal, bool& dans_la_plage) {
  JOYINFOEX position{};
  position.dwSize = sizeof position;
  position.dwFlags = JOY_RETURNALL;
  joyGetPosEx(JOYSTICKID1, &position);
  dans_la_plage = static_cast<std::uint32_t>(canal) <= 6;
  if (!dans_la_plage) return 0;
  return position.*champs_ea[canal];
}

static_assert(sizeof(JOYINFOEX) == 52);

}  // namespace

std::int32_t ea(std::int32_t canal) {
  bool ok = false;
  DWORD champ = lire_champ(canal, ok);
  return ok ? static_cast<std::int32_t>(champ >> 8) : 777;
}

reel ead(std::int32_t canal) {
  bool ok = false;
  DWORD champ = lire_champ(canal, ok);
  return ok ? reel_exact(champ, -8) : plus777;
}

const char* nea(std::int32_t canal) { return static_cast<std::uint32_t>(canal) <= 6 ? noms_ea[canal] : texte_vide; }

}  // namespace noyau
