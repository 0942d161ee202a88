#pragma once
// The 64-bit convention (see abi/conventions.h): the Microsoft x64 one is the
// only one, so the 32-bit families' attributes have no meaning here and are empty.
#define GP_CONVENTION_REGISTRE
#define GP_CONVENTION_STDCALL
#define GP_CONVENTION_CDECL
// Declaration order, canal in XMM0 and valeur in XMM1, as for the other families.
#define GP_ORDRE_DEUX_REELS(canal, valeur) (canal, valeur)
