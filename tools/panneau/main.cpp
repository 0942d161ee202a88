// gameport-panel: shows gameport.dll at work in a window, using it exactly as a host does.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "acquisition.h"
#include "chargement.h"
#include "codes.h"
#include "fenetre.h"
#include "options.h"
#include "texte.h"

using namespace panneau;

namespace {

void boite(const std::string& texte, const std::string& titre, UINT genre) {
  MessageBoxW(nullptr, commun::en_utf16(texte).c_str(), commun::en_utf16(titre).c_str(), genre);
}

std::vector<std::string> arguments() {
  int n = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
  std::vector<std::string> a;
  for (int i = 1; argv && i < n; ++i) a.push_back(commun::en_utf8(argv[i]));
  LocalFree(argv);
  return a;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int affichage) {
  const lecture_options l = lire_options(arguments());
  if (!l.erreur.empty()) {
    boite(l.erreur + "\n\n" + texte_aide, "gameport panel: bad command line", MB_OK | MB_ICONERROR);
    return code_mauvaise_option;
  }
  if (l.r.aide) {
    boite(texte_aide, "gameport panel", MB_OK | MB_ICONINFORMATION);
    return code_succes;
  }
  if (l.r.version) {
    boite("gameport-panel " GAMEPORT_VERSION " (" GAMEPORT_ARCH ")", "gameport panel", MB_OK | MB_ICONINFORMATION);
    return code_succes;
  }

  // The DLL is loaded only now, so that a missing or wrong one is said in words.
  static commun::session s;
  const std::string chemin = chemin_dll();
  const auto choix = l.r.simuler ? commun::choix_manette::simulee : commun::choix_manette::reelle;
  if (auto echec = commun::ouvrir(s, chemin, choix, l.r.instant)) {
    const refus r = expliquer(*echec, chemin);
    boite(r.texte, r.titre, MB_OK | MB_ICONERROR);
    return r.code;
  }
  HWND h = ouvrir_fenetre(instance, s, affichage);
  if (!h) {
    boite("The panel's window cannot be made: " + commun::message_systeme(GetLastError()) + ".", "gameport panel",
          MB_OK | MB_ICONERROR);
    return 1;
  }
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    // Tab, the arrows, mnemonics and Space work as in a dialog.
    if (IsDialogMessageW(h, &m)) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return code_succes;
}
