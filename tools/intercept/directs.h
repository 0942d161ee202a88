#pragma once
// Exports called through plain function pointers, as a compiled host calls
// them, for loops of millions of calls where a checked call would cost more
// than the export. The types spell the three 32-bit conventions; in 64 bits
// there is one convention and the three are the same type.
#include <windows.h>

#include <cstdint>

namespace directs {

#if defined(__i386__)
template <class R, class... A>
using registre = R(__attribute__((regparm(3), stdcall)) *)(A...);
template <class R, class... A>
using stdcall_ = R(__attribute__((stdcall)) *)(A...);
template <class R, class... A>
using cdecl_ = R(__attribute__((cdecl)) *)(A...);
#else
template <class R, class... A>
using registre = R (*)(A...);
template <class R, class... A>
using stdcall_ = R (*)(A...);
template <class R, class... A>
using cdecl_ = R (*)(A...);
#endif

// The register family's members with two reals (sadouble, sbdouble), called
// with (canal, valeur). In 32 bits the compiler pushes reals last to first
// while the DLL takes them in declaration order, so they are handed over in
// reverse; in 64 bits they go in XMM0 and XMM1 in declaration order.
template <class R>
R deux_reels(registre<R, double, double> f, double canal, double valeur) {
#if defined(__i386__)
  return f(valeur, canal);
#else
  return f(canal, valeur);
#endif
}

// The export by name as a pointer of type F, or nullptr.
template <class F>
F prendre(HMODULE module, const char *nom) {
  return reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(module, nom)));
}

}  // namespace directs
