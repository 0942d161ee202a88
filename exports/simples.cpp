// Single-precision members of the analog output and the constant input.
#include "conventions.h"
#include "noyau.h"

using noyau::reel32;
using std::int32_t;
using x87::bits;
using x87::elargir;
using x87::retrecir;

namespace {
constexpr reel32 constante_eas{0x429B8A3D};  // the float nearest 77.77
}

#define GP_SIMPLES(CONV, p)                                                                    \
  GP_MEMBRE(CONV, p##eas, float, (int32_t), constante_eas)                                     \
  GP_MEMBRE(CONV, p##sas, float, (int32_t canal, float valeur),                                \
            retrecir(noyau::sad(canal, elargir(bits(valeur)))))                                \
  GP_MEMBRE(CONV, p##rsas, float, (int32_t canal), retrecir(noyau::rsad(canal)))

GP_SIMPLES(STDCALL, std)
GP_SIMPLES(CDECL, c)
