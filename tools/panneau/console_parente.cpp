/*
 * Finds where a message can be seen: the standard stream given to the panel, then the console of
 * the parent process, then a box. dire_console reports by its result whether the text was written,
 * and the other functions open their box only when it returns false, so a message appears in one
 * place.
 */
#include "console_parente.h"

#include <windows.h>

#include "boite_texte.h"
#include "texte.h"

namespace panneau {
namespace {

bool valide(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN; }

// The console of the program that started the panel, attached once; INVALID_HANDLE_VALUE if none.
HANDLE console_du_parent() {
  // The static runs the attachment on the first call only and keeps its result, failure included,
  // since a process can be attached to one console at a time. A failed CreateFileW gives
  // INVALID_HANDLE_VALUE too, so callers have a single value to test.
  static const HANDLE h = [] {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return INVALID_HANDLE_VALUE;
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  }();
  return h;
}

// A stream the panel was given (a file, a pipe, a console), or the parent's console.
HANDLE sortie(bool sortie_standard) {
  const HANDLE donne = GetStdHandle(sortie_standard ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  return valide(donne) ? donne : console_du_parent();
}

void boite(const std::string& texte, const std::string& titre, UINT genre) {
  MessageBoxW(nullptr, commun::en_utf16(texte).c_str(), commun::en_utf16(titre).c_str(), genre);
}

}  // namespace

bool dire_console(const std::string& utf8, bool sortie_standard) {
  HANDLE h = sortie(sortie_standard);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0, mode = 0;
  // GetConsoleMode succeeds only on a console, which takes UTF-16 through WriteConsoleW; a file or
  // a pipe receives the UTF-8 bytes unchanged.
  if (GetConsoleMode(h, &mode)) {
    const std::wstring t = commun::en_utf16(utf8);
    return WriteConsoleW(h, t.data(), static_cast<DWORD>(t.size()), &n, nullptr) != 0;
  }
  return WriteFile(h, utf8.data(), static_cast<DWORD>(utf8.size()), &n, nullptr) != 0;
}

void dire_refus(const refus& r) {
  if (!dire_console("gameport-panel: " + r.console + "\n")) boite(r.texte, r.titre, MB_OK | MB_ICONERROR);
}

void dire_erreur(const std::string& raison, const std::string& indice, const std::string& titre,
                 const std::string& aide) {
  // The console gets the short hint, the box the whole help.
  if (!dire_console("gameport-panel: " + raison + "\n" + indice + "\n"))
    boite_texte(raison + "\n\n" + aide, titre, true);
}

void dire_info(const std::string& texte, const std::string& titre, bool sortie_standard) {
  if (!dire_console(texte, sortie_standard)) boite_texte(texte, titre, false);
}

}  // namespace panneau
