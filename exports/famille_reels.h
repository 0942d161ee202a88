#pragma once
// The operations of the real-argument family on bit patterns: channels (and the
// binary output's value) go through reelenentier, the analog value passes as is.
#include "noyau.h"
#include "x87.h"

namespace reels {

using noyau::reel;
using x87::reelenentier;

inline reel eadouble(reel canal) { return noyau::ead(reelenentier(canal)); }
inline const char* neadouble(reel canal) { return noyau::nea(reelenentier(canal)); }
inline reel sadouble(reel canal, reel valeur) { return noyau::sad(reelenentier(canal), valeur); }
inline const char* nsadouble(reel canal) { return noyau::nsa(reelenentier(canal)); }
inline reel rsadouble(reel canal) { return noyau::rsad(reelenentier(canal)); }
inline reel ebdouble(reel canal) { return noyau::reel_de_entier(noyau::eb(reelenentier(canal))); }
inline const char* nebdouble(reel canal) { return noyau::neb(reelenentier(canal)); }
inline reel sbdouble(reel canal, reel valeur) {
  const std::int32_t c = reelenentier(canal);
  return noyau::reel_de_entier(noyau::sb(c, reelenentier(valeur)));
}
inline const char* nsbdouble(reel canal) { return noyau::nsb(reelenentier(canal)); }
inline reel rsbdouble(reel canal) { return noyau::reel_de_entier(noyau::rsb(reelenentier(canal))); }

}  // namespace reels
