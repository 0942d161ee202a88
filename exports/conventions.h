#pragma once
// How the three calling conventions are spelled for the compiler, and how values
// cross between the host's types and the core's.
//
// Register convention: integer, text and pointer arguments in EAX, EDX, ECX;
// real arguments on the stack in declaration order (the first declared farthest
// from the return address); the callee removes them. regparm(3) with stdcall is
// exactly that, except that the compiler pushes reals last to first: a member
// with two reals therefore lists them to the compiler in reverse.
#include <cstdint>

#include "reel.h"
#include "x87.h"

#define GP_REGISTRE extern "C" __attribute__((regparm(3), stdcall))
#define GP_STDCALL extern "C" __attribute__((stdcall))
#define GP_CDECL extern "C" __attribute__((cdecl))

namespace hote {

using noyau::reel;

// Results: reals go back in ST(0), everything else in EAX untouched.
[[gnu::always_inline]] inline std::int32_t rendre(std::int32_t n) { return n; }
[[gnu::always_inline]] inline const char* rendre(const char* t) { return t; }
[[gnu::always_inline]] inline double rendre(reel r) { return x87::en_st0(r); }
[[gnu::always_inline]] inline float rendre(noyau::reel32 r) { return x87::en_st0(r); }
[[gnu::always_inline]] inline double rendre(noyau::lieu_reel l) { return x87::en_st0(l); }
[[gnu::always_inline]] inline double rendre(noyau::reel_entier n) { return x87::en_st0(n); }

}  // namespace hote

// One member of the stdcall or cdecl family: calls the operation once and hands
// back its result in the convention's form.
#define GP_MEMBRE(CONV, nom, T, params, appel) \
  GP_##CONV T nom params { return hote::rendre(appel); }
