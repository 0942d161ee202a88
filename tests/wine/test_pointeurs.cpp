// The pointer-result members: each returns the address of a real the library
// owns, which holds the result after the call and until the next call of the
// same export on the same thread, and which no other thread's calls touch.
#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "reglages_fp.h"
#include "fixture.h"

namespace {

using namespace banc;

using Pointeurs = Dll;

constexpr std::uint64_t moins777 = 0xC088480000000000ull, plus777 = 0x4088480000000000ull;

// A real in a page the host has made read-only: a write to it faults.
class page_lecture_seule {
 public:
  explicit page_lecture_seule(std::uint64_t bits) {
    page_ = static_cast<std::uint64_t*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    *page_ = bits;
    DWORD ancien;
    VirtualProtect(page_, 4096, PAGE_READONLY, &ancien);
  }
  ~page_lecture_seule() { VirtualFree(page_, 0, MEM_RELEASE); }
  const std::uint64_t* reel() const { return page_; }

 private:
  std::uint64_t* page_;
};

TEST_F(Pointeurs, AnalogInputThroughItsAddress) {
  virtuel::manette.x = 384;         // 1.5
  virtuel::manette.y = 0xFFFFFFFF;  // 16777215.99609375, rounds in 32 bits
  for (const char* membre : {"pead", "pstdead"}) {
    EXPECT_EQ(dll(membre, {i(0)}).pointe_bits(), bits_de(1.5)) << membre;
    EXPECT_EQ(dll(membre, {i(1)}).pointe_bits(), bits_de(16777215.99609375)) << membre;
    for (std::int32_t canal : {7, -1, INT_MIN}) EXPECT_EQ(dll(membre, {i(canal)}).pointe_bits(), plus777) << membre;
  }
  for (const char* membre : {"pstdeas", "pceas"}) {
    EXPECT_EQ(dll(membre, {i(0)}).pointe_simple_bits(), 0x3FC00000u) << membre << ": the X axis, not 77.77";
    for (std::int32_t canal : {7, -1}) EXPECT_EQ(dll(membre, {i(canal)}).pointe_simple_bits(), 0x44424000u) << membre;
    for (mode_arrondi m : modes) {
      avec_mode reglage(m);
      EXPECT_EQ(dll(membre, {i(1)}).pointe_simple_bits(), retrecir_materiel(bits_de(16777215.99609375), m))
          << membre << " narrows " << noms_modes[m];
    }
  }
  EXPECT_EQ(virtuel::manette.lectures_ex, 2 * 5 + 2 * (1 + 2 + 4)) << "one joystick query per call";
}

TEST_F(Pointeurs, AnalogOutputWriteReadsItsInputAndNeverWritesIt) {
  for (bool demasque : {false, true}) {
    avec_mode reglage(au_plus_pres, demasque);
    for (std::uint64_t bits : {bits_de(2.5), 0x7FF0000000000001ull, 0x8000000000000000ull, 0xFFF8000000000123ull}) {
      const page_lecture_seule entree(bits);
      const valeur v = dll("psad", {i(0), p(entree.reel())});
      EXPECT_NE(v.adresse(), entree.reel()) << "the result lives in the library";
      EXPECT_EQ(v.pointe_bits(), bits) << std::hex << bits;
      EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, bits) << std::hex << bits;
      EXPECT_EQ(*entree.reel(), bits);
    }
  }
  const page_lecture_seule deux_et_demi(bits_de(2.5)), quatre(bits_de(4.0));
  dll("psad", {i(0), p(deux_et_demi.reel())});
  for (std::int32_t canal : {1, -1, INT_MIN}) {
    EXPECT_EQ(dll("psad", {i(canal), p(quatre.reel())}).pointe_bits(), moins777) << canal;
    EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5) << canal << ": stores nothing";
  }
  EXPECT_EQ(dll("psad", {i(0), p(nullptr)}).pointe_bits(), moins777) << "a null address";
  EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5) << "a null address stores nothing";
}

TEST_F(Pointeurs, AResultStaysUntilTheNextCallOfTheSameExport) {
  virtuel::manette.x = 384;
  virtuel::manette.z = 0x280;
  const page_lecture_seule sept(bits_de(7.0));
  const valeur pead = dll("pead", {i(0)}), pstdead = dll("pstdead", {i(2)});
  const valeur pstdeas = dll("pstdeas", {i(0)}), pceas = dll("pceas", {i(2)});
  const valeur psad = dll("psad", {i(0), p(sept.reel())});
  // Every other export in between, including the text family's number texts.
  dll("ead", {i(2)});
  dll("sad", {i(0), d(-1.0)});
  dll("stdeadstr", {t("0")});
  dll("csadstr", {t("0"), t("3")});
  dll("stdsas", {i(0), f(9.0f)});
  dll("eadouble", {d(2.0)});
  EXPECT_EQ(pead.pointe_reel(), 1.5);
  EXPECT_EQ(pstdead.pointe_reel(), 2.5);
  EXPECT_EQ(pstdeas.pointe_simple(), 1.5f);
  EXPECT_EQ(pceas.pointe_simple(), 2.5f);
  EXPECT_EQ(psad.pointe_reel(), 7.0);
  EXPECT_EQ(dll("pead", {i(7)}).pointe_reel(), 777.0);
  EXPECT_EQ(psad.pointe_reel(), 7.0) << "another export's call leaves the result alone";
  EXPECT_EQ(pstdeas.pointe_simple(), 1.5f);
}

// Each thread writes its own value through psad; once every thread has called,
// each finds its own value behind its own address, though the analog output
// itself holds whichever value was written last.
TEST_F(Pointeurs, ThreadsNeverSeeEachOthersResult) {
  constexpr int fils = 6, tours = 20;
  virtuel::manette.x = 384;
  std::atomic<int> arrives{0};
  std::vector<std::string> erreurs(fils);
  std::vector<const void*> adresses(fils * 5);
  auto tour_complet = [&](int k) {
    const page_lecture_seule mienne(bits_de(1000.0 + k));
    for (int tour = 0; tour < tours; ++tour) {
      const valeur v = dll("psad", {i(0), p(mienne.reel())});
      const valeur e = dll("pead", {i(0)}), s = dll("pstdead", {i(7)});
      const valeur a = dll("pstdeas", {i(0)}), b = dll("pceas", {i(7)});
      const void* mes_adresses[5] = {v.adresse(), e.adresse(), s.adresse(), a.adresse(), b.adresse()};
      for (int n = 0; n < 5; ++n) adresses[k * 5 + n] = mes_adresses[n];
      // Two barriers a round: every thread has called before any checks, and
      // every thread has checked before any calls again.
      ++arrives;
      while (arrives.load() < 2 * fils * tour + fils) std::this_thread::yield();
      if (v.pointe_reel() != 1000.0 + k || e.pointe_reel() != 1.5 || s.pointe_reel() != 777.0 ||
          a.pointe_simple() != 1.5f || b.pointe_simple() != 777.0f)
        erreurs[k] += "round " + std::to_string(tour) + " sees another thread's result; ";
      ++arrives;
      while (arrives.load() < 2 * fils * (tour + 1)) std::this_thread::yield();
    }
  };
  std::vector<std::thread> t;
  for (int k = 0; k < fils; ++k) t.emplace_back(tour_complet, k);
  for (std::thread& f : t) f.join();
  for (int k = 0; k < fils; ++k) EXPECT_EQ(erreurs[k], "") << "thread " << k;
  for (int n = 0; n < 5; ++n)
    for (int k = 0; k < fils; ++k)
      for (int l = k + 1; l < fils; ++l)
        EXPECT_NE(adresses[k * 5 + n], adresses[l * 5 + n]) << "threads " << k << " and " << l << " share export " << n;
}

}  // namespace
