// The baseline: one bare function per shape measured, with the same convention,
// arguments and result as the export it stands beside and no work of its own
// beyond making its result. What a call through a DLL costs by itself.
#include <cstdint>

#define REGISTRE extern "C" __attribute__((regparm(3), stdcall))
#define STDCALL extern "C" __attribute__((stdcall))
#define CDECL extern "C" __attribute__((cdecl))

namespace {
std::uint64_t place;  // where the pointer-result shape puts its real
}

REGISTRE std::int32_t base_registre(std::int32_t canal) { return canal; }
STDCALL std::int32_t base_stdcall(std::int32_t canal) { return canal; }
CDECL std::int32_t base_cdecl(std::int32_t canal) { return canal; }
REGISTRE double base_reel(double canal) { return canal; }
STDCALL const char* base_texte(const char* canal) { return canal; }
REGISTRE const double* base_pointeur(std::int32_t canal) {
  place = static_cast<std::uint64_t>(canal);
  return reinterpret_cast<const double*>(&place);
}
