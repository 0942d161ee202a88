// A stand-in DLL with the exports the monitor calls and none of the device
// imports of gameport.dll: the monitor shows it as it shows any DLL, but
// cannot simulate devices behind it.
#include <cstdint>

#include "abi/conventions.h"

using std::int32_t;

GP_STDCALL const char* stdtitre() { return "Faux titre"; }
GP_STDCALL const char* stddetail() { return "Faux detail"; }
GP_STDCALL int32_t stdea(int32_t canal) { return canal; }
GP_STDCALL double stdead(int32_t canal) { return canal + 0.5; }
GP_STDCALL const char* stdnea(int32_t) { return "faux axe"; }
GP_STDCALL int32_t stdeb(int32_t canal) { return canal & 1; }
GP_STDCALL const char* stdneb(int32_t) { return "faux bouton"; }
GP_STDCALL int32_t stdsa(int32_t, int32_t) { return 0; }
GP_CDECL int32_t crsa(int32_t) { return 0; }
GP_STDCALL double stdsad(int32_t, double valeur) { return valeur; }
GP_STDCALL double stdrsad(int32_t) { return 0; }
GP_STDCALL const char* stdnsad(int32_t) { return "fausse sortie"; }
GP_STDCALL int32_t stdsb(int32_t, int32_t) { return 0; }
GP_STDCALL int32_t stdrsb(int32_t) { return 0; }
GP_STDCALL const char* stdnsb(int32_t) { return "faux voyant"; }
