// A host that polls for hours: millions of calls of each family in a loop,
// through plain function pointers as a compiled host makes them, each result
// checked. The process's private memory, heap and handles are sampled before
// and after: a leak of even one byte or one handle per call would show as
// megabytes or a million handles.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "directs.h"
#include "hote.h"
#include "partages.h"
#include "ressources.h"

namespace {

using namespace directs;
using banc::bits_de;

// Each round makes several calls, and the round number stays below 2^31, so the casts to a 32-bit
// integer in the loops lose nothing.
constexpr long tours = 1'000'000;

// The expected results below derive from these. An axis reads as its value over 256: the first,
// 0x1234, gives 0x12 through the integer exports, and the fifth, 0x0100, gives exactly 1.0. The
// last value is the button mask: 0x2A5 has bits 0, 2, 5, 7 and 9 set, so buttons 0 and 2 read as
// pressed.
const partages::positions positions = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0100, 0xFFFF, 27000, 0x2A5};

// Results are compared as bit patterns, so a wrong sign of zero or a last-bit rounding difference
// counts as an error. The overload keeps each type at its own width, 64 bits here and 32 below.
std::uint64_t bits(double x) { return bits_de(x); }
std::uint32_t bits(float x) { return bits_de(x); }

class LongueDuree : public ::testing::Test {
 protected:
  void SetUp() override { partages::installer(dll.module(), positions); }

  template <class F>
  F f(const char* nom) {
    // F must carry the export's exact calling convention and argument types; the lookup by name
    // cannot check them, and a 32-bit stdcall function called as cdecl would leave the stack
    // unbalanced.
    F p = prendre<F>(dll.module(), nom);
    EXPECT_NE(p, nullptr) << nom;
    return p;
  }

 public:
  // One family's loop; returns the number of wrong results.
  using famille = long (LongueDuree::*)(long);

  long natifs(long n) {
    auto ea = f<registre<std::int32_t, std::int32_t>>("ea");
    auto sa = f<registre<std::int32_t, std::int32_t, std::int32_t>>("sa");
    auto rsa = f<registre<std::int32_t, std::int32_t>>("rsa");
    auto sad = f<registre<double, std::int32_t, double>>("sad");
    auto rsad = f<registre<double, std::int32_t>>("rsad");
    auto eb = f<registre<std::int32_t, std::int32_t>>("eb");
    auto sb = f<registre<std::int32_t, std::int32_t, std::int32_t>>("sb");
    auto rsb = f<registre<std::int32_t, std::int32_t>>("rsb");
    auto nea = f<registre<const char*, std::int32_t>>("nea");
    auto titre = f<registre<const char*>>("titre");
    // Name and title addresses are taken once, before the loop, which then requires the same
    // pointers in each round.
    const char* x = nea(0);
    const char* t = titre();
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      const std::int32_t v = static_cast<std::int32_t>(k);
      fautes += ea(0) != 0x12;
      // The || fixes the order: the write finishes before the read-back. As the value changes each
      // round, a read that returned the previous round's value would be counted.
      fautes += sa(0, v) != 0 || rsa(0) != v;
      fautes += bits(sad(0, static_cast<double>(k & 0xFFFF) + 0.5)) != bits(rsad(0));
      fautes += eb(0) != 1;
      // Slot 5 has no device, so the write answers 777, yet the value is still stored and must
      // read back.
      fautes += sb(5, v) != 777 || rsb(5) != v;
      fautes += sb(2, v & 1) != 0;  // the Scroll Lock indicator
      fautes += nea(0) != x || titre() != t;
    }
    return fautes;
  }

  long conventions(long n) {
    auto stdea = f<stdcall_<std::int32_t, std::int32_t>>("stdea");
    auto cea = f<cdecl_<std::int32_t, std::int32_t>>("cea");
    auto stdsad = f<stdcall_<double, std::int32_t, double>>("stdsad");
    auto crsad = f<cdecl_<double, std::int32_t>>("crsad");
    auto csb = f<cdecl_<std::int32_t, std::int32_t, std::int32_t>>("csb");
    auto stdrsb = f<stdcall_<std::int32_t, std::int32_t>>("stdrsb");
    auto crsa = f<cdecl_<std::int32_t, std::int32_t>>("crsa");
    auto stdsa = f<stdcall_<std::int32_t, std::int32_t, std::int32_t>>("stdsa");
    auto cneb = f<cdecl_<const char*, std::int32_t>>("cneb");
    auto stddetail = f<stdcall_<const char*>>("stddetail");
    const char* b = cneb(3);
    const char* d = stddetail();
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      const std::int32_t v = static_cast<std::int32_t>(k);
      // Channel 1 is 0x5678, whose high byte is 0x56. Channel 7 is one past the seven axes and
      // gives the sentinel 777.
      fautes += stdea(1) != 0x56 || cea(7) != 777;
      fautes += bits(stdsad(0, 1.25)) != bits(crsad(0));
      fautes += csb(6, v) != 777 || stdrsb(6) != v;
      fautes += csb(3, v & 1) != 0;  // the tray
      fautes += stdsa(0, v) != 0 || crsa(0) != v;
      fautes += cneb(3) != b || stddetail() != d;
    }
    return fautes;
  }

  // Channel numbers arrive as reals here and are rounded to the nearest integer: 0.4 reads channel
  // 0, and 0.6 must give the name found at 1.0, which truncation would miss.
  long reels(long n) {
    auto eadouble = f<registre<double, double>>("eadouble");
    auto sadouble = f<registre<double, double, double>>("sadouble");
    auto stdrsadouble = f<stdcall_<double, double>>("stdrsadouble");
    auto cebdouble = f<cdecl_<double, double>>("cebdouble");
    auto stdsbdouble = f<stdcall_<double, double, double>>("stdsbdouble");
    auto crsbdouble = f<cdecl_<double, double>>("crsbdouble");
    auto neadouble = f<registre<const char*, double>>("neadouble");
    const char* y = neadouble(1.0);
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      const double v = static_cast<double>(k & 0xFFFF);
      // 0x9ABC is 39612, and 39612 / 256 = 154.734375, exact in binary, so comparing bits is fair.
      fautes += bits(eadouble(2.0)) != bits(0x9ABC / 256.0);
      fautes += bits(deux_reels(sadouble, 0.0, v)) != bits(v) || bits(stdrsadouble(0.4)) != bits(v);
      fautes += bits(cebdouble(2.0)) != bits(1.0);
      // v stays a whole number from 0 to 65535, so it survives storage in an integer slot and
      // comes back bit for bit.
      fautes += bits(stdsbdouble(7.0, v)) != bits(777.0) || bits(crsbdouble(7.0)) != bits(v);
      fautes += neadouble(0.6) != y;
    }
    return fautes;
  }

  long textes(long n) {
    auto stdsadstr = f<stdcall_<const char*, const char*, const char*>>("stdsadstr");
    auto ceadstr = f<cdecl_<const char*, const char*>>("ceadstr");
    auto stdebstr = f<stdcall_<const char*, const char*>>("stdebstr");
    auto csbstr = f<cdecl_<const char*, const char*, const char*>>("csbstr");
    auto cnsbstr = f<cdecl_<const char*, const char*>>("cnsbstr");
    const char* nom = cnsbstr("3");
    const char* valeurs[] = {"2.5", "-0.1", "1e300", "777"};
    // Entry by entry the text expected for valeurs: a space or minus sign, one digit, 14 decimals
    // and a four-digit signed exponent, 23 characters in all.
    const char* textes_rendus[] = {" 2.50000000000000E+0000", "-1.00000000000000E-0001", " 1.00000000000000E+0300",
                                   " 7.77000000000000E+0002"};
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      // Number texts are compared by content, whereas the channel name below must keep its
      // address. With k & 3 the four inputs take turns, so a text left over from the previous
      // round would not match.
      fautes += std::strcmp(stdsadstr("0", valeurs[k & 3]), textes_rendus[k & 3]) != 0;
      fautes += std::strcmp(ceadstr("4"), " 1.00000000000000E+0000") != 0;
      fautes += std::strcmp(stdebstr("2"), " 1.00000000000000E+0000") != 0;
      fautes += std::strcmp(csbstr("6", "12"), " 7.77000000000000E+0002") != 0;
      fautes += cnsbstr("3") != nom;
    }
    return fautes;
  }

  long simples(long n) {
    auto stdeas = f<stdcall_<float, std::int32_t>>("stdeas");
    auto stdsas = f<stdcall_<float, std::int32_t, float>>("stdsas");
    auto crsas = f<cdecl_<float, std::int32_t>>("crsas");
    auto csas = f<cdecl_<float, std::int32_t, float>>("csas");
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      // Quarter steps up to 16383.75 are exact in single precision, so the value must return
      // unchanged even if it is widened to a double and narrowed again.
      const float v = static_cast<float>(k & 0xFFFF) * 0.25f;
      // This export answers 77.77f (0x429B8A3D) whatever the channel, so k runs far past the valid
      // channels on purpose.
      fautes += bits(stdeas(static_cast<std::int32_t>(k))) != 0x429B8A3Du;
      fautes += bits(stdsas(0, v)) != bits(v) || bits(crsas(0)) != bits(v);
      // Channel 3 is not an analog output: the write is refused with -777.
      fautes += bits(csas(3, v)) != bits(-777.0f);
    }
    return fautes;
  }

  long pointeurs(long n) {
    auto pead = f<registre<const double*, std::int32_t>>("pead");
    auto psad = f<registre<const double*, std::int32_t, const double*>>("psad");
    auto pstdead = f<stdcall_<const double*, std::int32_t>>("pstdead");
    auto pstdeas = f<stdcall_<const float*, std::int32_t>>("pstdeas");
    auto pceas = f<cdecl_<const float*, std::int32_t>>("pceas");
    long fautes = 0;
    for (long k = 0; k < n; ++k) {
      // psad receives the address of this local, but the result is read through the pointer it
      // returns. Each result is read at once, because the next call of the same export may
      // overwrite it.
      const double v = static_cast<double>(k & 0xFFFF);
      fautes += bits(*pead(3)) != bits(0xDEF0 / 256.0);
      fautes += bits(*psad(0, &v)) != bits(v);
      // Channel 9 does not exist, yet the pointer is still valid and leads to 777.
      fautes += bits(*pstdead(9)) != bits(777.0);
      fautes += bits(*pstdeas(4)) != bits(1.0f) || bits(*pceas(5)) != bits(0xFFFF / 256.0f);
    }
    return fautes;
  }

  long identification(long n) {
    auto titreparam = f<stdcall_<const char*, std::int32_t>>("titreparam");
    auto detailparamdouble = f<stdcall_<const char*, double>>("detailparamdouble");
    auto ctitre = f<cdecl_<const char*>>("ctitre");
    // The loop varies the ignored argument, integer in one export and real in the other, and both
    // addresses must stay those found here.
    const char* t = ctitre();
    const char* d = detailparamdouble(0.0);
    long fautes = 0;
    for (long k = 0; k < n; ++k)
      fautes += titreparam(static_cast<std::int32_t>(k)) != t || detailparamdouble(static_cast<double>(k)) != d;
    return fautes;
  }

  banc::bibliotheque dll;
};

TEST_F(LongueDuree, MillionsOfCallsOfEachFamilyLeaveMemoryAndHandlesAsTheyWere) {
  struct {
    const char* nom;
    famille boucle;
  } const familles[] = {
      {"native", &LongueDuree::natifs},
      {"stdcall and cdecl", &LongueDuree::conventions},
      {"real-argument", &LongueDuree::reels},
      {"text", &LongueDuree::textes},
      {"single-precision", &LongueDuree::simples},
      {"pointer-result", &LongueDuree::pointeurs},
      {"identification", &LongueDuree::identification},
  };
  // One round first: whatever the first calls set up (a thread's result
  // storage) is made before the first sample.
  for (const auto& fam : familles) EXPECT_EQ((this->*fam.boucle)(1), 0) << fam.nom;
  // One pair of samples brackets all seven families, so growth reported at the end does not tell
  // which loop caused it; run the families singly to find out.
  const ressources::mesure avant = ressources::mesurer();
  for (const auto& fam : familles) {
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_EQ((this->*fam.boucle)(tours), 0) << fam.nom << ": wrong results";
    // The time is only printed, never checked, so a slow machine cannot fail the test.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
    std::printf("%-18s %ld rounds in %lld ms\n", fam.nom, tours, static_cast<long long>(ms));
  }
  const ressources::mesure apres = ressources::mesurer();
  std::printf("private bytes %zu -> %zu, heap bytes %zu -> %zu, handles %ld -> %ld\n", avant.prive, apres.prive,
              avant.tas, apres.tas, avant.poignees, apres.poignees);
  // The allowance absorbs allocator and runtime noise: one byte leaked per round of a single
  // family would already add about 1,000,000 bytes against the 262,144 allowed.
  EXPECT_LT(apres.prive, avant.prive + 256 * 1024) << "private memory grew";
  EXPECT_LT(apres.tas, avant.tas + 4096) << "the process heap grew";
  // Handles get no allowance: a single extra one fails, while ending with fewer is accepted.
  EXPECT_LE(apres.poignees, avant.poignees) << "handles grew";
}

}  // namespace
