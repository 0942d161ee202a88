// gameport.h as a host compiles it: every declaration called through the
// import library, in 32 and 64 bits. Around each call the stack pointer must
// come back where it was (in 32 bits, the declared convention removes what the
// export removes) and the x87 stack must be empty once the result is stored
// (the declared result type is where the export puts it); the result shows
// that the arguments arrived where the export reads them. Each family writes
// its own values, so that a call that stored nothing cannot pass on what
// another family left.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "gameport.h"
#include "intercept.h"
#include "liaisons.h"

namespace {

// The joystick the DLL reads: axis c at 256 * (10 + c) + 128, so that ea(c) is
// 10 + c and ead(c) 10.5 + c; buttons 1, 3 and 4 pressed.
constexpr DWORD boutons = 0b11010;

MMRESULT WINAPI faux_joyGetPosEx(UINT, LPJOYINFOEX j) {
  DWORD* champs[7] = {&j->dwXpos, &j->dwYpos, &j->dwZpos, &j->dwRpos, &j->dwUpos, &j->dwVpos, &j->dwPOV};
  for (DWORD c = 0; c < 7; ++c) *champs[c] = 256 * (10 + c) + 128;
  j->dwButtons = boutons;
  return JOYERR_NOERROR;
}

MMRESULT WINAPI faux_joyGetPos(UINT, LPJOYINFO j) {
  j->wButtons = boutons;
  return JOYERR_NOERROR;
}

void verifier_pile(const char* appel, std::uintptr_t avant, std::uintptr_t apres) {
  EXPECT_EQ(static_cast<std::intptr_t>(apres - avant), 0) << appel << ": the stack pointer moved by the call";
  std::uint16_t env[14];
  asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(env));
  EXPECT_EQ(env[4], 0xFFFF) << appel << ": the x87 stack is not empty after the call";
}

// Evaluates a call and checks it at the machine level, in the same frame.
// Parenthesised, so that the commas inside stay one macro argument.
#if GAMEPORT_X86
#define GP_LIRE_PILE(v) asm volatile("mov %%esp, %0" : "=r"(v))
#else
#define GP_LIRE_PILE(v) asm volatile("mov %%rsp, %0" : "=r"(v))
#endif
#define APPEL(expr)                       \
  ([&] {                                  \
    std::uintptr_t avant_;                \
    std::uintptr_t apres_;                \
    GP_LIRE_PILE(avant_);                 \
    auto r_ = (expr);                     \
    GP_LIRE_PILE(apres_);                 \
    verifier_pile(#expr, avant_, apres_); \
    return r_;                            \
  }())

// The members of one family under the plain names of their operations.
#define GP_FAMILLE(nom, p)                             \
  struct nom {                                         \
    static constexpr auto ea = &::p##ea;               \
    static constexpr auto nea = &::p##nea;             \
    static constexpr auto ead = &::p##ead;             \
    static constexpr auto nead = &::p##nead;           \
    static constexpr auto sa = &::p##sa;               \
    static constexpr auto nsa = &::p##nsa;             \
    static constexpr auto sad = &::p##sad;             \
    static constexpr auto nsad = &::p##nsad;           \
    static constexpr auto rsad = &::p##rsad;           \
    static constexpr auto eb = &::p##eb;               \
    static constexpr auto neb = &::p##neb;             \
    static constexpr auto sb = &::p##sb;               \
    static constexpr auto nsb = &::p##nsb;             \
    static constexpr auto rsb = &::p##rsb;             \
    static constexpr auto titre = &::p##titre;         \
    static constexpr auto detail = &::p##detail;       \
    static constexpr auto eadouble = &::p##eadouble;   \
    static constexpr auto neadouble = &::p##neadouble; \
    static constexpr auto nsadouble = &::p##nsadouble; \
    static constexpr auto rsadouble = &::p##rsadouble; \
    static constexpr auto ebdouble = &::p##ebdouble;   \
    static constexpr auto nebdouble = &::p##nebdouble; \
    static constexpr auto nsbdouble = &::p##nsbdouble; \
    static constexpr auto rsbdouble = &::p##rsbdouble; \
    GP_FAMILLE_SUITE_##p                               \
  };
// stdcall and cdecl also have the two-real, text and single-precision members.
#define GP_AVEC_TEXTES(p)                          \
  static constexpr auto sadouble = &::p##sadouble; \
  static constexpr auto sbdouble = &::p##sbdouble; \
  static constexpr auto eadstr = &::p##eadstr;     \
  static constexpr auto neadstr = &::p##neadstr;   \
  static constexpr auto sadstr = &::p##sadstr;     \
  static constexpr auto nsadstr = &::p##nsadstr;   \
  static constexpr auto ebstr = &::p##ebstr;       \
  static constexpr auto nebstr = &::p##nebstr;     \
  static constexpr auto sbstr = &::p##sbstr;       \
  static constexpr auto nsbstr = &::p##nsbstr;     \
  static constexpr auto eas = &::p##eas;           \
  static constexpr auto sas = &::p##sas;           \
  static constexpr auto rsas = &::p##rsas;
#define GP_FAMILLE_SUITE_std GP_AVEC_TEXTES(std)
#define GP_FAMILLE_SUITE_c GP_AVEC_TEXTES(c)
#define GP_FAMILLE_SUITE_
GP_FAMILLE(registre, )
GP_FAMILLE(famille_std, std)
GP_FAMILLE(famille_c, c)

// k tells the families' values apart.
template <class F>
void natifs(int k) {
  EXPECT_EQ(APPEL(F::ea(3)), 13);
  EXPECT_EQ(APPEL(F::ea(7)), 777);
  EXPECT_EQ(APPEL(F::ead(6)), 16.5);
  EXPECT_EQ(APPEL(F::ead(-1)), 777.0);
  EXPECT_STREQ(APPEL(F::nea(6)), "joystick POV");
  EXPECT_EQ(APPEL(F::nead(2)), stdnea(2));
  EXPECT_EQ(APPEL(F::sa(0, 40 + k)), 0);
  EXPECT_EQ(crsa(0), 40 + k);
  EXPECT_EQ(APPEL(F::sa(1, 40)), 777);
  EXPECT_STREQ(APPEL(F::nsa(0)), "sortie analogique fictive");
  EXPECT_EQ(APPEL(F::sad(0, 2.25 + k)), 2.25 + k);
  EXPECT_EQ(APPEL(F::rsad(0)), 2.25 + k);
  EXPECT_EQ(APPEL(F::sad(1, 2.25)), -777.0);
  EXPECT_EQ(APPEL(F::nsad(0)), stdnsa(0));
  EXPECT_EQ(APPEL(F::eb(1)), 1);
  EXPECT_EQ(APPEL(F::eb(2)), 0);
  EXPECT_EQ(APPEL(F::eb(4)), 1);
  EXPECT_STREQ(APPEL(F::neb(9)), "bouton 9");
  EXPECT_EQ(APPEL(F::sb(5, 10 + k)), 777);  // channel 5 drives nothing but remembers
  EXPECT_EQ(APPEL(F::rsb(5)), 10 + k);
  EXPECT_STREQ(APPEL(F::nsb(1)), "Verr. Num.");
  EXPECT_STREQ(APPEL(F::titre()), "Gameport = joystick");
  EXPECT_EQ(APPEL(F::detail()), stddetail());
}

template <class F>
void reels_un(int k) {
  EXPECT_EQ(APPEL(F::eadouble(3.0)), 13.5);
  EXPECT_EQ(APPEL(F::eadouble(7.0)), 777.0);
  EXPECT_STREQ(APPEL(F::neadouble(6.0)), "joystick POV");
  EXPECT_STREQ(APPEL(F::nsadouble(0.0)), "sortie analogique fictive");
  stdsad(0, 5.5 + k);
  EXPECT_EQ(APPEL(F::rsadouble(0.0)), 5.5 + k);
  EXPECT_EQ(APPEL(F::rsadouble(1.0)), -777.0);
  EXPECT_EQ(APPEL(F::ebdouble(3.0)), 1.0);
  EXPECT_EQ(APPEL(F::ebdouble(2.0)), 0.0);
  EXPECT_STREQ(APPEL(F::nebdouble(3.0)), "bouton 3");
  EXPECT_STREQ(APPEL(F::nsbdouble(3.0)), "CD ouvert");
  stdsb(6, 30 + k);
  EXPECT_EQ(APPEL(F::rsbdouble(6.0)), 30.0 + k);
}

// stdcall and cdecl: the channel is the first argument.
template <class F>
void reels_deux(int k) {
  EXPECT_EQ(APPEL(F::sadouble(0.0, 3.5 + k)), 3.5 + k);
  EXPECT_EQ(stdrsad(0), 3.5 + k);
  EXPECT_EQ(APPEL(F::sadouble(1.0, 3.5)), -777.0);
  EXPECT_EQ(APPEL(F::sbdouble(5.0, 20.0 + k)), 777.0);
  EXPECT_EQ(stdrsb(5), 20 + k);
}

template <class F>
void textes(const char* valeur, const char* attendu) {
  EXPECT_STREQ(APPEL(F::eadstr("3")), " 1.35000000000000E+0001");
  EXPECT_STREQ(APPEL(F::neadstr("6")), "joystick POV");
  EXPECT_STREQ(APPEL(F::sadstr("0", valeur)), attendu);
  EXPECT_STREQ(APPEL(F::sadstr("1", valeur)), "-7.77000000000000E+0002");
  EXPECT_STREQ(APPEL(F::nsadstr("0")), "sortie analogique fictive");
  EXPECT_STREQ(APPEL(F::ebstr("4")), " 1.00000000000000E+0000");
  EXPECT_STREQ(APPEL(F::nebstr("0")), "bouton 0");
  EXPECT_STREQ(APPEL(F::sbstr("7", valeur)), " 7.77000000000000E+0002");
  EXPECT_STREQ(APPEL(F::nsbstr("0")), "Verr. Majusc.");
}

template <class F>
void simples(float k) {
  EXPECT_EQ(APPEL(F::eas(3)), 77.77f);
  EXPECT_EQ(APPEL(F::sas(0, 1.5f + k)), 1.5f + k);
  EXPECT_EQ(stdrsad(0), 1.5 + k);
  EXPECT_EQ(APPEL(F::rsas(0)), 1.5f + k);
  EXPECT_EQ(APPEL(F::rsas(2)), -777.0f);
}

class Entete : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    HMODULE dll = GetModuleHandleA("gameport.dll");
    ASSERT_NE(dll, nullptr) << "the import library did not load gameport.dll";
    ASSERT_NE(intercept::remplacer(dll, "winmm.dll", "joyGetPosEx", reinterpret_cast<void*>(&faux_joyGetPosEx)),
              nullptr);
    ASSERT_NE(intercept::remplacer(dll, "winmm.dll", "joyGetPos", reinterpret_cast<void*>(&faux_joyGetPos)), nullptr);
  }
};

TEST_F(Entete, RegisterFamily) {
  natifs<registre>(0);
  reels_un<registre>(0);
  EXPECT_EQ(APPEL(rsa(0)), 40);
  EXPECT_EQ(APPEL(rsa(1)), 777);
  // (canal, valeur) in both bitnesses.
  EXPECT_EQ(APPEL(sadouble(0.0, 3.5)), 3.5);
  EXPECT_EQ(stdrsad(0), 3.5);
  EXPECT_EQ(APPEL(sadouble(1.0, 3.5)), -777.0);
  EXPECT_EQ(APPEL(sbdouble(5.0, 20.0)), 777.0);
  EXPECT_EQ(stdrsb(5), 20);
  EXPECT_EQ(APPEL(sbdouble(6.0, 4.0)), 777.0);
  EXPECT_EQ(stdrsb(6), 4);
  EXPECT_EQ(*APPEL(pead(2)), 12.5);
  const double v = -0.375;
  EXPECT_EQ(*APPEL(psad(0, &v)), v);
  EXPECT_EQ(stdrsad(0), v);
  EXPECT_EQ(*APPEL(psad(1, &v)), -777.0);
}

TEST_F(Entete, StdcallFamily) {
  natifs<famille_std>(1);
  reels_un<famille_std>(1);
  reels_deux<famille_std>(1);
  textes<famille_std>("4.75", " 4.75000000000000E+0000");
  simples<famille_std>(1);
  EXPECT_EQ(*APPEL(pstdead(2)), 12.5);
  EXPECT_EQ(*APPEL(pstdeas(2)), 12.5f);
  EXPECT_EQ(*APPEL(pstdeas(9)), 777.0f);
}

TEST_F(Entete, CdeclFamily) {
  natifs<famille_c>(2);
  EXPECT_EQ(APPEL(crsa(0)), 42);
  reels_un<famille_c>(2);
  reels_deux<famille_c>(2);
  textes<famille_c>("-6.5", "-6.50000000000000E+0000");
  simples<famille_c>(2);
  EXPECT_EQ(*APPEL(pceas(2)), 12.5f);
}

TEST_F(Entete, IgnoredArgument) {
  EXPECT_EQ(APPEL(titreparam(123)), stdtitre());
  EXPECT_EQ(APPEL(detailparam(-1)), stddetail());
  EXPECT_EQ(APPEL(titreparamdouble(1.5)), stdtitre());
  EXPECT_EQ(APPEL(detailparamdouble(std::nan(""))), stddetail());
}

// The header's version is the version resource of the DLL it was made with.
TEST(EnteteVersion, HeaderMatchesTheDllVersionResource) {
  char chemin[MAX_PATH] = {};
  ASSERT_NE(GetModuleFileNameA(GetModuleHandleA("gameport.dll"), chemin, MAX_PATH), 0u);
  DWORD poignee = 0;
  const DWORD taille = GetFileVersionInfoSizeA(chemin, &poignee);
  ASSERT_NE(taille, 0u) << "gameport.dll has no version resource";
  std::vector<char> bloc(taille);
  ASSERT_TRUE(GetFileVersionInfoA(chemin, 0, taille, bloc.data()));
  VS_FIXEDFILEINFO* fixe = nullptr;
  UINT n = 0;
  ASSERT_TRUE(VerQueryValueA(bloc.data(), "\\", reinterpret_cast<void**>(&fixe), &n));
  EXPECT_EQ(HIWORD(fixe->dwFileVersionMS), GAMEPORT_VERSION_MAJOR);
  EXPECT_EQ(LOWORD(fixe->dwFileVersionMS), GAMEPORT_VERSION_MINOR);
  EXPECT_EQ(HIWORD(fixe->dwFileVersionLS), GAMEPORT_VERSION_PATCH);
  EXPECT_EQ(fixe->dwProductVersionMS, fixe->dwFileVersionMS);
  EXPECT_EQ(fixe->dwProductVersionLS, fixe->dwFileVersionLS);
  char* texte = nullptr;
  ASSERT_TRUE(
      VerQueryValueA(bloc.data(), "\\StringFileInfo\\040904E4\\ProductVersion", reinterpret_cast<void**>(&texte), &n));
  EXPECT_STREQ(texte, GAMEPORT_VERSION);
}

// Each name the header declares is an export of the DLL, and the import
// library binds it to that very export.
TEST(EnteteNoms, EveryDeclarationBindsItsExport) {
  gameport_liaison t[GAMEPORT_NOMBRE_EXPORTS + 1] = {};
  const unsigned n = gameport_liaisons(t);
  EXPECT_EQ(n, static_cast<unsigned>(GAMEPORT_NOMBRE_EXPORTS));
  HMODULE dll = GetModuleHandleA("gameport.dll");
  ASSERT_NE(dll, nullptr);
  std::set<std::string> vus;
  for (unsigned i = 0; i < n && i < GAMEPORT_NOMBRE_EXPORTS; ++i) {
    EXPECT_TRUE(vus.insert(t[i].nom).second) << t[i].nom << " is declared twice";
    const auto exporte = reinterpret_cast<uintptr_t>(GetProcAddress(dll, t[i].nom));
    EXPECT_NE(exporte, 0u) << t[i].nom << " is not an export of gameport.dll";
    EXPECT_EQ(t[i].adresse, exporte) << t[i].nom << " binds elsewhere";
  }
}

}  // namespace
