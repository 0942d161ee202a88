// Pointer-result members: the real is placed in the calling thread's slot for
// this export and its address returned. The members that query the joystick
// leave the last-error code as the query and the slot lookup set it.
#include "abi.h"
#include "conversions_reel32.h"
#include "noyau.h"
#include "resultats.h"

using std::int32_t;

namespace {

const double* garder(std::uint64_t& place, noyau::reel r) {
  place = r.bits;
  return reinterpret_cast<const double*>(&place);
}

const float* garder(std::uint32_t& place, noyau::reel32 r) {
  place = r.bits;
  return reinterpret_cast<const float*>(&place);
}

}  // namespace

GP_REGISTRE const double* pead(int32_t canal) {
  return garder(resultats::du_fil_erreur_ecrasee().pead, noyau::ead(canal));
}

GP_STDCALL const double* pstdead(int32_t canal) {
  return garder(resultats::du_fil_erreur_ecrasee().pstdead, noyau::ead(canal));
}

// The value is read, never written. A null address stores nothing and answers
// as an out-of-range write does.
GP_REGISTRE const double* psad(int32_t canal, const double* valeur) {
  noyau::reel resultat = noyau::moins777;
  if (valeur != nullptr) {
    noyau::reel v;
    __builtin_memcpy(&v.bits, valeur, sizeof v.bits);
    resultat = noyau::sad(canal, v);
  }
  return garder(resultats::du_fil().psad, resultat);
}

GP_STDCALL const float* pstdeas(int32_t canal) {
  return garder(resultats::du_fil_erreur_ecrasee().pstdeas, conversions_reel32::retrecir(noyau::ead(canal)));
}

GP_CDECL const float* pceas(int32_t canal) {
  return garder(resultats::du_fil_erreur_ecrasee().pceas, conversions_reel32::retrecir(noyau::ead(canal)));
}
