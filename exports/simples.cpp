// Single-precision members of the analog output and the constant input.
#include "abi.h"
#include "noyau.h"
#include "conversions_reel32.h"

using conversions_reel32::elargir;
using conversions_reel32::retrecir;
using noyau::reel32;
using std::int32_t;

namespace {
constexpr reel32 constante_eas{0x429B8A3D};  // the float nearest 77.77

// The value arrives as its bits, taken from the parameter itself: a float
// passed on by value could go through the x87 and lose a signalling NaN.
reel32 ecrire(int32_t canal, reel32 valeur) { return retrecir(noyau::sad(canal, elargir(valeur))); }
reel32 relire(int32_t canal) { return retrecir(noyau::rsad(canal)); }
}  // namespace

GP_MEMBRE(STDCALL, stdeas, float, (int32_t), constante_eas)
GP_MEMBRE(CDECL, ceas, float, (int32_t), constante_eas)
GP_MEMBRE(STDCALL, stdsas, float, (int32_t canal, float valeur), ecrire(canal, abi::bits(valeur)))
GP_MEMBRE(CDECL, csas, float, (int32_t canal, float valeur), ecrire(canal, abi::bits(valeur)))
GP_MEMBRE(STDCALL, stdrsas, float, (int32_t canal), relire(canal))
GP_MEMBRE(CDECL, crsas, float, (int32_t canal), relire(canal))
