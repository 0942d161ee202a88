// gameport-monitor: shows gameport.dll at work, using it exactly as a host does.
#include <windows.h>

#include <cstdlib>

#include "acquisition.h"
#include "console.h"
#include "enregistrement.h"
#include "horodatage.h"
#include "instantane_json.h"
#include "options.h"
#include "surveillance.h"
#include "tableau.h"
#include "texte.h"
#include "trace_svg.h"
#include "vue.h"

using namespace moniteur;

namespace {

// A message on the error output, named as the monitor's.
void dire(const std::string& message) { console::erreur("gameport-monitor: " + message + "\n"); }

// Every line gets its line end, the last one included.
std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

// Whether two names are the same file (so that --out never overwrites the log it draws).
bool meme_fichier(const std::string& a, const std::string& b) {
  auto ouvrir = [](const std::string& n) {
    // Asks for no access and shares everything, so a file in use elsewhere can still be
    // identified. A file that does not exist yet fails to open and so counts as different.
    return CreateFileW(commun::en_utf16(n).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE x = ouvrir(a), y = ouvrir(b);
  BY_HANDLE_FILE_INFORMATION i{}, j{};
  // The volume and file index identify the file itself, so two spellings of one path, or two hard
  // links, are recognised. Both handles stay open until the comparison is done, since an index is
  // only sure to be unique while its file is open.
  const bool meme = x != INVALID_HANDLE_VALUE && y != INVALID_HANDLE_VALUE && GetFileInformationByHandle(x, &i) &&
                    GetFileInformationByHandle(y, &j) && i.dwVolumeSerialNumber == j.dwVolumeSerialNumber &&
                    i.nFileIndexHigh == j.nFileIndexHigh && i.nFileIndexLow == j.nFileIndexLow;
  if (x != INVALID_HANDLE_VALUE) CloseHandle(x);
  if (y != INVALID_HANDLE_VALUE) CloseHandle(y);
  return meme;
}

// Reads the whole log and builds the picture before it creates the output, so a log that cannot be
// read leaves an earlier picture untouched.
code_sortie tracer(const reglages& r) {
  if (meme_fichier(r.trace, r.image)) {
    dire("--out names the log itself: " + r.image + " would be overwritten");
    return mauvaise_option;
  }
  commun::trace t;
  t.titre = "gameport log " + r.trace;
  if (auto e = commun::lire_trace(r.trace, t)) {
    dire(*e);
    return trace_illisible;
  }
  const std::string image = commun::svg(t);
  HANDLE f = CreateFileW(commun::en_utf16(r.image).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD n = 0;
  // A short write counts as a failure even when the call itself succeeds.
  const bool ok = f != INVALID_HANDLE_VALUE &&
                  WriteFile(f, image.data(), static_cast<DWORD>(image.size()), &n, nullptr) && n == image.size();
  // Read before the handle is closed, which could change the value.
  const DWORD erreur = GetLastError();
  if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
  if (!ok) {
    // Only a file opened here is deleted: if it could not be opened, whatever stands under that
    // name stays. The handle must be closed first, since it was opened without sharing.
    if (f != INVALID_HANDLE_VALUE) DeleteFileW(commun::en_utf16(r.image).c_str());  // no half picture
    dire("cannot write " + r.image + ": " + commun::message_systeme(erreur) + commun::format(" (error %lu)", erreur));
    return fichier_journal;
  }
  console::erreur("drew " + commun::pluriel(static_cast<long long>(t.series.size()), "channel", "channels") + " of " +
                  commun::pluriel(t.rangs, "row", "rows") + " to " + r.image + "\n");
  return succes;
}

// Option errors, help, version and drawing a log all return before the session is opened, so they
// work without the DLL.
int principal(const std::vector<std::string>& arguments) {
  const lecture_options l = lire_options(arguments);
  if (!l.erreur.empty()) {
    dire(l.erreur + "\nTry 'gameport-monitor --help'.");
    return mauvaise_option;
  }
  const reglages& r = l.r;
  if (r.aide) {
    console::sortie(texte_aide);
    return succes;
  }
  if (r.version) {
    console::sortie("gameport-monitor " GAMEPORT_VERSION " (" GAMEPORT_ARCH ")\n");
    return succes;
  }
  if (r.m == mode::trace) return tracer(r);

  commun::session s;
  if (auto e = commun::ouvrir(s, r.dll, r.simulation, r.instant)) {
    dire(e->message);
    return e->genre == commun::echec_session::chargement      ? dll_absente
           : e->genre == commun::echec_session::export_absent ? export_absent
                                                              : interception;
  }
  console::surveiller_interruption();

  mode m = r.m;
  // The live view needs both a console to draw on and one to read keys from; redirecting either
  // falls back to the snapshot. The notice goes to the error output, so the standard output holds
  // the snapshot alone.
  if (m == mode::direct && !(console::est_console(GetStdHandle(STD_OUTPUT_HANDLE)) &&
                             console::est_console(GetStdHandle(STD_INPUT_HANDLE)))) {
    dire("not in a console: printing one snapshot, as --once does");
    m = mode::instantane;
  }
  switch (m) {
    case mode::instantane: {
      // The wall clock is read just before the sample, so the date in the JSON is that of the
      // reading.
      const commun::moment quand = commun::maintenant();
      const commun::echantillon e = commun::prendre(s, 0);
      if (r.json) {
        console::sortie(commun::instantane_json(s, e, quand));
      } else {
        console::sortie(joindre(instantane(contexte_vue{s, e})));
      }
      return succes;
    }
    case mode::enregistrement: return enregistrer(s, r);
    case mode::evenements: return surveiller(s, r);
    case mode::direct: return vue_directe(s, r);
    // Already handled above, before the session was opened.
    case mode::trace: break;
  }
  return echec;
}

}  // namespace

// The command line comes as UTF-16, so that file names outside the ANSI code page survive.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  // Skips the program's name. Names are kept in UTF-8 from here on, and tracer converts the
  // picture's back to UTF-16 to create it.
  for (int i = 1; i < argc; ++i) arguments.push_back(commun::en_utf8(argv[i]));
  return principal(arguments);
}
