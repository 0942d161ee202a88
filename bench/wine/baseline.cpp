// The baseline: bare functions of each shape measured, with the convention,
// arguments and result of the exports they stand beside and no work of their
// own beyond making a result of their type. What a call through a DLL costs
// by itself. Under Wine two identical bare functions can differ by half
// depending on where they lie, so each shape comes in several copies, each
// aligned on its own 32 bytes; the benchmark compares against their median.
#include <cstdint>

#include "abi/conventions.h"

// An export of this DLL in the convention of one family, as gameport.dll declares it.
#define GP_BASE(CONV) GP_##CONV __declspec(dllexport)

namespace {
// What the int-to-real shapes read, as readbacks read a stored value.
constexpr double valeurs[4] = {0.0, 1.5, -2.25, 3.0};
std::uint64_t places[4];  // where the pointer-result shape puts its real
}  // namespace

// One copy k of every shape: base_<shape>_<k>.
#define GP_COPIE(k)                                                                                        \
  GP_BASE(REGISTRE) std::int32_t base_entier_registre_##k(std::int32_t c) { return c; }                    \
  GP_BASE(STDCALL) std::int32_t base_entier_stdcall_##k(std::int32_t c) { return c; }                      \
  GP_BASE(CDECL) std::int32_t base_entier_cdecl_##k(std::int32_t c) { return c; }                          \
  GP_BASE(REGISTRE) double base_lecture_registre_##k(std::int32_t c) { return valeurs[c & 3]; }            \
  GP_BASE(STDCALL) double base_lecture_stdcall_##k(std::int32_t c) { return valeurs[c & 3]; }              \
  GP_BASE(CDECL) double base_lecture_cdecl_##k(std::int32_t c) { return valeurs[c & 3]; }                  \
  GP_BASE(REGISTRE) double base_reel_registre_##k(double c) { return c; }                                  \
  GP_BASE(STDCALL) double base_reel_stdcall_##k(double c) { return c; }                                    \
  GP_BASE(CDECL) double base_reel_cdecl_##k(double c) { return c; }                                        \
  GP_BASE(STDCALL) const char* base_texte_##k(const char* c) { return c; }                                 \
  GP_BASE(STDCALL) const char* base_deux_textes_##k(const char* c, const char* v) { return c[0] ? c : v; } \
  GP_BASE(REGISTRE) const double* base_pointeur_##k(std::int32_t c) {                                      \
    places[c & 3] = static_cast<std::uint64_t>(c);                                                         \
    return reinterpret_cast<const double*>(&places[c & 3]);                                                \
  }

GP_COPIE(0)
GP_COPIE(1)
GP_COPIE(2)
GP_COPIE(3)
GP_COPIE(4)
GP_COPIE(5)
GP_COPIE(6)

#undef GP_COPIE
#undef GP_BASE
