#pragma once
// The three 32-bit conventions (see abi/conventions.h).
//
// Register convention: integer, text and pointer arguments in EAX, EDX, ECX;
// real arguments on the stack in declaration order (the first declared farthest
// from the return address); the callee removes them. regparm(3) with stdcall is
// exactly that, except that the compiler pushes reals last to first: a member
// with two reals therefore lists them to the compiler in reverse, and a call
// through a pointer of that convention passes them in reverse too.
#define GP_CONVENTION_REGISTRE __attribute__((regparm(3), stdcall))
#define GP_CONVENTION_STDCALL __attribute__((stdcall))
#define GP_CONVENTION_CDECL __attribute__((cdecl))
#define GP_ORDRE_DEUX_REELS(canal, valeur) (valeur, canal)
