// The real-argument family in its three conventions.
#include "conventions.h"
#include "famille_reels.h"

// The register convention lays the two reals out in declaration order, the
// channel farthest from the return address: the compiler, which pushes last to
// first, is given them in reverse.
#define GP_UN(nom, T)                                              \
  GP_MEMBRE(REGISTRE, nom, T, (x87::reel_pile canal), reels::nom(canal)) \
  GP_MEMBRE(STDCALL, std##nom, T, (x87::reel_pile canal), reels::nom(canal)) \
  GP_MEMBRE(CDECL, c##nom, T, (x87::reel_pile canal), reels::nom(canal))
#define GP_DEUX(nom, T)                                                                             \
  GP_MEMBRE(REGISTRE, nom, T, (x87::reel_pile valeur, x87::reel_pile canal), reels::nom(canal, valeur)) \
  GP_MEMBRE(STDCALL, std##nom, T, (x87::reel_pile canal, x87::reel_pile valeur), reels::nom(canal, valeur)) \
  GP_MEMBRE(CDECL, c##nom, T, (x87::reel_pile canal, x87::reel_pile valeur), reels::nom(canal, valeur))

GP_UN(eadouble, double)
GP_UN(neadouble, const char*)
GP_DEUX(sadouble, double)
GP_UN(nsadouble, const char*)
GP_UN(rsadouble, double)
GP_UN(ebdouble, double)
GP_UN(nebdouble, const char*)
GP_DEUX(sbdouble, double)
GP_UN(nsbdouble, const char*)
GP_UN(rsbdouble, double)
