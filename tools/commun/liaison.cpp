/*
 * Loads the DLL and fills the table of function pointers, stopping at the first export that is
 * missing.
 */
#include "liaison.h"

#include "texte.h"

namespace commun {
namespace {

template <class F>
bool lier(HMODULE module, const char* nom, F& pointeur) {
  // The step through void* avoids a direct cast between unrelated function pointer types.
  pointeur = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, nom)));
  return pointeur != nullptr;
}

}  // namespace

std::optional<echec_liaison> charger(const std::string& nom, dll& d) {
  // No message box if the file is missing or damaged: the tool says it itself.
  const UINT avant = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  d.module = LoadLibraryW(en_utf16(nom).c_str());
  // Read at once, before SetErrorMode or a later call can replace it.
  const DWORD erreur = GetLastError();
  SetErrorMode(avant);
  if (d.module == nullptr)
    return echec_liaison{true, "cannot load " + nom + ": " + erreur_systeme(erreur, nom), erreur};
  wchar_t chemin[MAX_PATH] = {};
  GetModuleFileNameW(d.module, chemin, MAX_PATH);
  d.chemin = en_utf8(chemin);
#define GP_LIER(nom)                \
  if (!lier(d.module, #nom, d.nom)) \
    return echec_liaison{false, d.chemin + " has no export named " #nom ": is it gameport.dll?"};
  // Expands to one lookup per listed export, each storing into the member of the same name.
  GP_LIAISONS(GP_LIER)
#undef GP_LIER
  return std::nullopt;
}

}  // namespace commun
