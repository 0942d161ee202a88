// The two identification texts; each exists once, so every export of it gives one address.
#include "noyau.h"

namespace noyau {
namespace {
constexpr char texte_titre[] = "Gameport = joystick";
constexpr char texte_detail[] = "DLL (32 bits) pour joystick, par Orvandel, le 1 mars 2014";
}  // namespace

const char* titre() { return texte_titre; }
const char* detail() { return texte_detail; }

}  // namespace noyau
