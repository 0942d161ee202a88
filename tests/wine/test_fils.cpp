// Eight threads at once for a bounded time, mixing reads, writes, readbacks,
// text and pointer exports through the shipped DLL. Each thread checks that
// every number text and pointer result it gets holds its own call's answer
// until its own next call of that export, that readbacks only ever show a
// value some thread wrote (never one torn from two), and at the end each
// output slot holds the last value of one of the writers.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "hote.h"
#include "partages.h"

namespace {

using namespace banc;

constexpr int nombre_fils = 8;
constexpr int valeurs_par_fil = 4;
constexpr auto duree = std::chrono::milliseconds(1500);

const partages::positions positions = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0100, 0xFFFF, 27000, 0x2A5};

DWORD champ(int canal) {
  const DWORD champs[7] = {positions.x, positions.y, positions.z, positions.r, positions.u, positions.v, positions.pov};
  return champs[canal];
}

// The real written by thread k as its j-th value: both 32-bit halves carry
// (k, j), so a real torn from two writes is not one of the written reals.
std::uint64_t reel_ecrit(int k, int j) {
  const std::uint64_t marque = static_cast<std::uint64_t>(k << 8 | j);
  return (0x40100000ull | marque) << 32 | 0x5A5A0000ull | marque;
}

std::int32_t entier_ecrit(int k, int j) { return 0x11000000 | k << 16 | j << 8 | 0x33; }

// What a single thread sees, learned before the threads start: the number
// texts and narrowings of every written real and of every channel reading.
struct attendus {
  std::string texte_en_entree[nombre_fils][valeurs_par_fil];  // "%.17g", reads back exactly
  std::string texte_rendu[nombre_fils][valeurs_par_fil];      // the 23-column text sadstr returns
  std::uint64_t ead[9];                                       // channels 7 and 8: the sentinel
  std::uint32_t eas[9];
  std::int32_t ea[9];
  std::string eadstr[9];
  std::set<std::uint64_t> reels_possibles{0};
  std::set<std::uint32_t> simples_possibles{0};
  std::set<std::int32_t> entiers_possibles{0};
};

// One thread's record of the results it must still find intact.
struct garde {
  const void* adresse = nullptr;
  std::string contenu;  // bytes the result held when it came back
};

struct fil {
  int k;
  long appels = 0;
  long fautes = 0;
  std::vector<std::string> erreurs;
  std::map<std::string, garde> gardes;
  std::uint64_t dernier_reel = 0;
  std::int32_t dernier_sa = 0;
  std::int32_t dernier_sb[4] = {};
  bool a_ecrit_reel = false, a_ecrit_sa = false, a_ecrit_sb[4] = {};

  void faute(const std::string& quoi) {
    ++fautes;
    if (erreurs.size() < 8) erreurs.push_back("thread " + std::to_string(k) + ": " + quoi);
  }
  void verifier(bool ok, const std::string& quoi) {
    if (!ok) faute(quoi);
  }
  // Before the next call of nom: the previous result must be as it came back.
  void avant(const std::string& nom) {
    auto it = gardes.find(nom);
    if (it == gardes.end()) return;
    if (std::memcmp(it->second.adresse, it->second.contenu.data(), it->second.contenu.size()) != 0)
      faute(nom + ": its previous result changed before this thread called it again");
  }
  void garder(const std::string& nom, const void* adresse, std::size_t n) {
    if (adresse == nullptr) {
      faute(nom + " returned a null pointer");
      gardes.erase(nom);
      return;
    }
    gardes[nom] = {adresse, std::string(static_cast<const char*>(adresse), n)};
  }
};

class Fils : public ::testing::Test {
 protected:
  void SetUp() override { partages::installer(dll.module(), positions); }

  void apprendre() {
    for (int c = 0; c < 9; ++c) {
      a.ea[c] = c < 7 ? static_cast<std::int32_t>(champ(c) >> 8) : 777;
      a.ead[c] = bits_de(c < 7 ? champ(c) / 256.0 : 777.0);
      a.eas[c] = bits_de(static_cast<float>(c < 7 ? champ(c) / 256.0 : 777.0));
      a.eadstr[c] = dll("ceadstr", {t(std::to_string(c).c_str())}).texte();
    }
    for (int k = 0; k < nombre_fils; ++k) {
      for (int j = 0; j < valeurs_par_fil; ++j) {
        const std::uint64_t r = reel_ecrit(k, j);
        char texte[40];
        std::snprintf(texte, sizeof texte, "%.17g", double_de(r));
        a.texte_en_entree[k][j] = texte;
        a.texte_rendu[k][j] = dll("csadstr", {t("0"), t(texte)}).texte();
        ASSERT_EQ(dll("rsad", {i(0)}).reel_bits, r) << texte << " must read back exactly";
        a.simples_possibles.insert(dll("crsas", {i(0)}).simple_bits);
        a.reels_possibles.insert(r);
        a.entiers_possibles.insert(entier_ecrit(k, j));
      }
    }
    dll("sad", {i(0), d(0.0)});
  }

  // The calls a thread cycles through; each checks its own result.
  std::vector<std::function<void(fil&, int)>> operations() {
    using std::to_string;
    return {
        [&](fil& f, int n) {
          const int c = (f.k + n) % 9;
          f.verifier(dll("ea", {i(c)}).entier() == a.ea[c], "ea(" + to_string(c) + ")");
        },
        [&](fil& f, int n) {
          const int c = (f.k + n) % 9;
          f.verifier(dll("stdead", {i(c)}).reel_bits == a.ead[c], "stdead(" + to_string(c) + ")");
        },
        [&](fil& f, int n) {
          const int b = (f.k + n) % 11;
          const std::int32_t attendu = b < 10 ? static_cast<std::int32_t>((positions.boutons >> b) & 1) : 0;
          f.verifier(dll("ceb", {i(b)}).entier() == attendu, "ceb(" + to_string(b) + ")");
        },
        [&](fil& f, int n) {
          const std::uint64_t r = reel_ecrit(f.k, n % valeurs_par_fil);
          f.verifier(dll("sad", {i(0), d_bits(r)}).reel_bits == r, "sad returns its value");
          f.dernier_reel = r;
          f.a_ecrit_reel = true;
        },
        [&](fil& f, int) {
          const std::uint64_t r = dll("rsad", {i(0)}).reel_bits;
          f.verifier(a.reels_possibles.count(r) == 1, "rsad gave a real nobody wrote: " + to_string(r));
        },
        [&](fil& f, int n) {
          const int j = n % valeurs_par_fil;
          f.avant("stdsadstr");
          const char* texte = dll("stdsadstr", {t("0"), t(a.texte_en_entree[f.k][j].c_str())}).texte();
          f.verifier(texte != nullptr && texte == a.texte_rendu[f.k][j], "stdsadstr returns its value's text");
          f.garder("stdsadstr", texte, 24);
          f.dernier_reel = reel_ecrit(f.k, j);
          f.a_ecrit_reel = true;
        },
        [&](fil& f, int n) {
          const std::uint64_t r = reel_ecrit(f.k, (n + 1) % valeurs_par_fil);
          f.avant("psad");
          const valeur v = dll("psad", {i(0), p(&r)});
          f.garder("psad", v.adresse(), 8);
          f.verifier(v.adresse() != nullptr && v.pointe_bits() == r, "psad points at its value");
          f.dernier_reel = r;
          f.a_ecrit_reel = true;
        },
        [&](fil& f, int n) {
          const int c = (f.k + n) % 9;
          f.avant("pead");
          const valeur v = dll("pead", {i(c)});
          f.garder("pead", v.adresse(), 8);
          f.verifier(v.adresse() != nullptr && v.pointe_bits() == a.ead[c], "pead(" + to_string(c) + ")");
        },
        [&](fil& f, int n) {
          const int c = (f.k + 2 * n) % 9;
          f.avant("pstdead");
          const valeur v = dll("pstdead", {i(c)});
          f.garder("pstdead", v.adresse(), 8);
          f.verifier(v.adresse() != nullptr && v.pointe_bits() == a.ead[c], "pstdead(" + to_string(c) + ")");
        },
        [&](fil& f, int n) {
          const int c = (f.k + 3 * n) % 9;
          for (const char* nom : {"pstdeas", "pceas"}) {
            f.avant(nom);
            const valeur v = dll(nom, {i(c)});
            f.garder(nom, v.adresse(), 4);
            f.verifier(v.adresse() != nullptr && v.pointe_simple_bits() == a.eas[c],
                       std::string(nom) + "(" + to_string(c) + ")");
          }
        },
        [&](fil& f, int n) {
          const int c = (f.k + n) % 9;
          f.avant("ceadstr");
          const char* texte = dll("ceadstr", {t(to_string(c).c_str())}).texte();
          f.verifier(texte != nullptr && texte == a.eadstr[c], "ceadstr(" + to_string(c) + ")");
          f.garder("ceadstr", texte, 24);
        },
        [&](fil& f, int n) {
          const int b = (f.k + n) % 11;
          f.avant("stdebstr");
          const char* texte = dll("stdebstr", {t(to_string(b).c_str())}).texte();
          const bool presse = b < 10 && ((positions.boutons >> b) & 1);
          f.verifier(texte != nullptr &&
                         std::strcmp(texte, presse ? " 1.00000000000000E+0000" : " 0.00000000000000E+0000") == 0,
                     "stdebstr(" + to_string(b) + ")");
          f.garder("stdebstr", texte, 24);
        },
        [&](fil& f, int n) {
          // Slots 4 to 7 only store; slots 0 to 3 drive the keyboard and the tray.
          const int slot = n % 4;
          const std::int32_t v = entier_ecrit(f.k, n % valeurs_par_fil);
          f.verifier(dll("sb", {i(4 + slot), i(v)}).entier() == 777, "sb on a slot without a device");
          f.dernier_sb[slot] = v;
          f.a_ecrit_sb[slot] = true;
          const std::int32_t lu = dll("stdrsb", {i(4 + (n + 1) % 4)}).entier();
          f.verifier(a.entiers_possibles.count(lu) == 1, "rsb gave a value nobody wrote");
        },
        [&](fil& f, int n) {
          const std::int32_t v = entier_ecrit(f.k, n % valeurs_par_fil);
          f.verifier(dll("csa", {i(0), i(v)}).entier() == 0, "csa stores");
          f.dernier_sa = v;
          f.a_ecrit_sa = true;
          f.verifier(a.entiers_possibles.count(dll("crsa", {i(0)}).entier()) == 1, "crsa gave a value nobody wrote");
        },
        [&](fil& f, int) {
          f.verifier(a.simples_possibles.count(dll("stdrsas", {i(0)}).simple_bits) == 1,
                     "stdrsas gave a narrowing of no written real");
        },
        [&](fil& f, int n) {
          // The devices: a lock key and the tray, through the text and native families.
          f.avant("csbstr");
          const char* texte = dll("csbstr", {t("2"), t(n % 2 ? "1" : "0")}).texte();
          f.verifier(texte != nullptr && std::strcmp(texte, " 0.00000000000000E+0000") == 0, "csbstr(2)");
          f.garder("csbstr", texte, 24);
          f.verifier(dll("stdsb", {i(3), i(n % 2)}).entier() == 0, "stdsb(3)");
        },
        [&](fil& f, int n) {
          static constexpr const char* noms[8] = {"joystick X", "joystick Y", "joystick Z",   "joystick R",
                                                  "joystick U", "joystick V", "joystick POV", ""};
          const int c = (f.k + n) % 8;
          const char* nom = dll("stdnea", {i(c)}).texte();
          f.verifier(nom != nullptr && std::strcmp(nom, noms[c]) == 0, "stdnea(" + to_string(c) + ")");
          f.verifier(std::strcmp(dll("cnebstr", {t("9")}).texte(), "bouton 9") == 0, "cnebstr(9)");
        },
    };
  }

  banc::bibliotheque dll;
  attendus a;
};

TEST_F(Fils, EightThreadsGetTheirOwnResultsAndNoTornValues) {
  apprendre();
  if (HasFatalFailure()) return;
  const auto ops = operations();
  std::vector<fil> etats(nombre_fils);
  std::vector<const void*> pointeurs(nombre_fils);
  std::atomic<int> prets{0};
  std::atomic<bool> depart{false};
  std::vector<std::thread> fils;
  for (int k = 0; k < nombre_fils; ++k) {
    fils.emplace_back([&, k] {
      fil& f = etats[k];
      f.k = k;
      prets.fetch_add(1);
      while (!depart.load()) std::this_thread::yield();
      const auto fin = std::chrono::steady_clock::now() + duree;
      for (int n = 0; std::chrono::steady_clock::now() < fin; ++n) {
        for (std::size_t o = 0; o < ops.size(); ++o) ops[(o + k) % ops.size()](f, n);
        f.appels += static_cast<long>(ops.size());
      }
      for (auto& [nom, g] : f.gardes) f.avant(nom);  // still intact at the very end
      pointeurs[k] = f.gardes.count("pead") ? f.gardes["pead"].adresse : nullptr;
    });
  }
  while (prets.load() < nombre_fils) std::this_thread::yield();
  depart = true;
  for (auto& f : fils) f.join();

  long appels = 0;
  std::set<std::uint64_t> derniers_reels;
  std::set<std::int32_t> derniers_sa, derniers_sb[4];
  for (const fil& f : etats) {
    appels += f.appels;
    EXPECT_EQ(f.fautes, 0) << "thread " << f.k << " saw " << f.fautes << " wrong results";
    for (const std::string& e : f.erreurs) ADD_FAILURE() << e;
    EXPECT_GT(f.appels, 1000) << "thread " << f.k << " hardly ran";
    if (f.a_ecrit_reel) derniers_reels.insert(f.dernier_reel);
    if (f.a_ecrit_sa) derniers_sa.insert(f.dernier_sa);
    for (int s = 0; s < 4; ++s)
      if (f.a_ecrit_sb[s]) derniers_sb[s].insert(f.dernier_sb[s]);
  }
  std::printf("%d threads, %ld calls in %lld ms\n", nombre_fils, appels, static_cast<long long>(duree.count()));

  // Each slot ends with the last value of one of its writers.
  EXPECT_EQ(derniers_reels.count(dll("rsad", {i(0)}).reel_bits), 1u) << "valsad";
  EXPECT_EQ(derniers_sa.count(dll("rsa", {i(0)}).entier()), 1u) << "valsa";
  for (int s = 0; s < 4; ++s) EXPECT_EQ(derniers_sb[s].count(dll("rsb", {i(4 + s)}).entier()), 1u) << "valsb " << 4 + s;

  // Every thread had a result storage of its own.
  std::vector<const void*> tries = pointeurs;
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end()) << "two threads shared pead's storage";

  // The devices were driven from every thread without losing a command.
  const partages::compteurs c = partages::lire();
  EXPECT_GT(c.commandes_cd, 0);
  EXPECT_EQ(c.frappes % 2, 0) << "every lock-key press was followed by its release";
}

}  // namespace
