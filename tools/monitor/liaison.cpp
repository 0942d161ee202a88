/*
 * Loads the DLL and fills the pointers of a dll from its exports, turning a failure into an exit
 * code and a message. charger stops at the first step that fails, so the pointers may be used only
 * when it returns nothing.
 */
#include "liaison.h"

#include "texte.h"

namespace moniteur {
namespace {

std::string message_systeme(DWORD erreur) {
  char tampon[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, erreur, 0, tampon,
                           sizeof tampon, nullptr);
  // The system's text ends with a full stop and a line end, removed so that it fits inside a
  // sentence.
  while (n > 0 && (tampon[n - 1] == '\r' || tampon[n - 1] == '\n' || tampon[n - 1] == ' ' || tampon[n - 1] == '.'))
    tampon[--n] = '\0';
  return n > 0 ? std::string(tampon) : "system error";
}

template <class F>
bool lier(HMODULE module, const char* nom, F& pointeur) {
  pointeur = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, nom)));
  return pointeur != nullptr;
}

}  // namespace

std::optional<echec_liaison> charger(const std::string& nom, dll& d) {
  // No message box if the file is missing or damaged: the monitor says it itself.
  const UINT avant = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  d.module = LoadLibraryA(nom.c_str());
  // Read before the error mode is restored, as another system call could replace the value.
  const DWORD erreur = GetLastError();
  SetErrorMode(avant);
  if (d.module == nullptr)
    return echec_liaison{dll_absente, format("cannot load %s: %s (error %lu)", nom.c_str(),
                                             message_systeme(erreur).c_str(), erreur)};
  char chemin[MAX_PATH] = {};
  // Asked of the module, since nom may be a bare name found through the search path.
  GetModuleFileNameA(d.module, chemin, MAX_PATH);
  d.chemin = chemin;
// One name gives the export looked up, the member filled and the text of the message.
#define GP_LIER(nom)                                                                                   \
  if (!lier(d.module, #nom, d.nom))                                                                    \
    return echec_liaison{export_absent, format("%s has no export named %s: is it gameport.dll?", d.chemin.c_str(), #nom)};
  GP_LIAISONS(GP_LIER)
#undef GP_LIER
  return std::nullopt;
}

}  // namespace moniteur
