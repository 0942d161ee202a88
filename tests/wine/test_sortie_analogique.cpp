// Analog output 0: an integer store and a real store, independent of each
// other; the real keeps every bit, signalling NaNs included, and is never torn.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "fixture.h"
#include "rapide.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using SortieAnalogique = Dll;

// Each case writes and reads analog channel 0 of the loaded DLL, sa and rsa for the integer form,
// sad and rsad for the real one, and checks both the answer of a write and what a later read gives
// back. Where the exact representation matters, reals are compared as 64-bit integers, because a
// NaN never equals itself and -0.0 equals 0.0. The single-threaded cases go through the fixture's
// call operator; the last one fetches the addresses first and lets four threads call the two
// functions directly.
constexpr std::uint64_t bits_moins777 = 0xC088480000000000ull;

TEST_F(SortieAnalogique, BothFormsReadZeroAfterLoading) {
  EXPECT_EQ(dll("rsa", {i(0)}).entier(), 0);
  EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0u) << "positive zero";
}

TEST_F(SortieAnalogique, TheTwoStoresAreIndependent) {
  EXPECT_EQ(dll("sa", {i(0), i(42)}).entier(), 0) << "success is 0, not the value";
  EXPECT_EQ(dll("rsa", {i(0)}).entier(), 42);
  EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0u) << "sa leaves the real form alone";

  EXPECT_EQ(dll("sad", {i(0), d(2.5)}).reel(), 2.5);
  EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5);
  EXPECT_EQ(dll("rsa", {i(0)}).entier(), 42) << "sad leaves the integer form alone";

  // By now both stores hold nonzero values, so this second integer write would show a real that
  // gets cleared or overwritten, which the first check, made while the real was still 0, could
  // miss.
  dll("sa", {i(0), i(-7)});
  EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5);
}

TEST_F(SortieAnalogique, IntegerFormKeepsAnyValue) {
  // The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit an int; the
  // literal would take a wider type and the list would no longer have one element type. 777 is
  // included because it is also the sentinel, yet on channel 0 it is an ordinary value.
  for (std::int32_t valeur : {-2147483647 - 1, 2147483647, -1, 777, 1, 0}) {
    EXPECT_EQ(dll("sa", {i(0), i(valeur)}).entier(), 0) << valeur;
    EXPECT_EQ(dll("rsa", {i(0)}).entier(), valeur);
  }
}

TEST_F(SortieAnalogique, OtherChannelsGiveTheSentinelsAndStoreNothing) {
  dll("sa", {i(0), i(42)});
  dll("sad", {i(0), d(2.5)});
  // The 42 and 2.5 stored above differ from the initial zeros and from the 9 tried here, so the
  // two reads after the loop tell an untouched store from one that was overwritten or reset.
  for (std::int32_t canal : {1, -1, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(dll("sa", {i(canal), i(9)}).entier(), 777) << canal;
    EXPECT_EQ(dll("sad", {i(canal), d(9.0)}).reel_bits, bits_moins777) << canal << ": -777.0, not 777.0";
    // An argument that is itself a signalling NaN must still give exactly the sentinel on a
    // refused channel.
    EXPECT_EQ(dll("sad", {i(canal), d_bits(0x7FF0000000000001ull)}).reel_bits, bits_moins777) << canal;
    EXPECT_EQ(dll("rsa", {i(canal)}).entier(), 777) << canal;
    EXPECT_EQ(dll("rsad", {i(canal)}).reel_bits, bits_moins777) << canal;
    for (const char* nom : {"nsa", "nsad"}) {
      const char* vide = dll(nom, {i(canal)}).texte();
      ASSERT_NE(vide, nullptr) << nom << " " << canal;
      EXPECT_STREQ(vide, "") << nom << " " << canal;
    }
  }
  EXPECT_EQ(dll("rsa", {i(0)}).entier(), 42);
  EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5);
}

TEST_F(SortieAnalogique, BothFormsAreNamedAlike) {
  EXPECT_STREQ(dll("nsa", {i(0)}).texte(), "sortie analogique fictive");
  EXPECT_STREQ(dll("nsad", {i(0)}).texte(), "sortie analogique fictive");
}

// The pattern is held as an integer so that no floating-point load can alter it before it reaches
// the DLL.
struct motif {
  const char* nom;
  std::uint64_t bits;
};

constexpr motif motifs[] = {
    {"negative zero", 0x8000000000000000ull},
    {"+infinity", 0x7FF0000000000000ull},
    {"-infinity", 0xFFF0000000000000ull},
    {"signalling NaN, lowest payload", 0x7FF0000000000001ull},
    {"negative signalling NaN with payload", 0xFFF4000000000123ull},
    {"signalling NaN, widest payload", 0x7FF7FFFFFFFFFFFFull},
    {"default quiet NaN", 0x7FF8000000000000ull},
    {"negative default quiet NaN", 0xFFF8000000000000ull},
    {"quiet NaN with payload", 0x7FFC0000DEADBEEFull},
    {"smallest subnormal", 0x0000000000000001ull},
    {"largest subnormal", 0x000FFFFFFFFFFFFFull},
    {"negative subnormal", 0x8000000000000001ull},
    {"smallest normal", 0x0010000000000000ull},
    {"largest finite", 0x7FEFFFFFFFFFFFFFull},
    {"one third, all 53 bits", 0x3FD5555555555555ull},
    {"-777.0, the sentinel itself", bits_moins777},
};

TEST_F(SortieAnalogique, RealFormKeepsEveryBitUnderAnyHostSettings) {
  for (const reglage& r : reglages_varies()) {
    // Being a named local, this object lives until the end of the iteration, so every pattern
    // below is tried while it is in place.
    avec_reglage reglage(r);  // the bench also fails any call that leaves an exception pending
    for (const motif& m : motifs) {
      // An x87 load of a 64-bit real turns a signalling NaN into a quiet one: 0x7FF0000000000001
      // would come back as 0x7FF8000000000001. Comparing bits catches that both in the answer and
      // in the store.
      EXPECT_EQ(dll("sad", {i(0), d_bits(m.bits)}).reel_bits, m.bits) << m.nom << ", " << r.nom << ": sad's ST(0)";
      EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, m.bits) << m.nom << ", " << r.nom << ": stored";
    }
  }
}

// Writers store patterns whose two halves each name the pattern; readers must
// only ever see a whole pattern, never the high half of one and the low of another.
TEST_F(SortieAnalogique, ConcurrentWritesAndReadsNeverTearTheReal) {
  // Joining the high half of the first pattern to the low half of the second gives
  // 0x7FF0000122222222, which is not in the list, so a mixed read cannot pass for a written value.
  constexpr std::array<std::uint64_t, 8> ecrits = {
      0x7FF0000111111111ull,  // signalling NaN
      0xFFF4000222222222ull,  // negative signalling NaN
      0x7FF8000333333333ull,  // quiet NaN
      0x0000000444444444ull,  // subnormal
      0x4004000555555555ull, 0xC0EF000666666666ull, 0x7FE0000777777777ull,
      0x800F000888888888ull,  // negative subnormal
  };
  const void* sad = dll.adresse("sad");
  const void* rsad = dll.adresse("rsad");
  ASSERT_NE(sad, nullptr);
  ASSERT_NE(rsad, nullptr);
  // The store reads 0 after loading, which is not among the patterns; without this first write a
  // reader that starts before the writers would count a false error.
  dll("sad", {i(0), d_bits(ecrits[0])});

  constexpr int tours = 200000;
  std::atomic<int> rendus_faux{0}, lus_faux{0};
  std::atomic<std::uint64_t> premier_faux{0};
  auto ecrivain = [&](int depart) {
    for (int n = 0; n < tours; ++n) {
      // The starting offsets 0 and 3 keep the writers on different patterns when they advance at
      // the same pace. Each answer is compared with the value this thread passed, so getting the
      // other writer's value counts as an error.
      const std::uint64_t v = ecrits[(depart + n) % ecrits.size()];
      if (sad_brut(sad, v) != v) ++rendus_faux;
    }
  };
  auto lecteur = [&] {
    for (int n = 0; n < tours; ++n) {
      const std::optional<std::uint64_t> lu = rsad_brut(rsad);
      if (!lu || std::find(ecrits.begin(), ecrits.end(), *lu) == ecrits.end()) {
        // The atomic increment yields the previous count, so just one reader sees 0 and records
        // its pattern. A read that gave no value is recorded as 0.
        if (lus_faux++ == 0) premier_faux = lu.value_or(0);
      }
    }
  };
  std::vector<std::thread> fils;
  fils.emplace_back(ecrivain, 0);
  fils.emplace_back(ecrivain, 3);
  fils.emplace_back(lecteur);
  fils.emplace_back(lecteur);
  for (std::thread& f : fils) f.join();
  EXPECT_EQ(rendus_faux.load(), 0) << "sad returned something else than it was given";
  EXPECT_EQ(lus_faux.load(), 0) << "rsad returned a pattern nobody wrote, first " << std::hex << premier_faux.load();
  // Which writer finishes last is not determined, so the final value may be any of the eight
  // patterns.
  const std::uint64_t fin = dll("rsad", {i(0)}).reel_bits;
  EXPECT_NE(std::find(ecrits.begin(), ecrits.end(), fin), ecrits.end()) << std::hex << fin;
}

}  // namespace
