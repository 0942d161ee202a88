#pragma once
// The lock keys behind binary outputs 0 to 2, in the tools' one table: the
// virtual key the library toggles, its scan code on a standard keyboard, and
// the names the tools show.
#include <windows.h>

namespace commun {

struct verrou {
  BYTE vk;
  const char* nom_vk;  // as the simulated devices' call log writes it
  BYTE scan;           // what MapVirtualKeyA gives on a standard keyboard
  const char* nom;     // as people call the key
};

inline constexpr int nombre_verrous = 3;
inline constexpr verrou verrous[nombre_verrous] = {
    {VK_CAPITAL, "VK_CAPITAL", 0x3A, "Caps Lock"},
    {VK_NUMLOCK, "VK_NUMLOCK", 0x45, "Num Lock"},
    {VK_SCROLL, "VK_SCROLL", 0x46, "Scroll Lock"},
};

// The table's entry of a virtual key, or nullptr.
inline const verrou* verrou_de(unsigned vk) {
  for (const verrou& v : verrous)
    if (v.vk == vk) return &v;
  return nullptr;
}

}  // namespace commun
