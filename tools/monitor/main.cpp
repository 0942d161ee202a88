// gameport-monitor: shows gameport.dll at work, using it exactly as a host does.
#include <windows.h>

#include <cstdlib>

#include "codes.h"
#include "console.h"
#include "horodatage.h"
#include "instantane_json.h"
#include "libelles.h"
#include "machine.h"
#include "moteur.h"
#include "options.h"
#include "surveillance.h"
#include "tableau.h"
#include "texte.h"
#include "codes_echec.h"
#include "trace_svg.h"
#include "vue.h"

using namespace moniteur;
using commun::code_sortie;

namespace {

// A message on the error output, named as the monitor's.
void dire(const std::string& message) { console::erreur("gameport-monitor: " + message + "\n"); }

std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

// Whether two names are the same file (so that --out never overwrites the log it draws).
bool meme_fichier(const std::string& a, const std::string& b) {
  // Access 0 asks for neither reading nor writing, which is enough to query a file's identity.
  // OPEN_EXISTING keeps the check from creating a picture that does not exist yet.
  auto ouvrir = [](const std::string& n) {
    return CreateFileW(commun::en_utf16(n).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE x = ouvrir(a), y = ouvrir(b);
  BY_HANDLE_FILE_INFORMATION i{}, j{};
  // Volume serial number and file index identify the file itself, so two spellings of one path, or
  // two hard links, compare as the same. A file that cannot be opened makes the result false: an
  // --out that does not exist yet is no clash.
  const bool meme = x != INVALID_HANDLE_VALUE && y != INVALID_HANDLE_VALUE && GetFileInformationByHandle(x, &i) &&
                    GetFileInformationByHandle(y, &j) && i.dwVolumeSerialNumber == j.dwVolumeSerialNumber &&
                    i.nFileIndexHigh == j.nFileIndexHigh && i.nFileIndexLow == j.nFileIndexLow;
  if (x != INVALID_HANDLE_VALUE) CloseHandle(x);
  if (y != INVALID_HANDLE_VALUE) CloseHandle(y);
  return meme;
}

code_sortie tracer(const reglages& r) {
  // Has to come before r.image is opened for writing: CREATE_ALWAYS empties an existing file at
  // once.
  if (meme_fichier(r.trace, r.image)) {
    dire("--out names the log itself: " + r.image + " would be overwritten");
    return commun::mauvaise_option;
  }
  commun::trace t;
  t.titre = "gameport log " + r.trace;
  if (auto e = commun::lire_trace(r.trace, t)) {
    dire(*e);
    return commun::trace_illisible;
  }
  // The whole picture is built in memory before its file is touched, so a log that cannot be read
  // leaves an earlier picture as it was.
  const std::string image = commun::svg(t, r.ajuster);
  HANDLE f = CreateFileW(commun::en_utf16(r.image).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD n = 0;
  // A short write counts as a failure too, hence the comparison of n with the full size.
  const bool ok = f != INVALID_HANDLE_VALUE &&
                  WriteFile(f, image.data(), static_cast<DWORD>(image.size()), &n, nullptr) && n == image.size();
  // Read before CloseHandle and DeleteFileW, either of which may replace the thread's last error.
  const DWORD erreur = GetLastError();
  if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
  if (!ok) {
    // The file was opened with share mode 0, so the deletion has to wait until the handle is
    // closed. When the open itself failed, nothing was written and whatever bears that name is
    // left alone.
    if (f != INVALID_HANDLE_VALUE) DeleteFileW(commun::en_utf16(r.image).c_str());  // no half picture
    dire("cannot write " + r.image + ": " + commun::raison_fichier(erreur, r.image));
    return commun::fichier_journal;
  }
  console::erreur("drew " + commun::pluriel(static_cast<long long>(t.series.size()), "channel", "channels") + " of " +
                  commun::pluriel(t.rangs, "row", "rows") + " to " + r.image + "\n");
  for (const std::string& m : commun::remarques(t)) console::erreur(m + "\n");
  return commun::succes;
}

code_sortie refuser_session(const commun::echec_session& e, const std::string& dll) {
  dire(e.message);
  if (e.genre == commun::echec_session::chargement)
    if (auto autre = commun::autre_machine(dll, "gameport-monitor")) dire(*autre);
  return commun::code_de(e);
}

code_sortie refuser_run(const commun::echec_run& e) {
  // A refusal with an empty condition must carry a journal failure, since e.j is then dereferenced
  // without a test.
  if (!e.condition.empty())
    dire(commun::condition_refusee(e));
  else if (e.j->genre == commun::echec_journal::existe)
    dire(commun::texte_echec(*e.j) + ": give --append to add rows to it, or --force to replace it");
  else
    dire(commun::texte_echec(*e.j));
  return commun::code_de(e);
}

// What the monitor says on the error output before a run: the simulation and a missing joystick.
void annoncer(const commun::moteur& m, bool absence) {
  const commun::session& s = m.s;
  if (s.simulation_choisie) console::erreur(commun::raison_simulation(s.reelle) + "\n");
  if (s.simulee) console::erreur(commun::banniere(s.instant) + "\n");
  if (absence && !s.p.repond) console::erreur(commun::absence(s.p) + "\n");
}

int principal(const std::vector<std::string>& arguments) {
  const lecture_options l = lire_options(arguments);
  if (!l.erreur.empty()) {
    dire(l.erreur + "\nTry 'gameport-monitor --help'.");
    return commun::mauvaise_option;
  }
  const reglages& r = l.r;
  if (r.aide) {
    console::sortie(texte_aide());
    return commun::succes;
  }
  if (r.version) {
    console::sortie("gameport-monitor " GAMEPORT_VERSION " (" GAMEPORT_ARCH ")\n");
    return commun::succes;
  }
  // Plotting returns before the DLL is opened, so a log can be drawn where gameport.dll does not
  // load.
  if (r.m == mode::trace) return tracer(r);

  static commun::moteur m;
  if (auto e = commun::ouvrir(m, r.acq.dll, r.acq.simulation, r.acq.instant)) return refuser_session(*e, r.acq.dll);
  console::surveiller_interruption();

  mode md = r.m;
  // The live view needs a console at both ends, one to draw in and one to read keys from, so
  // redirecting either is enough to leave it. Only md changes: r.m stays direct.
  if (md == mode::direct && !(console::est_console(GetStdHandle(STD_OUTPUT_HANDLE)) &&
                              console::est_console(GetStdHandle(STD_INPUT_HANDLE)))) {
    dire("not in a console: printing one snapshot, as --once does");
    md = mode::instantane;
  }
  // Prepared ahead of the switch, so that a refused request ends before anything is announced or
  // drawn. The evenements case dereferences run unchecked and counts on the test below naming its
  // mode.
  std::optional<commun::run> run;
  if (md == mode::enregistrement || md == mode::evenements) {
    auto p = commun::preparer(m.s.n, commun::demande(r.acq, frequence(r), r.seuil));
    if (auto* e = std::get_if<commun::echec_run>(&p)) return refuser_run(*e);
    run = std::move(std::get<commun::run>(p));
  }
  switch (md) {
    case mode::instantane: {
      // Taken just before the reading; the JSON form carries it, the text form does not.
      const commun::moment quand = commun::maintenant();
      commun::publication p;
      p.e = commun::instantane(m);
      p.caps = m.s.caps;
      if (r.json) {
        console::sortie(commun::instantane_json(m.s.n, m.s.d.chemin, p, quand));
      } else {
        // --ascii reaches here from the live view without a terminal.
        const contexte_vue c{m.s.n, m.s.d.chemin, p, nullptr, false, r.ascii, m.s.simulation_choisie, m.s.instant};
        console::sortie(joindre(instantane(c)));
      }
      return commun::succes;
    }
    case mode::enregistrement: annoncer(m, true); return ecran(m, r, std::move(run));
    case mode::evenements: annoncer(m, false); return surveiller(m, r, std::move(*run));
    case mode::direct: return ecran(m, r, std::nullopt);
    // tracer has already returned for this mode. The case keeps the switch complete, so that a
    // compiler can warn when a mode is added without one.
    case mode::trace: break;
  }
  return commun::echec;
}

}  // namespace

// The command line comes as UTF-16, so that file names outside the ANSI code page survive.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(commun::en_utf8(argv[i]));
  return principal(arguments);
}
