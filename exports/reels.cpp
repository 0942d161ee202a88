// The real-argument family in its three conventions.
#include "abi.h"
#include "famille_reels.h"

// X(register member, stdcall member, cdecl member, host result type); each
// performs the operation of reels:: named after its register member.
#define GP_UN_REEL(X)                                 \
  X(eadouble, stdeadouble, ceadouble, double)         \
  X(neadouble, stdneadouble, cneadouble, const char*) \
  X(nsadouble, stdnsadouble, cnsadouble, const char*) \
  X(rsadouble, stdrsadouble, crsadouble, double)      \
  X(ebdouble, stdebdouble, cebdouble, double)         \
  X(nebdouble, stdnebdouble, cnebdouble, const char*) \
  X(nsbdouble, stdnsbdouble, cnsbdouble, const char*) \
  X(rsbdouble, stdrsbdouble, crsbdouble, double)
#define GP_DEUX_REELS(X)                      \
  X(sadouble, stdsadouble, csadouble, double) \
  X(sbdouble, stdsbdouble, csbdouble, double)

#define GP_MEMBRES_UN(registre, std_, c_, T)                                      \
  GP_MEMBRE(REGISTRE, registre, T, (abi::reel_arg canal), reels::registre(canal)) \
  GP_MEMBRE(STDCALL, std_, T, (abi::reel_arg canal), reels::registre(canal))      \
  GP_MEMBRE(CDECL, c_, T, (abi::reel_arg canal), reels::registre(canal))
// The register family's parameter order is the architecture's (see abi/conventions.h).
#define GP_MEMBRES_DEUX(registre, std_, c_, T)                                                             \
  GP_MEMBRE(REGISTRE, registre, T, GP_DEUX_REELS_REGISTRE, reels::registre(canal, valeur))                 \
  GP_MEMBRE(STDCALL, std_, T, (abi::reel_arg canal, abi::reel_arg valeur), reels::registre(canal, valeur)) \
  GP_MEMBRE(CDECL, c_, T, (abi::reel_arg canal, abi::reel_arg valeur), reels::registre(canal, valeur))

GP_UN_REEL(GP_MEMBRES_UN)
GP_DEUX_REELS(GP_MEMBRES_DEUX)

#undef GP_MEMBRES_UN
#undef GP_MEMBRES_DEUX
#undef GP_UN_REEL
#undef GP_DEUX_REELS
