#pragma once
// How each family's exports are declared and called on the architecture being
// built, and nothing else: the part of the seam (abi.h) that code outside the
// DLL shares when it declares or calls functions of the exports' conventions
// (the direct calls of tools/intercept, the bench's baseline DLL, the monitor
// tests' stand-in DLL). Each architecture's header provides:
//
//   GP_CONVENTION_REGISTRE, GP_CONVENTION_STDCALL, GP_CONVENTION_CDECL
//                                the attributes of each family's convention, for
//                                a function or a pointer to one
//   GP_ORDRE_DEUX_REELS(a, b)    the two reals a, b of a register-family member
//                                in the order the compiler must list them, in its
//                                declaration and in a call through a pointer
//                                declared with GP_CONVENTION_REGISTRE
#if defined(__i386__)
#include "x86/conventions.h"
#elif defined(__x86_64__)
#include "x64/conventions.h"
#else
#error "gameport.dll is built for x86 (i686) or x64 (x86-64) only"
#endif

// An export of each family as the DLL defines it.
#define GP_REGISTRE extern "C" GP_CONVENTION_REGISTRE
#define GP_STDCALL extern "C" GP_CONVENTION_STDCALL
#define GP_CDECL extern "C" GP_CONVENTION_CDECL
