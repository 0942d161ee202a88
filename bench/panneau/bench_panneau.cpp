// How fast the panel shows a moving joystick and how little it costs when
// nothing changes. It starts the shipped gameport-panel.exe beside it on a
// desktop of its own (run it under a display: xvfb-run), and prints figures;
// it asserts nothing.
//   refresh: the simulated joystick moves; the X reading's text is polled and
//            each new text counts as a frame shown.
//   idle:    the simulation frozen, once the chart has nothing left to
//            scroll; and without any joystick. Not polled: only the panel's
//            own CPU time over wall time is read (under Wine from Linux's
//            count for its process, which Wine's own does not follow).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "controles.h"
#include "fenetres.h"
#include "texte.h"

using namespace essai;

namespace {

double secondes() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

std::string lire(const std::wstring& chemin) {
  HANDLE f =
      CreateFileW(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return {};
  std::string t;
  char b[4096];
  for (DWORD n = 0; ReadFile(f, b, sizeof b, &n, nullptr) && n > 0;) t.append(b, n);
  CloseHandle(f);
  return t;
}

// Under Wine the process is a Unix one, and the system's own count of its CPU
// time is the truth: the scheduler's nanoseconds, over all its threads. The
// newest process running the panel with these arguments is the one started.
long long pid_unix(const std::wstring& arguments) {
  const std::string attendu = commun::en_utf8(arguments);
  WIN32_FIND_DATAW d;
  HANDLE h = FindFirstFileW(L"Z:\\proc\\*", &d);
  long long trouve = 0;
  for (BOOL ok = h != INVALID_HANDLE_VALUE; ok; ok = FindNextFileW(h, &d)) {
    const long long pid = std::wcstoll(d.cFileName, nullptr, 10);
    if (pid <= trouve) continue;
    // The arguments, NUL-separated, then padding Wine keeps to rewrite them.
    const std::string c = lire(L"Z:\\proc\\" + std::wstring(d.cFileName) + L"\\cmdline");
    std::vector<std::string> mots;
    for (std::size_t i = 0; i < c.size(); i = c.find('\0', i) + 1) {
      if (c[i] != '\0') mots.push_back(c.substr(i, c.find('\0', i) - i));
      if (c.find('\0', i) == std::string::npos) break;
    }
    std::string reste;
    for (std::size_t k = 1; k < mots.size(); ++k) reste += (k > 1 ? " " : "") + mots[k];
    const std::string exe = "gameport-panel.exe";
    if (!mots.empty() && mots[0].size() >= exe.size() &&
        mots[0].compare(mots[0].size() - exe.size(), exe.size(), exe) == 0 && reste == attendu)
      trouve = pid;
  }
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
  return trouve;
}

// Seconds of CPU the panel has used: from Linux when under Wine, from Windows otherwise.
double cpu(const lance& l, long long unix) {
  if (unix > 0) {
    const std::wstring taches = L"Z:\\proc\\" + std::to_wstring(unix) + L"\\task\\";
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW((taches + L"*").c_str(), &d);
    double ns = 0;
    for (BOOL ok = h != INVALID_HANDLE_VALUE; ok; ok = FindNextFileW(h, &d))
      if (d.cFileName[0] != L'.') ns += std::atof(lire(taches + d.cFileName + L"\\schedstat").c_str());
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
    return ns * 1e-9;
  }
  FILETIME a, b, noyau, utilisateur;
  GetProcessTimes(l.pi.hProcess, &a, &b, &noyau, &utilisateur);
  auto s = [](FILETIME f) { return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) * 1e-7; };
  return s(noyau) + s(utilisateur);
}

std::wstring exe_panneau() {
  wchar_t chemin[MAX_PATH];
  GetModuleFileNameW(nullptr, chemin, MAX_PATH);
  std::wstring d = chemin;
  return d.substr(0, d.find_last_of(L"\\/") + 1) + L"gameport-panel.exe";
}

struct panneau_lance {
  lance l;
  long long unix = 0;
};

panneau_lance ouvrir(const std::wstring& arguments) {
  lance l = demarrer(exe_panneau(), arguments);
  l.fenetre = attendre_fenetre(l, L"GameportPanel");
  if (!l.fenetre) {
    std::fprintf(stderr, "bench_panneau: no panel window (is there a display? run it under xvfb-run)\n");
    std::exit(1);
  }
  SetWindowPos(l.fenetre, nullptr, 0, 0, 1024, 720, SWP_NOZORDER | SWP_NOACTIVATE);
  return {l, pid_unix(arguments)};
}

// The panel's CPU over wall time for a while, unobserved.
double charge(const panneau_lance& p, double duree) {
  const double c0 = cpu(p.l, p.unix), t0 = secondes();
  Sleep(static_cast<DWORD>(duree * 1000));
  return 100 * (cpu(p.l, p.unix) - c0) / (secondes() - t0);
}

// Frames shown per second while the joystick moves (the X reading's text
// polled every 2 ms), then the CPU they cost, unobserved.
void rafraichissement(double duree) {
  panneau_lance p = ouvrir(L"--simulate");
  Sleep(1500);
  HWND x = GetDlgItem(p.l.fenetre, panneau::id_valeur);
  std::string avant = texte(x);
  long long images = 0;
  const double t0 = secondes();
  while (secondes() - t0 < duree) {
    const std::string t = texte(x);
    if (t != avant) {
      ++images;
      avant = t;
    }
    Sleep(2);
  }
  const double fps = static_cast<double>(images) / (secondes() - t0);
  std::printf("refresh, joystick moving:  %6.1f frames a second (target 30 or more), panel CPU %5.1f %% of a core\n",
              fps, charge(p, duree));
  fermer(p.l);
}

// The panel's CPU while nothing it shows changes.
void repos(const wchar_t* arguments, const char* quoi, double attente, double duree) {
  panneau_lance p = ouvrir(arguments);
  Sleep(static_cast<DWORD>(attente * 1000));
  std::printf("idle, %-20s %6.2f %% of a core (target under 1 %%)\n", quoi, charge(p, duree));
  fermer(p.l);
}

}  // namespace

int main(int argc, char** argv) {
  const bool court = argc > 1 && std::string(argv[1]) == "--court";
  const double duree = court ? 3 : 10;
  preparer_bureau();
  std::printf("gameport-panel, a 1024x720 window, %g s per figure, CPU of the panel's process alone\n", duree);
  rafraichissement(duree);
  // The chart scrolls until ten seconds of a still joystick fill it.
  repos(L"--sim-time 1", "joystick frozen:", 11, duree);
  repos(L"", "no joystick:", 2, duree);
  return 0;
}
