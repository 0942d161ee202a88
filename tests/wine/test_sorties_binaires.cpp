// Binary outputs: channels 0 to 2 drive the lock keys, 3 the disc tray; slots 0
// to 7 keep the value exactly as written, stored once the driver has returned;
// slot 8 always reads 0; everything else answers 777.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "directs.h"
#include "fixture.h"

namespace {

using namespace banc;

using SortiesBinaires = Dll;

TEST_F(SortiesBinaires, EverySlotReadsZeroAfterLoading) {
  for (int canal = 0; canal <= 8; ++canal) EXPECT_EQ(dll("rsb", {i(canal)}).entier(), 0) << canal;
  for (std::int32_t canal : {9, -1, 2147483647}) EXPECT_EQ(dll("rsb", {i(canal)}).entier(), 777) << canal;
}

// Each channel written once with a value unlike any wanted state: what sb
// answers, what rsb reads back, and which device, if any, was touched.
TEST_F(SortiesBinaires, TheWholeChannelTable) {
  enum appareil { aucun, clavier, tray };
  struct cas {
    std::int32_t canal;
    std::int32_t resultat;
    bool stocke;
    std::int32_t relu_sinon;  // rsb when nothing is stored
    appareil touche;
  } const table[] = {
      {0, 0, true, 0, clavier},
      {1, 0, true, 0, clavier},
      {2, 0, true, 0, clavier},
      {3, 0, true, 0, tray},
      {4, 777, true, 0, aucun},
      {5, 777, true, 0, aucun},
      {6, 777, true, 0, aucun},
      {7, 777, true, 0, aucun},
      {8, 777, false, 0, aucun},
      {9, 777, false, 777, aucun},
      {10, 777, false, 777, aucun},
      {-1, 777, false, 777, aucun},
      {-2147483647 - 1, 777, false, 777, aucun},
      {2147483647, 777, false, 777, aucun},
  };
  for (const cas& c : table) {
    virtuel::clavier.journal.clear();
    virtuel::mci.journal.clear();
    const std::int32_t valeur = 0x5A5A0000 + c.canal;
    EXPECT_EQ(dll("sb", {i(c.canal), i(valeur)}).entier(), c.resultat) << "channel " << c.canal;
    EXPECT_EQ(dll("rsb", {i(c.canal)}).entier(), c.stocke ? valeur : c.relu_sinon) << "channel " << c.canal;
    EXPECT_EQ(!virtuel::clavier.journal.empty(), c.touche == clavier) << "channel " << c.canal << ": keyboard";
    EXPECT_EQ(virtuel::mci.journal.size(), c.touche == tray ? 1u : 0u) << "channel " << c.canal << ": tray";
  }
}

TEST_F(SortiesBinaires, TheSlotKeepsTheValueNotTheWantedState) {
  for (std::int32_t canal : {0, 3, 5}) {
    for (std::int32_t valeur : {1, 2, 255, 257, -1, 0, -2147483647 - 1, 2147483647, 777}) {
      EXPECT_EQ(dll("sb", {i(canal), i(valeur)}).entier(), canal <= 3 ? 0 : 777) << canal << " <- " << valeur;
      EXPECT_EQ(dll("rsb", {i(canal)}).entier(), valeur) << canal << " <- " << valeur;
    }
  }
}

// A write outside slots 0 to 7 must not land in a neighbour: not in another
// slot, not in slot 8, not in the analog output stored beside the slots.
TEST_F(SortiesBinaires, WritesOutsideSlotsZeroToSevenStoreNothingAnywhere) {
  for (int canal = 0; canal <= 7; ++canal) dll("sb", {i(canal), i(100 + canal)});
  dll("sa", {i(0), i(4242)});
  dll("sad", {i(0), d(2.5)});
  for (std::int32_t canal : {8, 9, 10, 11, -1, -2, -9, -2147483647 - 1, 2147483647})
    EXPECT_EQ(dll("sb", {i(canal), i(-5)}).entier(), 777) << canal;
  for (int canal = 0; canal <= 7; ++canal) EXPECT_EQ(dll("rsb", {i(canal)}).entier(), 100 + canal) << canal;
  EXPECT_EQ(dll("rsb", {i(8)}).entier(), 0);
  EXPECT_EQ(dll("rsa", {i(0)}).entier(), 4242);
  EXPECT_EQ(dll("rsad", {i(0)}).reel(), 2.5);
}

// While the driver works, another reader still sees the previous value: the
// hooks read the slot through the DLL from inside the device call.
TEST_F(SortiesBinaires, TheValueIsStoredOnlyAfterTheDriverReturns) {
  for (std::int32_t canal : {0, 1, 2, 3}) {
    dll("sb", {i(canal), i(7)});
    std::vector<std::int32_t> vus;
    auto lire = [&] { vus.push_back(dll("rsb", {i(canal)}).entier()); };
    virtuel::clavier.pendant = lire;
    virtuel::mci.pendant = lire;
    EXPECT_EQ(dll("sb", {i(canal), i(1)}).entier(), 0) << canal;
    virtuel::clavier.pendant = nullptr;
    virtuel::mci.pendant = nullptr;
    ASSERT_FALSE(vus.empty()) << canal << ": the driver made no device call";
    for (std::int32_t vu : vus) EXPECT_EQ(vu, 7) << canal << ": read during the device call";
    EXPECT_EQ(dll("rsb", {i(canal)}).entier(), 1) << canal;
  }
}

TEST_F(SortiesBinaires, NamesAreWindows1252Bytes) {
  struct nom {
    std::int32_t canal;
    const char* octets;
    std::size_t longueur;
  } const noms[] = {
      {0, "Verr. Majusc.", 13},
      {1, "Verr. Num.", 10},
      {2,
       "Arr\xEAt D\xE9"
       "fil",
       11},  // ê is 0xEA, é is 0xE9
      {3, "CD ouvert", 9},
  };
  for (const nom& n : noms) {
    const char* texte = dll("nsb", {i(n.canal)}).texte();
    ASSERT_NE(texte, nullptr) << n.canal;
    EXPECT_EQ(std::strlen(texte), n.longueur) << n.canal;
    EXPECT_EQ(std::memcmp(texte, n.octets, n.longueur + 1), 0) << n.canal << ": " << texte;
  }
  for (std::int32_t canal : {4, 5, 7, 8, 9, -1, 2147483647}) {
    const char* vide = dll("nsb", {i(canal)}).texte();
    ASSERT_NE(vide, nullptr) << canal;
    EXPECT_STREQ(vide, "") << canal << ": slots 4 to 7 are writable yet unnamed";
  }
  EXPECT_TRUE(virtuel::clavier.journal.empty() && virtuel::mci.journal.empty()) << "naming touches no device";
}

// Writers on slots 4 to 7 (no device) against readers: every read is a value
// that was written to that very slot.
TEST_F(SortiesBinaires, ConcurrentWritesAndReadsStayWhole) {
  using sb_t = directs::registre<std::int32_t, std::int32_t, std::int32_t>;
  using rsb_t = directs::registre<std::int32_t, std::int32_t>;
  const auto sb = reinterpret_cast<sb_t>(dll.adresse("sb"));
  const auto rsb = reinterpret_cast<rsb_t>(dll.adresse("rsb"));
  ASSERT_NE(sb, nullptr);
  ASSERT_NE(rsb, nullptr);
  // Slot s holds s in its top byte and a counter mixed into both halves.
  auto valeur = [](int slot, int n) {
    const std::uint32_t k = static_cast<std::uint32_t>(n) & 0xFFF;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slot) << 28 | k << 16 | k);
  };
  auto valide = [](int slot, std::int32_t v) {
    const std::uint32_t u = static_cast<std::uint32_t>(v);
    return (u >> 28) == static_cast<std::uint32_t>(slot) && ((u >> 16) & 0xFFF) == (u & 0xFFF) && (u & 0x0000F000) == 0;
  };
  for (int slot = 4; slot <= 7; ++slot) sb(slot, valeur(slot, 0));

  constexpr int tours = 200000;
  std::atomic<int> faux{0};
  auto ecrivain = [&](int decalage) {
    for (int n = 0; n < tours; ++n) {
      const int slot = 4 + (n + decalage) % 4;
      if (sb(slot, valeur(slot, n)) != 777) ++faux;
    }
  };
  auto lecteur = [&] {
    for (int n = 0; n < tours; ++n) {
      const int slot = 4 + n % 4;
      if (!valide(slot, rsb(slot))) ++faux;
    }
  };
  std::vector<std::thread> fils;
  fils.emplace_back(ecrivain, 0);
  fils.emplace_back(ecrivain, 1);
  fils.emplace_back(lecteur);
  fils.emplace_back(lecteur);
  for (std::thread& f : fils) f.join();
  EXPECT_EQ(faux.load(), 0);
  for (int slot = 4; slot <= 7; ++slot) EXPECT_TRUE(valide(slot, dll("rsb", {i(slot)}).entier())) << slot;
}

}  // namespace
