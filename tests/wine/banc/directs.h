#pragma once
// Exports called through plain function pointers, as a compiled host calls
// them, for loops of millions of calls where the checked call of hote.h would
// cost more than the export. The types spell the three conventions; a
// register-convention member with two reals takes them in reverse declaration
// order, because the compiler pushes the last declared first.
#include <windows.h>

#include <cstdint>

namespace directs {

template <class R, class... A>
using registre = R(__attribute__((regparm(3), stdcall)) *)(A...);
template <class R, class... A>
using stdcall_ = R(__attribute__((stdcall)) *)(A...);
template <class R, class... A>
using cdecl_ = R(__attribute__((cdecl)) *)(A...);

// The export by name as a pointer of type F, or nullptr.
template <class F>
F prendre(HMODULE module, const char* nom) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, nom)));
}

}  // namespace directs
