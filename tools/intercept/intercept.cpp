/*
 * Finds and rewrites import addresses inside a module already loaded in this process. imports
 * follows the PE headers to the descriptor list, and remplacer walks it to the first slot whose
 * DLL and function names match. Offsets are added to the module's base as mapped addresses, so a
 * raw copy of the file would not do.
 */
#include "intercept.h"

#include <cstring>

namespace intercept {

namespace detail {

const IMAGE_IMPORT_DESCRIPTOR* imports(HMODULE module) {
  auto* base = reinterpret_cast<const BYTE*>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& rep = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (rep.VirtualAddress == 0) return nullptr;
  return reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + rep.VirtualAddress);
}

}  // namespace detail

void* remplacer(HMODULE module, const char* dll, const char* fonction, void* remplacant) {
  auto* base = reinterpret_cast<BYTE*>(module);
  for (auto* d = detail::imports(module); d != nullptr && d->Name != 0; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    // The loader overwrites FirstThunk with addresses, so names come from OriginalFirstThunk where
    // there is one. Both tables run in parallel and must advance together.
    auto* noms =
        reinterpret_cast<IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    auto* adresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
      // An import by ordinal has no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL(noms->u1.Ordinal)) continue;
      auto* nom = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(nom->Name), fonction) != 0) continue;
      DWORD ancienne = 0;
      // The table may lie in a read-only page; its former protection is put back after the write.
      VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, PAGE_READWRITE, &ancienne);
      auto* avant = reinterpret_cast<void*>(adresses->u1.Function);
      adresses->u1.Function = reinterpret_cast<ULONG_PTR>(remplacant);
      VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, ancienne, &ancienne);
      return avant;
    }
  }
  return nullptr;
}

}  // namespace intercept
