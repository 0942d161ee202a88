#pragma once
// The seam between the adapters, which every architecture shares, and the
// calling convention and floating-point unit of the one being built.
// abi/conventions.h says how an export of each family is declared
// (GP_REGISTRE, GP_STDCALL, GP_CDECL) and in which order a register member
// takes two reals; each architecture's header provides, in namespace abi:
//
//   reel_arg                            the type of a real parameter as the host passes it
//   rendre(x)                           an export's result in the host's form: integers,
//                                       texts and pointers untouched; noyau::reel,
//                                       noyau::reel32, noyau::lieu_reel and reel_entier
//                                       as a real of the convention
//   reelenentier(r)                     a real (reel_arg or noyau::reel) to a channel
//                                       number: rounded to a 64-bit integer under the
//                                       thread's rounding mode, low 32 bits kept, 0 for
//                                       a real without a 64-bit value; never raises
//   bits(x)                             the bits of a reel_arg or float parameter
//   mode_arrondi()                      the thread's rounding mode: 0 nearest, 1 down,
//                                       2 up, 3 toward zero
//
// Nothing here may change the host's floating-point settings or raise a
// floating-point exception, whatever the host has unmasked.
#include <cstdint>

namespace abi {

// A real result known to be an integer (the binary channels in the real
// family): every architecture has an exact and cheap way to hand it over.
struct reel_entier {
  std::int32_t n;
};

}  // namespace abi

#include "abi/conventions.h"
#if defined(__i386__)
#include "abi/x86/abi_x86.h"
#else
#include "abi/x64/abi_x64.h"
#endif

// The parameter list of the register family's two-real members (canal, valeur).
#define GP_DEUX_REELS_REGISTRE GP_ORDRE_DEUX_REELS(abi::reel_arg canal, abi::reel_arg valeur)

// One export: calls the operation once and hands its result back in the
// convention's form.
#define GP_MEMBRE(CONV, nom, T, params, appel) \
  GP_##CONV T nom params { return abi::rendre(appel); }
