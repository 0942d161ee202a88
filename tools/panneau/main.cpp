// gameport-panel: shows gameport.dll at work in a window, using it exactly as a host does.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "chargement.h"
#include "codes.h"
#include "console_parente.h"
#include "fenetre.h"
#include "moteur.h"
#include "options.h"
#include "texte.h"

using namespace panneau;

namespace {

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
    dire_erreur(l.erreur, "Try 'gameport-panel --help'.", "gameport panel: bad command line", texte_aide());
    return commun::mauvaise_option;
  }
  if (l.r.aide) {
    dire_info(texte_aide(), "gameport panel", true);
    return commun::succes;
  }
  if (l.r.version) {
    dire_info("gameport-panel " GAMEPORT_VERSION " (" GAMEPORT_ARCH ")\n", "gameport panel", true);
    return commun::succes;
  }

  // The DLL is loaded only now, so that a missing or wrong one is said in words.
  static commun::moteur m;
  const std::string chemin = l.r.acq.dll.empty() ? chemin_dll() : l.r.acq.dll;
  if (auto echec = commun::ouvrir(m, chemin, l.r.acq.simulation, l.r.acq.instant)) {
    const refus r = expliquer(*echec, chemin);
    dire_refus(r);
    return r.code;
  }
  std::optional<commun::run> initial;
  if (l.r.m == mode::journal) {
    auto p = commun::preparer(m.s.n, commun::demande(l.r.acq, 10));
    if (auto* e = std::get_if<commun::echec_run>(&p)) {
      const refus r = expliquer(*e);
      dire_refus(r);
      return r.code;
    }
    initial = std::move(std::get<commun::run>(p));
  }
  HWND h = ouvrir_fenetre(instance, m, &l.r.acq, std::move(initial), affichage);
  if (!h) {
    const DWORD e = GetLastError();
    // Without a display the system refuses the window without a reason.
    const std::string t =
        "cannot open a window: " + (e ? commun::erreur_systeme(e) : std::string("no display answers (is one set?)"));
    dire_refus({"gameport panel", t, commun::sans_fenetre, t});
    return commun::sans_fenetre;
  }
  MSG msg;
  int code = commun::succes;
  for (BOOL r; (r = GetMessageW(&msg, nullptr, 0, 0)) != 0;) {
    if (r < 0) break;
    // Tab, the arrows, mnemonics and Space work as in a dialog.
    if (IsDialogMessageW(h, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (msg.message == WM_QUIT) code = static_cast<int>(msg.wParam);
  if (const std::string b = bilan_lancement(); !b.empty()) dire_console(b + "\n");
  return code;
}
