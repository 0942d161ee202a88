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

std::int32_t rsa(std::int32_t canal) { return canal == 0 ? etatsorties.valsa.load(std::memory_order_relaxed) : 777; }

// The real is kept bit for bit: it moves as a 64-bit integer, never through an
// x87 load, so negative zero and every NaN payload survive.
lieu_reel lieu_sad(std::int32_t canal, const reel_memoire* valeur) {
  if (canal != 0) return {&moins777_memoire, nullptr};
  std::uint64_t bits;
  __builtin_memcpy(&bits, valeur, sizeof bits);
  etatsorties.valsad.store(bits, std::memory_order_relaxed);
  return {valeur, nullptr};
}

lieu_reel lieu_rsad(std::int32_t canal) {
  return canal == 0 ? lieu_reel{nullptr, &etatsorties.valsad} : lieu_reel{&moins777_memoire, nullptr};
}

namespace {
reel lire(lieu_reel l) {
  if (l.partage != nullptr) return {l.partage->load(std::memory_order_relaxed)};
  reel r;
  __builtin_memcpy(&r.bits, l.fixe, sizeof r.bits);
  return r;
}
}  // namespace

// The bits are only ever copied as bytes, never loaded as a double.
reel sad(std::int32_t canal, reel valeur) {
  return lire(lieu_sad(canal, reinterpret_cast<const reel_memoire*>(&valeur.bits)));
}

reel rsad(std::int32_t canal) { return lire(lieu_rsad(canal)); }

const char* nsa(std::int32_t canal) { return canal == 0 ? nom_sa : texte_vide; }

}  // namespace noyau
