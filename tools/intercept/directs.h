#pragma once
// Exports called through plain function pointers, as a compiled host calls
// them, for loops of millions of calls where a checked call would cost more
// than the export. The types carry the conventions of the DLL's own seam; in
// 64 bits there is one convention and the three are the same type.
#include <windows.h>

#include <cstdint>

#include "abi/conventions.h"

namespace directs {

template <class R, class... A>
using registre = R(GP_CONVENTION_REGISTRE *)(A...);
template <class R, class... A>
using stdcall_ = R(GP_CONVENTION_STDCALL *)(A...);
template <class R, class... A>
using cdecl_ = R(GP_CONVENTION_CDECL *)(A...);

// The register family's members with two reals (sadouble, sbdouble), called
// with (canal, valeur) and handed over in the order the seam declares them.
template <class R>
R deux_reels(registre<R, double, double> f, double canal, double valeur) {
  return f GP_ORDRE_DEUX_REELS(canal, valeur);
}

// The export by name as a pointer of type F, or nullptr.
template <class F>
F prendre(HMODULE module, const char *nom) {
  return reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(module, nom)));
}

}  // namespace directs
