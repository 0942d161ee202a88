// Lock keys through binary outputs 0 to 2. The DLL picks its way at load from
// the platform that GetVersionExA reports: on the NT family it synthesizes a
// press and a release when the lock bit differs from the wanted state; on any
// other platform it writes the key's whole byte back with SetKeyboardState.
// This program runs once as each platform; each test of one way skips in the other.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using namespace banc;

struct touche {
  std::int32_t canal;  // also the driver's key selector
  BYTE vk;
  const char* nom;
};

constexpr touche touches[] = {
    {0, VK_CAPITAL, "Caps Lock"},
    {1, VK_NUMLOCK, "Num Lock"},
    {2, VK_SCROLL, "Scroll Lock"},
};

std::uint32_t plateforme_du_programme() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  return GetVersionExA(&v) ? v.dwPlatformId : 0;
}

// The keyboard calls, one line each, with their exact arguments.
std::vector<std::string> journal() {
  std::vector<std::string> lignes;
  char ligne[80];
  for (const virtuel::appel_clavier& a : virtuel::clavier.journal) {
    switch (a.genre) {
      case virtuel::appel_clavier::lire_table: lignes.push_back("GetKeyboardState"); break;
      case virtuel::appel_clavier::ecrire_table: lignes.push_back("SetKeyboardState"); break;
      case virtuel::appel_clavier::balayage:
        std::snprintf(ligne, sizeof ligne, "MapVirtualKeyA(0x%02X, %u)", a.code, a.type);
        lignes.push_back(ligne);
        break;
      case virtuel::appel_clavier::frappe:
        std::snprintf(ligne, sizeof ligne, "keybd_event(0x%02X, 0x%02X, %lu, %lu)", a.vk, a.scan,
                      static_cast<unsigned long>(a.drapeaux), static_cast<unsigned long>(a.extra));
        lignes.push_back(ligne);
        break;
    }
  }
  return lignes;
}

std::vector<std::string> bascule(BYTE vk) {
  char map[40], bas[60], haut[60];
  std::snprintf(map, sizeof map, "MapVirtualKeyA(0x%02X, 0)", vk);
  std::snprintf(bas, sizeof bas, "keybd_event(0x%02X, 0x%02X, 1, 0)", vk, virtuel::code_balayage(vk));
  std::snprintf(haut, sizeof haut, "keybd_event(0x%02X, 0x%02X, 3, 0)", vk, virtuel::code_balayage(vk));
  return {"GetKeyboardState", map, bas, map, haut};
}

// The key's byte as the keyboard reports it, the value written to the channel.
struct cas {
  const char* nom;
  BYTE octet;
  std::int32_t valeur;
  bool bascule;  // NT way: one press and one release
  BYTE reecrit;  // other way: the byte handed to SetKeyboardState
};

constexpr cas table[] = {
    {"dark, on", 0x00, 1, true, 0x01},
    {"lit, on", 0x01, 1, false, 0x01},
    {"lit, off", 0x01, 0, true, 0x00},
    {"dark, off", 0x00, 0, false, 0x00},
    {"lit and held, on", 0x81, 1, false, 0x01},
    {"dark and held, off", 0x80, 0, false, 0x00},
    {"dark and held, on", 0x80, 1, true, 0x01},
    {"lit and held, off", 0x81, 0, true, 0x00},
    {"lit, 2 means off", 0x01, 2, true, 0x00},
    {"lit, 255 means off", 0x01, 255, true, 0x00},
    {"lit, 257 means off", 0x01, 257, true, 0x00},
    {"lit, -1 means off", 0x01, -1, true, 0x00},
    {"dark, 2 means off", 0x00, 2, false, 0x00},
};

// A 64-bit process always runs on the NT family, whatever the version query
// reports, and the 64-bit DLL always takes the NT way.
constexpr bool nt_toujours = sizeof(void*) == 8;

class Clavier : public Dll {
 protected:
  void SetUp() override {
    Dll::SetUp();
    nt_ = nt_toujours || plateforme_du_programme() == VER_PLATFORM_WIN32_NT;
  }
  bool nt_ = false;
};

#define GP_SEULEMENT_NT() \
  if (!nt_) GTEST_SKIP() << "this run reports a platform outside the NT family"
#define GP_SEULEMENT_AUTRE() \
  if (nt_) GTEST_SKIP() << "this DLL takes the NT way here"

TEST_F(Clavier, NtComparesTheLockBitAndTogglesWithAPressAndARelease) {
  GP_SEULEMENT_NT();
  for (const touche& t : touches) {
    for (const cas& c : table) {
      virtuel::clavier.table = {};
      virtuel::clavier.table[t.vk] = c.octet;
      virtuel::clavier.journal.clear();
      EXPECT_EQ(dll("sb", {i(t.canal), i(c.valeur)}).entier(), 0) << t.nom << ", " << c.nom;
      EXPECT_EQ(journal(), c.bascule ? bascule(t.vk) : std::vector<std::string>{"GetKeyboardState"})
          << t.nom << ", " << c.nom;
      EXPECT_EQ(dll("rsb", {i(t.canal)}).entier(), c.valeur) << t.nom << ", " << c.nom;
    }
  }
}

TEST_F(Clavier, NtFetchesTheScanCodeAfreshBeforeEachEvent) {
  GP_SEULEMENT_NT();
  UINT suivant = 0x20;
  virtuel::clavier.balayage = [&](UINT) { return suivant++; };
  dll("sb", {i(0), i(1)});
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"GetKeyboardState", "MapVirtualKeyA(0x14, 0)", "keybd_event(0x14, 0x20, 1, 0)",
                                      "MapVirtualKeyA(0x14, 0)", "keybd_event(0x14, 0x21, 3, 0)"}));
}

TEST_F(Clavier, NtReadsTheKeyboardAfreshOnEveryWrite) {
  GP_SEULEMENT_NT();
  dll("sb", {i(1), i(1)});  // the virtual keyboard now shows Num Lock lit
  virtuel::clavier.journal.clear();
  dll("sb", {i(1), i(1)});
  EXPECT_EQ(journal(), std::vector<std::string>{"GetKeyboardState"}) << "already lit: nothing to synthesize";
  virtuel::clavier.journal.clear();
  dll("sb", {i(1), i(0)});
  EXPECT_EQ(journal(), bascule(VK_NUMLOCK));
}

TEST_F(Clavier, OtherPlatformsHandBackTheWholeTableWithTheKeysByteReplaced) {
  GP_SEULEMENT_AUTRE();
  std::array<BYTE, 256> motif;
  for (int n = 0; n < 256; ++n) motif[n] = static_cast<BYTE>(n * 37 + 11);
  for (const touche& t : touches) {
    for (const cas& c : table) {
      virtuel::clavier.table = motif;
      virtuel::clavier.table[t.vk] = c.octet;
      virtuel::clavier.journal.clear();
      EXPECT_EQ(dll("sb", {i(t.canal), i(c.valeur)}).entier(), 0) << t.nom << ", " << c.nom;
      ASSERT_EQ(journal(), (std::vector<std::string>{"GetKeyboardState", "SetKeyboardState"}))
          << t.nom << ", " << c.nom << ": written on every call, nothing synthesized";
      std::array<BYTE, 256> attendu = motif;
      attendu[t.vk] = c.reecrit;
      EXPECT_EQ(virtuel::clavier.journal[1].table, attendu) << t.nom << ", " << c.nom;
      EXPECT_EQ(dll("rsb", {i(t.canal)}).entier(), c.valeur) << t.nom << ", " << c.nom;
    }
  }
}

#undef GP_SEULEMENT_NT
#undef GP_SEULEMENT_AUTRE

// GetVersionExA answered by a stand-in while the DLL loads: its entry point is
// patched with a jump, so the DLL's process attach sees what the test scripts.
struct version_scriptee {
  BOOL succes = TRUE;
  DWORD plateforme = 0;
  int appels = 0;
  DWORD taille_vue = 0;
};
version_scriptee version;

BOOL WINAPI faux_GetVersionExA(LPOSVERSIONINFOA info) {
  ++version.appels;
  version.taille_vue = info->dwOSVersionInfoSize;
  if (!version.succes) return FALSE;
  info->dwPlatformId = version.plateforme;
  return TRUE;
}

// A jump to the stand-in over the first bytes of the real function: in 32 bits
// a relative jmp; in 64 bits the stand-in may lie beyond its reach, so an
// indirect jmp through the address that follows it.
class detour_version {
 public:
  detour_version()
      : cible_(reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetVersionExA"))) {
    DWORD ancien;
    VirtualProtect(cible_, sizeof avant_, PAGE_EXECUTE_READWRITE, &ancien);
    std::memcpy(avant_, cible_, sizeof avant_);
#if defined(__x86_64__)
    const BYTE saut[6] = {0xFF, 0x25, 0, 0, 0, 0};  // jmp *0(%rip)
    const auto adresse = reinterpret_cast<std::uint64_t>(&faux_GetVersionExA);
    std::memcpy(cible_, saut, sizeof saut);
    std::memcpy(cible_ + sizeof saut, &adresse, sizeof adresse);
#else
    const std::int32_t saut = static_cast<std::int32_t>(reinterpret_cast<BYTE*>(&faux_GetVersionExA) - (cible_ + 5));
    cible_[0] = 0xE9;
    std::memcpy(cible_ + 1, &saut, 4);
#endif
    FlushInstructionCache(GetCurrentProcess(), cible_, sizeof avant_);
  }
  ~detour_version() {
    std::memcpy(cible_, avant_, sizeof avant_);
    FlushInstructionCache(GetCurrentProcess(), cible_, sizeof avant_);
  }
  detour_version(const detour_version&) = delete;
  detour_version& operator=(const detour_version&) = delete;

 private:
  BYTE* cible_;
  BYTE avant_[sizeof(void*) == 8 ? 14 : 5];
};

TEST(ClavierPlateforme, TheWayFollowsThePlatformReportedAtLoad) {
  struct essai {
    const char* nom;
    BOOL succes;
    DWORD plateforme;
    bool nt;
  } const essais[] = {
      {"NT family", TRUE, VER_PLATFORM_WIN32_NT, true},
      {"Windows 9x", TRUE, VER_PLATFORM_WIN32_WINDOWS, false},
      {"Win32s, identifier 0", TRUE, VER_PLATFORM_WIN32s, false},
      {"another identifier", TRUE, 3, false},
      {"the query failed", FALSE, VER_PLATFORM_WIN32_NT, false},
  };
  ASSERT_EQ(GetModuleHandleA(chemin_dll().c_str()), nullptr) << "the DLL must not be loaded yet";
  for (const essai& e : essais) {
    version = {e.succes, e.plateforme};
    {
      detour_version detour;
      bibliotheque dll;
      virtuel::installer(dll.module());
      EXPECT_EQ(version.appels, 1) << e.nom << ": queried once, at load";
      EXPECT_EQ(version.taille_vue, 148u) << e.nom;
      virtuel::clavier.table[VK_CAPITAL] = 0x81;
      dll("sb", {i(0), i(1)});
      std::vector<std::string> attendu = e.nt || nt_toujours
                                             ? std::vector<std::string>{"GetKeyboardState"}
                                             : std::vector<std::string>{"GetKeyboardState", "SetKeyboardState"};
      EXPECT_EQ(journal(), attendu) << e.nom << (nt_toujours ? ": a 64-bit DLL takes the NT way" : "");
    }
  }
}

}  // namespace
