#pragma once
// The operations of the real-argument family: channels (and the binary output's
// value) go through reelenentier, the analog value passes as its bit pattern.
// Arguments come either as the host's reals where the host left them (the
// exports) or as bit patterns (the text family, from its parsed texts).
#include "noyau.h"
#include "x87.h"

namespace reels {

using noyau::reel;
using x87::reelenentier;

inline reel eadouble(const auto& canal) { return noyau::ead(reelenentier(canal)); }
inline const char* neadouble(const auto& canal) { return noyau::nea(reelenentier(canal)); }
inline reel sadouble(const auto& canal, const auto& valeur) {
  return noyau::sad(reelenentier(canal), x87::bits(valeur));
}
inline const char* nsadouble(const auto& canal) { return noyau::nsa(reelenentier(canal)); }
inline reel rsadouble(const auto& canal) { return noyau::rsad(reelenentier(canal)); }
inline reel ebdouble(const auto& canal) { return noyau::reel_de_entier(noyau::eb(reelenentier(canal))); }
inline const char* nebdouble(const auto& canal) { return noyau::neb(reelenentier(canal)); }
inline reel sbdouble(const auto& canal, const auto& valeur) {
  const std::int32_t c = reelenentier(canal);
  return noyau::reel_de_entier(noyau::sb(c, reelenentier(valeur)));
}
inline const char* nsbdouble(const auto& canal) { return noyau::nsb(reelenentier(canal)); }
inline reel rsbdouble(const auto& canal) { return noyau::reel_de_entier(noyau::rsb(reelenentier(canal))); }

}  // namespace reels
