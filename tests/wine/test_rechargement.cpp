// A host that loads and unloads the DLL thousands of times in one process,
// with per-thread results made on every load by the loading thread, by threads
// that end while the DLL is loaded, and by a thread that outlives every load:
// nothing may fail, and no TLS slot, handle or memory may be left behind per load.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hote.h"
#include "peripheriques.h"

namespace {

using namespace banc;

constexpr int cycles = 3000, echauffement = 200;
constexpr int fil_court_tous_les = 8;  // starting a thread under Wine costs more than a load

// The TLS slots still free: every one is taken, counted and given back.
int emplacements_tls_libres() {
  DWORD pris[2048];
  int n = 0;
  while (n < 2048) {
    const DWORD k = TlsAlloc();
    if (k == TLS_OUT_OF_INDEXES) break;
    pris[n++] = k;
  }
  for (int k = 0; k < n; ++k) TlsFree(pris[k]);
  return n;
}

// Open handles, found by asking after every handle value in turn: the
// process's own count is not kept by every Windows implementation.
int poignees_ouvertes() {
  int n = 0;
  for (std::uintptr_t h = 4; h < 0x10000; h += 4) {
    DWORD drapeaux;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(h), &drapeaux)) ++n;
  }
  return n;
}

// Committed private memory, region by region.
std::size_t octets_prives() {
  std::size_t total = 0;
  MEMORY_BASIC_INFORMATION m;
  for (auto* a = static_cast<const char*>(nullptr); VirtualQuery(a, &m, sizeof m) == sizeof m;
       a = static_cast<const char*>(m.BaseAddress) + m.RegionSize)
    if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE) total += m.RegionSize;
  return total;
}

std::size_t octets_du_tas() {
  const HANDLE tas = GetProcessHeap();
  std::size_t total = 0;
  HeapLock(tas);
  PROCESS_HEAP_ENTRY e{};
  while (HeapWalk(tas, &e))
    if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
  HeapUnlock(tas);
  return total;
}

struct releve {
  int poignees = 0, tls = 0;
  std::size_t prive = 0, tas = 0;
};

releve relever() { return {poignees_ouvertes(), emplacements_tls_libres(), octets_prives(), octets_du_tas()}; }

// The calls each thread makes on each load.
bool appeler(const bibliotheque& dll, double propre) {
  const std::uint64_t bits = bits_de(propre);
  const valeur ecrit = dll("psad", {i(0), p(&bits)});
  const valeur lu = dll("pead", {i(0)});
  const valeur texte = dll("stdeadstr", {t("0")});
  return ecrit.pointe_bits() == bits && lu.pointe_reel() == 1.5 &&
         std::string(texte.texte()) == " 1.50000000000000E+0000";
}

// A thread that lives across every load: on each signal it calls the DLL that
// is loaded at that moment, so its results are made anew after every reload.
struct fil_durable {
  HANDLE demande = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  HANDLE fait = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  const bibliotheque* dll = nullptr;  // null: end
  bool reussi = true;
  HANDLE fil = nullptr;

  static DWORD WINAPI boucle(void* moi) {
    auto* f = static_cast<fil_durable*>(moi);
    for (;;) {
      WaitForSingleObject(f->demande, INFINITE);
      if (f->dll == nullptr) return 0;
      f->reussi = appeler(*f->dll, 3.25);
      SetEvent(f->fait);
    }
  }
  bool faire(const bibliotheque& d) {
    dll = &d;
    SetEvent(demande);
    WaitForSingleObject(fait, INFINITE);
    return reussi;
  }
  void finir() {
    dll = nullptr;
    SetEvent(demande);
    WaitForSingleObject(fil, INFINITE);
    CloseHandle(fil);
    CloseHandle(demande);
    CloseHandle(fait);
  }
};

// The calls made from a thread of their own, which ends before this returns.
bool dans_un_fil_court(const bibliotheque& dll) {
  struct fil_court {
    const bibliotheque* dll;
    bool reussi;
    static DWORD WINAPI corps(void* moi) {
      auto* f = static_cast<fil_court*>(moi);
      f->reussi = appeler(*f->dll, -2.75);
      return 0;
    }
  } court{&dll, false};
  const HANDLE h = CreateThread(nullptr, 0, &fil_court::corps, &court, 0, nullptr);
  if (h == nullptr) return false;
  WaitForSingleObject(h, INFINITE);
  CloseHandle(h);
  return court.reussi;
}

TEST(Rechargement, ThousandsOfLoadsLeaveNothingBehind) {
  // The DLL's own imports stay loaded, as in a host that uses them too: only
  // the DLL itself comes and goes.
  const HMODULE winmm = LoadLibraryA("winmm.dll");
  fil_durable durable;
  durable.fil = CreateThread(nullptr, 0, &fil_durable::boucle, &durable, 0, nullptr);
  ASSERT_NE(durable.fil, nullptr);
  releve avant;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    if (cycle == echauffement) avant = relever();
    bibliotheque dll;
    ASSERT_NE(dll.module(), nullptr) << "load " << cycle;
    virtuel::installer(dll.module());
    virtuel::manette.x = 384;
    ASSERT_TRUE(appeler(dll, 1000.0 + cycle)) << "the loading thread, load " << cycle;

    if (cycle % fil_court_tous_les == 0) {
      ASSERT_TRUE(dans_un_fil_court(dll)) << "a thread that ends while loaded, load " << cycle;
    }

    ASSERT_TRUE(durable.faire(dll)) << "a thread that outlives the loads, load " << cycle;
    ASSERT_TRUE(appeler(dll, 5.5)) << "the loading thread again, load " << cycle;
  }
  const releve apres = relever();
  durable.finir();
  if (winmm != nullptr) FreeLibrary(winmm);

  const int suivis = cycles - echauffement;
  std::printf(
      "  over %d loads: open handles %d -> %d, private bytes %zu -> %zu, heap in use %zu -> %zu, "
      "free TLS slots %d -> %d\n",
      suivis, avant.poignees, apres.poignees, avant.prive, apres.prive, avant.tas, apres.tas, avant.tls, apres.tls);
  EXPECT_EQ(apres.tls, avant.tls) << "TLS slots left behind";
  EXPECT_LE(apres.poignees, avant.poignees + 4) << "handles left behind";
  // A block of per-thread results left behind is a few hundred bytes a load.
  EXPECT_LE(apres.tas, avant.tas + suivis * 16) << "heap left behind";
  EXPECT_LE(apres.prive, avant.prive + suivis * 64) << "private memory left behind";
  EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr)) << "the process heap is damaged";

  const DWORD neuf = TlsAlloc();
  EXPECT_NE(neuf, TLS_OUT_OF_INDEXES) << "a host can still make a TLS slot";
  if (neuf != TLS_OUT_OF_INDEXES) TlsFree(neuf);
}

// Within one load: a host that starts and ends many threads, each of which
// takes a result, does not make the DLL's storage grow with every thread.
TEST(Rechargement, ThreadsThatEndGiveTheirResultsBack) {
  constexpr int fils = 400, echauffement_fils = 40;
  bibliotheque dll;
  ASSERT_NE(dll.module(), nullptr);
  virtuel::installer(dll.module());
  virtuel::manette.x = 384;
  std::size_t avant = 0;
  for (int k = 0; k < fils; ++k) {
    if (k == echauffement_fils) avant = octets_du_tas();
    ASSERT_TRUE(dans_un_fil_court(dll)) << "thread " << k;
  }
  const std::size_t apres = octets_du_tas();
  std::printf("  over %d threads: heap in use %zu -> %zu\n", fils - echauffement_fils, avant, apres);
  EXPECT_LE(apres, avant + (fils - echauffement_fils) * 16) << "storage of ended threads kept";
}

}  // namespace
