// Lock-key indicator driver: Caps Lock, Num Lock, Scroll Lock.
#include <windows.h>

#include "noyau.h"

namespace noyau {
namespace {

constexpr BYTE codes_touches[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};

// Set once at process attach, before any export can run; read-only afterwards.
constinit std::uint32_t identifiant_plateforme = 0;

// A 64-bit process always runs on the NT family, whatever the version query
// says (a compatibility setting can make it report another platform).
constexpr bool toujours_nt = sizeof(void*) == 8;

void frapper(BYTE code, DWORD drapeaux) {
  // The scan code is fetched afresh before each event.
  BYTE balayage = static_cast<BYTE>(MapVirtualKeyA(code, MAPVK_VK_TO_VSC));
  keybd_event(code, balayage, drapeaux, 0);
}

}  // namespace

void fixer_plateforme() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  static_assert(sizeof(OSVERSIONINFOA) == 148);
  if (GetVersionExA(&version)) identifiant_plateforme = version.dwPlatformId;
}

void sbclavier(std::uint8_t touche, std::uint8_t voulu) {
  BYTE code = codes_touches[touche];
  BYTE table[256] = {};  // zeroed, so a failed read leaves defined bytes
  GetKeyboardState(table);
  if (toujours_nt || identifiant_plateforme == VER_PLATFORM_WIN32_NT) {
    // Only the lock bit says whether the lock is on; the high bit means the key
    // is held down at this moment and must not make the toggle go the wrong way.
    if ((table[code] & 1) == voulu) return;
    frapper(code, KEYEVENTF_EXTENDEDKEY);
    frapper(code, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    return;
  }
  // Other platforms set the lock through the state table itself, on every call.
  table[code] = voulu;
  SetKeyboardState(table);
}

}  // namespace noyau
