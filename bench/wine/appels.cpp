// The cost of a call: calls per second through gameport.dll for an export of
// each shape, next to a bare function of the same shape and convention in
// baseline.dll, and the ratio of the two. The text member is also set against
// the two number-text conversions it must make. The DLL's joystick query goes
// to a stand-in that reports fixed positions, so the figures show the
// library's own cost and not the system's joystick driver.
//
//   bench_appels.exe            best of 7 runs of about 50 ms per figure
//   bench_appels.exe --court    one short run each, to see that it works
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "directs.h"
#include "intercept.h"
#include "services.h"
#include "numtext.h"

namespace {

using namespace directs;

volatile std::int32_t puits_entier;
volatile double puits_reel;
volatile std::uint64_t puits_bits;  // pointed-to reals are read as bits: no x87 load of the test's own

std::uint64_t bits_pointes(const double* p) {
  std::uint64_t b;
  std::memcpy(&b, p, sizeof b);
  return b;
}
const char* volatile puits_texte;

double secondes() {
  static const double frequence = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / frequence;
}

bool court = false;

// Nanoseconds per call: the loop is sized to about 50 ms, and the best of
// several runs is kept (the others were disturbed by something else).
template <class A>
double ns_par_appel(A appel) {
  long n = 1024;
  const double cible = court ? 0.002 : 0.05;
  for (;;) {
    const double t0 = secondes();
    for (long k = 0; k < n; ++k) appel(k);
    const double t = secondes() - t0;
    if (t >= cible / 4 || n >= (1L << 30)) {
      n = static_cast<long>(static_cast<double>(n) * cible / std::max(t, 1e-9)) + 1;
      break;
    }
    n *= 4;
  }
  double meilleur = 1e30;
  for (int essai = 0; essai < (court ? 1 : 7); ++essai) {
    const double t0 = secondes();
    for (long k = 0; k < n; ++k) appel(k);
    meilleur = std::min(meilleur, (secondes() - t0) / static_cast<double>(n) * 1e9);
  }
  return meilleur;
}

MMRESULT WINAPI joystick_fixe(UINT, LPJOYINFOEX info) {
  static constexpr intercept::position_manette fixe = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0100, 0xFFFF, 27000, 0};
  intercept::remplir(info, fixe);
  return JOYERR_NOERROR;
}

template <class F>
F prendre_ou_quitter(HMODULE m, const char* nom) {
  F f = prendre<F>(m, nom);
  if (f == nullptr) {
    std::fprintf(stderr, "%s is not exported\n", nom);
    std::exit(2);
  }
  return f;
}

void ligne(const char* forme, const char* nom, double ns, double base_ns) {
  std::printf("%-28s %-10s %8.2f ns %12.0f calls/s   baseline %6.2f ns   ratio %5.2f\n", forme, nom, ns, 1e9 / ns,
              base_ns, ns / base_ns);
}

std::string dossier() {
  char chemin[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
  std::string s(chemin, n);
  return s.substr(0, s.find_last_of("\\/") + 1);
}

}  // namespace

int main(int argc, char** argv) {
  court = argc > 1 && std::strcmp(argv[1], "--court") == 0;
  const HMODULE gp = LoadLibraryA((dossier() + "gameport.dll").c_str());
  const HMODULE base = LoadLibraryA((dossier() + "baseline.dll").c_str());
  if (gp == nullptr || base == nullptr) {
    std::fprintf(stderr, "gameport.dll and baseline.dll must lie beside this program\n");
    return 2;
  }

  // The system's own joystick query, once, before the stand-in replaces it.
  auto ea = prendre_ou_quitter<registre<std::int32_t, std::int32_t>>(gp, "ea");
  const double ea_systeme = ns_par_appel([&](long) { puits_entier = ea(0); });
  if (intercept::remplacer(gp, "winmm.dll", "joyGetPosEx", reinterpret_cast<void*>(&joystick_fixe)) == nullptr) {
    std::fprintf(stderr, "gameport.dll does not import joyGetPosEx\n");
    return 2;
  }

  auto base_registre = prendre_ou_quitter<registre<std::int32_t, std::int32_t>>(base, "base_registre");
  auto base_stdcall = prendre_ou_quitter<stdcall_<std::int32_t, std::int32_t>>(base, "base_stdcall");
  auto base_cdecl = prendre_ou_quitter<cdecl_<std::int32_t, std::int32_t>>(base, "base_cdecl");
  auto base_reel = prendre_ou_quitter<registre<double, double>>(base, "base_reel");
  auto base_texte = prendre_ou_quitter<stdcall_<const char*, const char*>>(base, "base_texte");
  auto base_pointeur = prendre_ou_quitter<registre<const double*, std::int32_t>>(base, "base_pointeur");

  auto rsb = prendre_ou_quitter<registre<std::int32_t, std::int32_t>>(gp, "rsb");
  auto stdrsb = prendre_ou_quitter<stdcall_<std::int32_t, std::int32_t>>(gp, "stdrsb");
  auto crsb = prendre_ou_quitter<cdecl_<std::int32_t, std::int32_t>>(gp, "crsb");
  auto rsadouble = prendre_ou_quitter<registre<double, double>>(gp, "rsadouble");
  auto stdeadstr = prendre_ou_quitter<stdcall_<const char*, const char*>>(gp, "stdeadstr");
  auto pead = prendre_ou_quitter<registre<const double*, std::int32_t>>(gp, "pead");

  const double canaux[4] = {0.0, 1.0, 2.0, 3.0};
  const char* textes[4] = {"0", "1", "2", "3"};
  auto canal = [](long k) { return static_cast<std::int32_t>(k & 3); };

  const double b_reg = ns_par_appel([&](long k) { puits_entier = base_registre(canal(k)); });
  const double b_std = ns_par_appel([&](long k) { puits_entier = base_stdcall(canal(k)); });
  const double b_c = ns_par_appel([&](long k) { puits_entier = base_cdecl(canal(k)); });
  const double b_reel = ns_par_appel([&](long k) { puits_reel = base_reel(canaux[k & 3]); });
  const double b_texte = ns_par_appel([&](long k) { puits_texte = base_texte(textes[k & 3]); });
  const double b_ptr = ns_par_appel([&](long k) { puits_bits = bits_pointes(base_pointeur(canal(k))); });

  const double n_rsb = ns_par_appel([&](long k) { puits_entier = rsb(canal(k)); });
  const double n_stdrsb = ns_par_appel([&](long k) { puits_entier = stdrsb(canal(k)); });
  const double n_crsb = ns_par_appel([&](long k) { puits_entier = crsb(canal(k)); });
  const double n_rsad = ns_par_appel([&](long k) { puits_reel = rsadouble(canaux[k & 3]); });
  const double n_texte = ns_par_appel([&](long k) { puits_texte = stdeadstr(textes[k & 3]); });
  const double n_ptr = ns_par_appel([&](long k) { puits_bits = bits_pointes(pead(canal(k))); });
  const double n_ea = ns_par_appel([&](long k) { puits_entier = ea(canal(k)); });

  // The text member's budget: its two conversions, made directly on the same inputs.
  const std::uint64_t lus[4] = {0x4032340000000000ull, 0x40559E0000000000ull, 0x4063578000000000ull,
                                0x406BDE0000000000ull};  // what ead gives for channels 0 to 3
  char tampon[24];
  const double lire = ns_par_appel(
      [&](long k) { puits_entier = static_cast<std::int32_t>(numtext::texteenreel(textes[k & 3]).bits); });
  const double ecrire = ns_par_appel([&](long k) {
    numtext::reelentexte(lus[k & 3], tampon);
    puits_texte = tampon;
  });

  std::printf("calls through gameport.dll, each next to a bare function of its shape in baseline.dll\n\n");
  ligne("native, register", "rsb", n_rsb, b_reg);
  ligne("stdcall", "stdrsb", n_stdrsb, b_std);
  ligne("cdecl", "crsb", n_crsb, b_c);
  ligne("real argument, register", "rsadouble", n_rsad, b_reel);
  ligne("pointer result, register", "pead", n_ptr, b_ptr);
  ligne("text, stdcall", "stdeadstr", n_texte, b_texte);
  std::printf("\ntext member against its conversions: texteenreel %.2f ns + reelentexte %.2f ns + call %.2f ns = "
              "%.2f ns; stdeadstr %.2f ns, ratio %.2f\n",
              lire, ecrire, b_texte, lire + ecrire + b_texte, n_texte, n_texte / (lire + ecrire + b_texte));
  std::printf("joystick read ea: %.2f ns with the stand-in, %.2f ns through the system's joyGetPosEx\n", n_ea,
              ea_systeme);
  FreeLibrary(base);
  FreeLibrary(gp);
  return 0;
}
