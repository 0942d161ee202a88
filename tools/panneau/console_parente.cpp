#include "console_parente.h"

#include <windows.h>

#include "texte.h"

namespace panneau {
namespace {

bool valide(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN; }

// The console of the program that started the panel, attached once; INVALID_HANDLE_VALUE if none.
HANDLE console_du_parent() {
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
  if (!dire_console("gameport-panel: " + raison + "\n" + indice + "\n"))
    boite(raison + "\n\n" + pour_boite(aide), titre, MB_OK | MB_ICONERROR);
}

void dire_info(const std::string& texte, const std::string& titre, bool sortie_standard) {
  if (!dire_console(texte, sortie_standard)) boite(pour_boite(texte), titre, MB_OK | MB_ICONINFORMATION);
}

std::string pour_boite(const std::string& texte) {
  // A line "  --name VALUE   text" starts an option; lines indented deeper go on with its text.
  std::string r, ligne;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    const std::size_t texte_de = ligne.find_first_not_of(' ');
    if (texte_de == std::string::npos) {
      r += "\n";
      continue;
    }
    const bool suite = texte_de >= 7 && !r.empty() && r.back() != '\n' && r.back() != ':';
    if (suite) {
      r += " " + ligne.substr(texte_de);
      continue;
    }
    if (!r.empty() && r.back() != '\n') r += "\n";
    // The columns' run of blanks becomes a dash.
    std::string l = ligne.substr(texte_de);
    const std::size_t trou = l.find("  ");
    if (texte_de >= 2 && trou != std::string::npos)
      l = l.substr(0, trou) + " \u2013 " + l.substr(l.find_first_not_of(' ', trou));
    r += l;
  }
  return r + "\n";
}

}  // namespace panneau
