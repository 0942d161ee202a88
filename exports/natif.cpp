// The native channel operations in the register convention, with their stdcall
// and cdecl members: each member calls its operation once and returns its result.
#include "abi.h"
#include "noyau.h"

using std::int32_t;

#define GP_CANAL (int32_t canal)
#define GP_CANAL_ENTIER (int32_t canal, int32_t valeur)
#define GP_CANAL_REEL (int32_t canal, abi::reel_arg valeur)

// X(native, stdcall member, cdecl member, host result type, host parameters, core call)
#define GP_OPERATIONS(X, X_SANS_STDCALL)                                       \
  X(ea, stdea, cea, int32_t, GP_CANAL, noyau::ea(canal))                       \
  X(nea, stdnea, cnea, const char*, GP_CANAL, noyau::nea(canal))               \
  X(ead, stdead, cead, double, GP_CANAL, noyau::ead(canal))                    \
  X(nead, stdnead, cnead, const char*, GP_CANAL, noyau::nea(canal))            \
  X(sa, stdsa, csa, int32_t, GP_CANAL_ENTIER, noyau::sa(canal, valeur))        \
  X(nsa, stdnsa, cnsa, const char*, GP_CANAL, noyau::nsa(canal))               \
  X(sad, stdsad, csad, double, GP_CANAL_REEL, noyau::lieu_sad(canal, &valeur)) \
  X(nsad, stdnsad, cnsad, const char*, GP_CANAL, noyau::nsa(canal))            \
  X_SANS_STDCALL(rsa, crsa, int32_t, GP_CANAL, noyau::rsa(canal))              \
  X(rsad, stdrsad, crsad, double, GP_CANAL, noyau::lieu_rsad(canal))           \
  X(eb, stdeb, ceb, int32_t, GP_CANAL, noyau::eb(canal))                       \
  X(neb, stdneb, cneb, const char*, GP_CANAL, noyau::neb(canal))               \
  X(sb, stdsb, csb, int32_t, GP_CANAL_ENTIER, noyau::sb(canal, valeur))        \
  X(nsb, stdnsb, cnsb, const char*, GP_CANAL, noyau::nsb(canal))               \
  X(rsb, stdrsb, crsb, int32_t, GP_CANAL, noyau::rsb(canal))                   \
  X(titre, stdtitre, ctitre, const char*, (), noyau::titre())                  \
  X(detail, stddetail, cdetail, const char*, (), noyau::detail())

#define GP_TROIS_FAMILLES(natif, std_, c_, T, params, appel) \
  GP_MEMBRE(REGISTRE, natif, T, params, appel)               \
  GP_MEMBRE(STDCALL, std_, T, params, appel)                 \
  GP_MEMBRE(CDECL, c_, T, params, appel)
#define GP_SANS_STDCALL(natif, c_, T, params, appel) \
  GP_MEMBRE(REGISTRE, natif, T, params, appel)       \
  GP_MEMBRE(CDECL, c_, T, params, appel)

GP_OPERATIONS(GP_TROIS_FAMILLES, GP_SANS_STDCALL)  // rsa alone has no stdcall member

#undef GP_TROIS_FAMILLES
#undef GP_SANS_STDCALL
#undef GP_OPERATIONS
#undef GP_CANAL
#undef GP_CANAL_ENTIER
#undef GP_CANAL_REEL

// The identification texts behind one ignored argument, which is only removed
// from the stack.
GP_STDCALL const char* titreparam(int32_t) { return noyau::titre(); }
GP_STDCALL const char* detailparam(int32_t) { return noyau::detail(); }
GP_STDCALL const char* titreparamdouble(double) { return noyau::titre(); }
GP_STDCALL const char* detailparamdouble(double) { return noyau::detail(); }
