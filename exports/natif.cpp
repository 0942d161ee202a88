// The native channel operations in the register convention, with their stdcall
// and cdecl members: each member calls its operation once and returns its result.
#include "conventions.h"
#include "noyau.h"

using std::int32_t;

// X(name, host result type, host parameters, core call)
#define GP_CANAL (int32_t canal)
#define GP_CANAL_ENTIER (int32_t canal, int32_t valeur)
#define GP_CANAL_REEL (int32_t canal, x87::reel_pile valeur)

#define GP_OPERATIONS(X, SANS_STD)                                             \
  X(ea, int32_t, GP_CANAL, noyau::ea(canal))                                   \
  X(nea, const char*, GP_CANAL, noyau::nea(canal))                             \
  X(ead, double, GP_CANAL, noyau::ead(canal))                                  \
  X(nead, const char*, GP_CANAL, noyau::nea(canal))                            \
  X(sa, int32_t, GP_CANAL_ENTIER, noyau::sa(canal, valeur))                    \
  X(nsa, const char*, GP_CANAL, noyau::nsa(canal))                             \
  X(sad, double, GP_CANAL_REEL, noyau::lieu_sad(canal, &valeur))               \
  X(nsad, const char*, GP_CANAL, noyau::nsa(canal))                            \
  SANS_STD(rsa, int32_t, GP_CANAL, noyau::rsa(canal))                          \
  X(rsad, double, GP_CANAL, noyau::lieu_rsad(canal))                           \
  X(eb, int32_t, GP_CANAL, noyau::eb(canal))                                   \
  X(neb, const char*, GP_CANAL, noyau::neb(canal))                             \
  X(sb, int32_t, GP_CANAL_ENTIER, noyau::sb(canal, valeur))                    \
  X(nsb, const char*, GP_CANAL, noyau::nsb(canal))                             \
  X(rsb, int32_t, GP_CANAL, noyau::rsb(canal))                                 \
  X(titre, const char*, (), noyau::titre())                                    \
  X(detail, const char*, (), noyau::detail())

#define GP_DEUX(nom, T, params, appel) \
  GP_MEMBRE(REGISTRE, nom, T, params, appel) GP_MEMBRE(CDECL, c##nom, T, params, appel)
#define GP_TROIS(nom, T, params, appel) \
  GP_DEUX(nom, T, params, appel) GP_MEMBRE(STDCALL, std##nom, T, params, appel)

GP_OPERATIONS(GP_TROIS, GP_DEUX)  // rsa alone has no stdcall member

// The identification texts behind one ignored argument, which is only removed
// from the stack.
GP_STDCALL const char* titreparam(int32_t) { return noyau::titre(); }
GP_STDCALL const char* detailparam(int32_t) { return noyau::detail(); }
GP_STDCALL const char* titreparamdouble(double) { return noyau::titre(); }
GP_STDCALL const char* detailparamdouble(double) { return noyau::detail(); }
