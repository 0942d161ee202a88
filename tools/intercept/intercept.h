#pragma once
// Redirects what a loaded module imports: the address the module's import
// table holds for one function of one DLL is replaced, so the module's calls go
// to a stand-in. The module file itself is not changed.
#include <windows.h>

namespace intercept {

// Replaces module's import of dll!fonction with remplacant; returns the address
// it held before, or nullptr when the module does not import that function.
void* remplacer(HMODULE module, const char* dll, const char* fonction, void* remplacant);

// Every import of module: its DLL and function name, for a check of what the
// module depends on. visiteur returns false to stop.
template <class F>
void pour_chaque_import(HMODULE module, F visiteur);

namespace detail {
const IMAGE_IMPORT_DESCRIPTOR* imports(HMODULE module);
}

template <class F>
void pour_chaque_import(HMODULE module, F visiteur) {
  auto* base = reinterpret_cast<const BYTE*>(module);
  for (auto* d = detail::imports(module); d != nullptr && d->Name != 0; ++d) {
    auto* dll = reinterpret_cast<const char*>(base + d->Name);
    auto* noms = reinterpret_cast<const IMAGE_THUNK_DATA*>(
        base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    for (; noms->u1.AddressOfData != 0; ++noms) {
      if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) {
        if (!visiteur(dll, static_cast<const char*>(nullptr))) return;
        continue;
      }
      auto* nom = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
      if (!visiteur(dll, reinterpret_cast<const char*>(nom->Name))) return;
    }
  }
}

}  // namespace intercept
