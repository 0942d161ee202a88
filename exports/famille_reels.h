#pragma once
// The operations of the real-argument family: channels (and the binary output's
// value) go through reelenentier, the analog value passes as its bit pattern.
// Arguments come either as the host's reals where the host left them (the
// exports) or as bit patterns (the text family, from its parsed texts).
#include "abi.h"
#include "noyau.h"

namespace reels {

using abi::reel_entier;
using abi::reelenentier;
using noyau::reel;

// A channel already read as the integer reelenentier would give (the text
// family reads plain digit texts directly).
struct canal_lu {
  std::int32_t n;
};
inline std::int32_t reelenentier(canal_lu c) { return c.n; }

inline reel eadouble(const auto& canal) { return noyau::ead(reelenentier(canal)); }
inline const char* neadouble(const auto& canal) { return noyau::nea(reelenentier(canal)); }
// The exports get their real results as places (see noyau::lieu_reel).
inline noyau::lieu_reel sadouble(const abi::reel_arg& canal, const abi::reel_arg& valeur) {
  return noyau::lieu_sad(reelenentier(canal), &valeur);
}
inline reel sadouble(const auto& canal, reel valeur) { return noyau::sad(reelenentier(canal), valeur); }
inline const char* nsadouble(const auto& canal) { return noyau::nsa(reelenentier(canal)); }
inline noyau::lieu_reel rsadouble(const auto& canal) { return noyau::lieu_rsad(reelenentier(canal)); }
inline reel_entier ebdouble(const auto& canal) { return {noyau::eb(reelenentier(canal))}; }
inline const char* nebdouble(const auto& canal) { return noyau::neb(reelenentier(canal)); }
inline reel_entier sbdouble(const auto& canal, const auto& valeur) {
  const std::int32_t c = reelenentier(canal);
  return {noyau::sb(c, reelenentier(valeur))};
}
inline const char* nsbdouble(const auto& canal) { return noyau::nsb(reelenentier(canal)); }
inline reel_entier rsbdouble(const auto& canal) { return {noyau::rsb(reelenentier(canal))}; }

}  // namespace reels
