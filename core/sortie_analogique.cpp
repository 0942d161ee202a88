// Analog output 0: drives nothing; an integer form and a real form, stored apart.
#include "etatsorties.h"
#include "noyau.h"

namespace noyau {

namespace {
constexpr char nom_sa[] = "sortie analogique fictive";
}

std::int32_t sa(std::int32_t canal, std::int32_t valeur) {
  if (canal != 0) return 777;
  etatsorties.valsa.store(valeur, std::memory_order_relaxed);
  return 0;
}

std::int32_t rsa(std::int32_t canal) {
  return canal == 0 ? etatsorties.valsa.load(std::memory_order_relaxed) : 777;
}

// The real is kept bit for bit: it moves as a 64-bit integer, never through an
// x87 load, so negative zero and every NaN payload survive.
reel sad(std::int32_t canal, reel valeur) {
  if (canal != 0) return moins777;
  etatsorties.valsad.store(valeur.bits, std::memory_order_relaxed);
  return valeur;
}

reel rsad(std::int32_t canal) {
  return canal == 0 ? reel{etatsorties.valsad.load(std::memory_order_relaxed)} : moins777;
}

const char* nsa(std::int32_t canal) { return canal == 0 ? nom_sa : texte_vide; }

}  // namespace noyau
