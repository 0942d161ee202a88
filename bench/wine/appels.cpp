// The cost of a call: nanoseconds per call through gameport.dll for exports
// of each shape, next to bare functions of the same shape and convention in
// baseline.dll (the median of several aligned copies: under Wine identical
// copies differ with their placement), and the ratio of the two. The text
// members are also set against what a host would do without the library
// (snprintf and strtod). The DLL's joystick query goes to a stand-in that
// reports fixed positions, so the figures show the library's own cost.
// Every figure is the best of several runs, the runs of all figures
// interleaved so that a slow moment of the machine hits them alike.
//
//   bench_appels.exe            7 runs of about 20 ms per figure
//   bench_appels.exe --court    one short run each, to see that it works
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "directs.h"
#include "horloge.h"
#include "intercept.h"
#include "services.h"

namespace {

using namespace directs;

volatile std::int32_t puits_entier;
volatile double puits_reel;
volatile std::uint64_t puits_bits;  // pointed-to reals are read as bits
const char* volatile puits_texte;

std::uint64_t bits_pointes(const double* p) {
  std::uint64_t b;
  std::memcpy(&b, p, sizeof b);
  return b;
}

bool court = false;

constexpr double canaux[4] = {0.0, 1.0, 2.0, 3.0};
constexpr const char* textes_canal[4] = {"0", "1", "2", "3"};
constexpr const char* valeurs[4] = {"2.5", "-0.125", "1234.5678", "6.02214076e23"};
constexpr double reels_valeurs[4] = {2.5, -0.125, 1234.5678, 6.02214076e23};
std::int32_t canal(long k) { return static_cast<std::int32_t>(k & 3); }

// A loop of n calls of the function f of type F, call k made by A{}(f, k).
// An export and the bare copies of its shape run the very same loop code,
// so that only the callee's placement differs between them.
template <class F, class A>
[[gnu::noinline]] void tourner(const void* f, long n) {
  const F p = reinterpret_cast<F>(const_cast<void*>(f));
  for (long k = 0; k < n; ++k) A{}(p, k);
}

struct boucle {
  void (*tourner)(const void*, long) = nullptr;
  const void* f = nullptr;
  void operator()(long n) const { tourner(f, n); }
};

template <class F, class A>
boucle en_boucle(F f, A) {
  return {&tourner<F, A>, reinterpret_cast<const void*>(f)};
}

// What is timed: a loop, its size and the best time per call seen so far.
struct chrono {
  boucle b;
  long n = 0;
  double meilleur = 1e30;
};

void calibrer(chrono& c) {
  const double cible = court ? 0.002 : 0.02;
  long n = 256;
  for (;;) {
    const double t0 = commun::secondes();
    c.b(n);
    const double t = commun::secondes() - t0;
    if (t >= cible / 4 || n >= (1L << 30)) {
      c.n = static_cast<long>(static_cast<double>(n) * cible / std::max(t, 1e-9)) + 1;
      return;
    }
    n *= 4;
  }
}

void courir(chrono& c) {
  const double t0 = commun::secondes();
  c.b(c.n);
  c.meilleur = std::min(c.meilleur, (commun::secondes() - t0) / static_cast<double>(c.n) * 1e9);
}

// Every chrono, calibrated, then run in turns.
void mesurer(std::vector<chrono*>& tous) {
  for (chrono* c : tous) calibrer(*c);
  for (int tour = 0; tour < (court ? 1 : 7); ++tour)
    for (chrono* c : tous) courir(*c);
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
    std::fprintf(stderr, "%s is not exported by the DLL it was looked for in\n", nom);
    std::exit(2);
  }
  return f;
}

std::string dossier() {
  char chemin[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
  std::string s(chemin, n);
  return s.substr(0, s.find_last_of("\\/") + 1);
}

constexpr int copies = 7;

// The copies of one bare shape, measured once for every export of that shape.
struct forme_nue {
  chrono copies[copies];
  double mediane() const {
    std::vector<double> b;
    for (const chrono& c : copies) b.push_back(c.meilleur);
    std::sort(b.begin(), b.end());
    return b[b.size() / 2];
  }
};

// One export measured against the copies of its bare shape.
struct ligne {
  const char* forme;
  const char* nom;
  double cible;  // the ratio it must stay within, or 0 for a figure only
  chrono exporte;
  const forme_nue* base;
};

// Each copy k of the bare shape `nom`, as a pointer of type F, called by appel.
template <class F, class A>
forme_nue copies_de(HMODULE base, const char* nom, A appel) {
  forme_nue f;
  for (int k = 0; k < copies; ++k) {
    const F p = prendre_ou_quitter<F>(base, (std::string("base_") + nom + "_" + std::to_string(k)).c_str());
    f.copies[k].b = en_boucle(p, appel);
  }
  return f;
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
  if (intercept::remplacer(gp, "winmm.dll", "joyGetPosEx", reinterpret_cast<void*>(&joystick_fixe)) == nullptr) {
    std::fprintf(stderr, "gameport.dll does not import joyGetPosEx\n");
    return 2;
  }

  // Reads of channels 0 to 3 of each readback: stored slots, and sentinels.
  using entier_reg = registre<std::int32_t, std::int32_t>;
  using entier_std = stdcall_<std::int32_t, std::int32_t>;
  using entier_c = cdecl_<std::int32_t, std::int32_t>;
  using lecture_reg = registre<double, std::int32_t>;
  using lecture_std = stdcall_<double, std::int32_t>;
  using lecture_c = cdecl_<double, std::int32_t>;
  using reel_reg = registre<double, double>;
  using reel_std = stdcall_<double, double>;
  using reel_c = cdecl_<double, double>;
  using texte_std = stdcall_<const char*, const char*>;
  using textes_std = stdcall_<const char*, const char*, const char*>;

  // How call k is made, for each kind of argument and result.
  auto entier = [](auto f, long k) { puits_entier = f(canal(k)); };
  auto lecture = [](auto f, long k) { puits_reel = f(canal(k)); };
  auto reel = [](auto f, long k) { puits_reel = f(canaux[k & 3]); };
  auto texte = [](auto f, long k) { puits_texte = f(textes_canal[k & 3]); };
  auto nom_zero = [](auto f, long) { puits_texte = f("0"); };
  auto pointeur = [](auto f, long k) { puits_bits = bits_pointes(f(canal(k))); };

  // The bare shapes.
  using pointeur_reg = registre<const double*, std::int32_t>;
  forme_nue entier_registre = copies_de<entier_reg>(base, "entier_registre", entier);
  forme_nue entier_stdcall = copies_de<entier_std>(base, "entier_stdcall", entier);
  forme_nue entier_cdecl = copies_de<entier_c>(base, "entier_cdecl", entier);
  forme_nue lecture_registre = copies_de<lecture_reg>(base, "lecture_registre", lecture);
  forme_nue lecture_stdcall = copies_de<lecture_std>(base, "lecture_stdcall", lecture);
  forme_nue lecture_cdecl = copies_de<lecture_c>(base, "lecture_cdecl", lecture);
  forme_nue reel_registre = copies_de<reel_reg>(base, "reel_registre", reel);
  forme_nue reel_stdcall = copies_de<reel_std>(base, "reel_stdcall", reel);
  forme_nue reel_cdecl = copies_de<reel_c>(base, "reel_cdecl", reel);
  forme_nue texte_nu = copies_de<texte_std>(base, "texte", texte);
  forme_nue pointeur_nu = copies_de<pointeur_reg>(base, "pointeur", pointeur);
  forme_nue* formes[] = {&entier_registre, &entier_stdcall, &entier_cdecl,  &lecture_registre,
                         &lecture_stdcall, &lecture_cdecl,  &reel_registre, &reel_stdcall,
                         &reel_cdecl,      &texte_nu,       &pointeur_nu};

  std::vector<ligne> lignes;
  auto ajouter = [&](const char* forme, const char* nom, double cible, auto type_export, const forme_nue& nue,
                     auto appel) {
    using FE = decltype(type_export);
    const FE f = prendre_ou_quitter<FE>(gp, nom);
    ligne l{forme, nom, cible, {}, &nue};
    l.exporte.b = en_boucle(f, appel);
    lignes.push_back(std::move(l));
  };
  // The readbacks of stored state: within 1.2 times a bare function of their shape.
  ajouter("integer, register", "rsb", 1.2, entier_reg{}, entier_registre, entier);
  ajouter("integer, stdcall", "stdrsb", 1.2, entier_std{}, entier_stdcall, entier);
  ajouter("integer, cdecl", "crsb", 1.2, entier_c{}, entier_cdecl, entier);
  ajouter("integer, register", "rsa", 1.2, entier_reg{}, entier_registre, entier);
  ajouter("integer, cdecl", "crsa", 1.2, entier_c{}, entier_cdecl, entier);
  ajouter("integer to real, register", "rsad", 1.2, lecture_reg{}, lecture_registre, lecture);
  ajouter("integer to real, stdcall", "stdrsad", 1.2, lecture_std{}, lecture_stdcall, lecture);
  ajouter("integer to real, cdecl", "crsad", 1.2, lecture_c{}, lecture_cdecl, lecture);
  ajouter("real, register", "rsadouble", 1.2, reel_reg{}, reel_registre, reel);
  ajouter("real, stdcall", "stdrsadouble", 1.2, reel_std{}, reel_stdcall, reel);
  ajouter("real, cdecl", "crsadouble", 1.2, reel_c{}, reel_cdecl, reel);
  ajouter("real, register", "rsbdouble", 1.2, reel_reg{}, reel_registre, reel);
  ajouter("real, stdcall", "stdrsbdouble", 1.2, reel_std{}, reel_stdcall, reel);
  ajouter("real, cdecl", "crsbdouble", 1.2, reel_c{}, reel_cdecl, reel);
  // A one-digit channel text to a static name: within 3 times a bare call.
  ajouter("text to name, stdcall", "stdnsadstr", 3.0, texte_std{}, texte_nu, nom_zero);
  // Figures only.
  ajouter("joystick read, register", "ea", 0, entier_reg{}, entier_registre, entier);
  ajouter("pointer result, register", "pead", 0, pointeur_reg{}, pointeur_nu, pointeur);
  ajouter("text to number text, stdcall", "stdeadstr", 0, texte_std{}, texte_nu, texte);

  // A write through the text family against the host's own two conversions
  // of the same numbers: at least 10 times faster.
  const auto stdsadstr = prendre_ou_quitter<textes_std>(gp, "stdsadstr");
  chrono texte_dll, texte_hote;
  texte_dll.b = en_boucle(stdsadstr, [](textes_std f, long k) { puits_texte = f("0", valeurs[k & 3]); });
  using conversions = void (*)(long);
  const conversions hote = [](long k) {
    static char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.14E", reels_valeurs[k & 3]);
    puits_reel = std::strtod(valeurs[k & 3], nullptr);
    puits_texte = tampon;
  };
  texte_hote.b = en_boucle(hote, [](conversions f, long k) { f(k); });

  std::vector<chrono*> tous;
  for (ligne& l : lignes) tous.push_back(&l.exporte);
  for (forme_nue* f : formes)
    for (chrono& c : f->copies) tous.push_back(&c);
  tous.push_back(&texte_dll);
  tous.push_back(&texte_hote);
  mesurer(tous);

  std::printf("gameport.dll (%d-bit): each export next to the median of %d aligned bare copies of its shape\n\n",
              static_cast<int>(sizeof(void*) * 8), copies);
  std::printf("%-30s %-13s %9s %9s %7s %8s\n", "shape", "export", "ns", "bare ns", "ratio", "target");
  int manques = 0;
  for (const ligne& l : lignes) {
    const double nu = l.base->mediane();
    const double ratio = l.exporte.meilleur / nu;
    const bool tenu = l.cible == 0 || ratio <= l.cible;
    manques += !tenu;
    char cible[16] = "";
    if (l.cible != 0) std::snprintf(cible, sizeof cible, "<= %.1f%s", l.cible, tenu ? "" : " !");
    std::printf("%-30s %-13s %9.2f %9.2f %7.2f %8s\n", l.forme, l.nom, l.exporte.meilleur, nu, ratio, cible);
  }
  const double facteur = texte_hote.meilleur / texte_dll.meilleur;
  const bool tenu = facteur >= 10.0;
  manques += !tenu;
  std::printf(
      "\nstdsadstr(\"0\", value) %.2f ns; the host's own snprintf(\"%%.14E\") and strtod %.2f ns: %.1f times "
      "faster (target >= 10%s)\n",
      texte_dll.meilleur, texte_hote.meilleur, facteur, tenu ? "" : " !");
  std::printf("%s\n", manques == 0 ? "every target met" : "some targets not met (marked !)");
  FreeLibrary(base);
  FreeLibrary(gp);
  return 0;
}
