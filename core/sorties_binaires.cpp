// Binary outputs: 0 to 2 the lock-key indicators, 3 the disc tray; slots 0 to 7
// remember the value written, slot 8 always reads 0.
#include "etatsorties.h"
#include "noyau.h"

namespace noyau {
namespace {

// Windows-1252 bytes; the literal is split so that "f" is not read as a hex digit.
constexpr const char* noms_sb[4] = {
    "Verr. Majusc.",
    "Verr. Num.",
    "Arr\xEAt D\xE9"
    "fil",  // "Arrêt Défil"
    "CD ouvert",
};

}  // namespace

std::int32_t sb(std::int32_t canal, std::int32_t valeur) {
  std::uint8_t voulu = valeur == 1 ? 1 : 0;
  std::int32_t resultat = 0;
  switch (canal) {
    case 0:
    case 1:
    case 2: sbclavier(static_cast<std::uint8_t>(canal), voulu); break;
    case 3: sbcd(voulu); break;
    default: resultat = 777;
  }
  // Stored after the device has acted, exactly as given, not as the wanted state.
  if (static_cast<std::uint32_t>(canal) < 8) etatsorties.valsb[canal].store(valeur, std::memory_order_relaxed);
  return resultat;
}

std::int32_t rsb(std::int32_t canal) {
  return static_cast<std::uint32_t>(canal) < 9 ? etatsorties.valsb[canal].load(std::memory_order_relaxed) : 777;
}

const char* nsb(std::int32_t canal) { return static_cast<std::uint32_t>(canal) <= 3 ? noms_sb[canal] : texte_vide; }

}  // namespace noyau
