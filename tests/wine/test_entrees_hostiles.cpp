// Hostile input through every export that takes a text or an address: null,
// empty, megabytes long, no valid prefix, every byte value, each text placed so
// that its NUL is the last readable byte before a page the process may not
// read. Every call must return the one result its text stands for, and nothing
// may touch the guarded page.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "page_gardee.h"

namespace {

using namespace banc;

using EntreesHostiles = Dll;

struct cas {
  std::string nom;
  std::string texte;
  std::string equivalent;  // a plain text of the real the hostile one must give
};

// Texts that break the syntax at some point: each reads as 0.
std::vector<cas> sans_prefixe_valide() {
  const char* textes[] = {"abc",
                          "x1",
                          "\t1",
                          "\n",
                          "\r1",
                          "+e5",
                          "-.",
                          "..5",
                          "e",
                          "E1",
                          "+-1",
                          "1e-",
                          "1.5e+-2",
                          "0x1p3",
                          "1,5",
                          "inf",
                          "-Infinity",
                          "NaN",
                          "1\x7f",
                          "\xa0"
                          "1",
                          "1 ",
                          "1e5 ",
                          "   ",
                          "\xb2",
                          "\xbd",
                          "1\xe9"
                          "2"};
  std::vector<cas> r;
  for (const char* texte : textes) r.push_back({"malformed", texte, "0"});
  return r;
}

// Megabytes of text, valid and not: read to the end, in bounded time, never past it.
std::vector<cas> megaoctets() {
  const std::size_t n = 2u << 20;
  const std::string uns(n, '1'), zeros(n, '0'), neufs(n, '9'), blancs(n, ' ');
  return {
      {"ones: far beyond the range", uns, "1e400"},
      {"a one far behind the point: below the range", "0." + zeros + "1", "0"},
      {"blanks before a number", blancs + "3", "3"},
      {"leading zeros", zeros + "2.5", "2.5"},
      {"a huge mantissa scaled back", "1" + zeros + "e-" + std::to_string(n), "1"},
      {"nines just below ten", neufs + "e-" + std::to_string(n - 1), "10"},
      {"a long exponent", "1e" + zeros + "5", "1e5"},
      {"negative zero, long", "-" + zeros, "-0"},
      {"long and then malformed", uns + "x", "0"},
      {"blanks only", blancs, "0"},
  };
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Every byte 1..255 alone and in three places around a number. The rule, from
// the accepted syntax: digits extend the number, "." and "e" take their places,
// blanks and signs only in front; anything else makes the text malformed.
std::vector<cas> chaque_octet() {
  std::vector<cas> r;
  for (int b = 1; b <= 255; ++b) {
    const char c = static_cast<char>(b);
    const std::string s(1, c);
    const std::string nom = "byte " + std::to_string(b);
    r.push_back({nom + " alone", s, chiffre(c) ? s : "0"});
    r.push_back({nom + " inside 1_5", "1" + s + "5",
                 chiffre(c)               ? "1" + s + "5"
                 : c == '.'               ? "1.5"
                 : (c == 'e' || c == 'E') ? "1e5"
                                          : "0"});
    r.push_back({nom + " before 25", s + "25",
                 chiffre(c)             ? s + "25"
                 : c == ' ' || c == '+' ? "25"
                 : c == '-'             ? "-25"
                 : c == '.'             ? "0.25"
                                        : "0"});
    r.push_back({nom + " after 25", "25" + s, chiffre(c) ? "25" + s : c == '.' ? "25" : "0"});
  }
  return r;
}

std::vector<const entree*> exports_textes() {
  std::vector<const entree*> r;
  for (const entree& e : exports())
    if (std::strchr(e.arguments, 't') != nullptr) r.push_back(&e);
  return r;
}

// The export called with texte in argument place `place` and "0" elsewhere.
valeur appeler(const bibliotheque& dll, const entree& e, int place, const char* texte) {
  if (std::strlen(e.arguments) == 1) return dll(e.nom, {t(texte)});
  return place == 0 ? dll(e.nom, {t(texte), t("0")}) : dll(e.nom, {t("0"), t(texte)});
}

std::string contenu(const valeur& v) { return v.texte() != nullptr ? v.texte() : "(null pointer)"; }

std::string lisible(const std::string& texte) {
  if (texte.size() > 40) return texte.substr(0, 12) + "... (" + std::to_string(texte.size()) + " bytes)";
  std::string r;
  for (unsigned char c : texte) {
    if (c >= 32 && c < 127) {
      r += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    }
  }
  return r;
}

// Each case through every text export in every text place, against the same
// export given the plain equivalent; the analog output write must also store
// exactly the real of the equivalent.
void verifier(const bibliotheque& dll, page_gardee& garde, const std::vector<cas>& table) {
  for (const entree* e : exports_textes()) {
    const int places = static_cast<int>(std::strlen(e->arguments));
    const bool ecriture_analogique = std::strstr(e->nom, "sadstr") != nullptr;
    for (int place = 0; place < places; ++place) {
      for (const cas& c : table) {
        const std::string attendu = contenu(appeler(dll, *e, place, c.equivalent.c_str()));
        const char* hostile = garde.texte(c.texte);
        const std::string resultat = contenu(appeler(dll, *e, place, hostile));
        const std::string ou = std::string(e->nom) + " argument " + std::to_string(place + 1) + ", " + c.nom + " \"" +
                               lisible(c.texte) + "\"";
        EXPECT_FALSE(garde.lue()) << ou << ": read past the NUL at " << garde.adresse_lue();
        EXPECT_EQ(resultat, attendu) << ou << " should read as \"" << c.equivalent << "\"";
        if (ecriture_analogique && place == 1) {
          const double reel = std::strtod(c.equivalent.c_str(), nullptr);
          EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, bits_de(reel)) << ou << ": stored real";
        }
      }
    }
  }
}

// The guard itself: a read one byte beyond the NUL is seen, and the next text is guarded again.
TEST(PageGardee, SeesAReadOneBytePastTheEnd) {
  page_gardee garde(1);
  const char* texte = garde.texte("12");
  EXPECT_FALSE(garde.lue());
  EXPECT_EQ(*static_cast<const volatile char*>(texte + 3), 0);
  EXPECT_TRUE(garde.lue());
  EXPECT_EQ(garde.adresse_lue(), texte + 3);
  garde.texte("3");
  EXPECT_FALSE(garde.lue());
}

TEST_F(EntreesHostiles, NullAndEmptyTextsReadAsZeroEverywhere) {
  page_gardee garde(1);
  for (const entree* e : exports_textes()) {
    for (int place = 0; place < static_cast<int>(std::strlen(e->arguments)); ++place) {
      const std::string attendu = contenu(appeler(dll, *e, place, "0"));
      EXPECT_EQ(contenu(appeler(dll, *e, place, nullptr)), attendu) << e->nom << " null, place " << place;
      EXPECT_EQ(contenu(appeler(dll, *e, place, garde.texte(""))), attendu) << e->nom << " empty, place " << place;
      EXPECT_FALSE(garde.lue()) << e->nom << ": an empty text read past its NUL";
    }
  }
}

TEST_F(EntreesHostiles, TextsWithoutAValidPrefixGiveZero) {
  page_gardee garde(1);
  verifier(dll, garde, sans_prefixe_valide());
}

TEST_F(EntreesHostiles, EveryByteValueAloneAndInsideANumber) {
  page_gardee garde(1);
  verifier(dll, garde, chaque_octet());
}

TEST_F(EntreesHostiles, TextsOfMegabytesAreReadToTheirEndAndNoFurther) {
  const std::vector<cas> table = megaoctets();
  std::size_t plus_long = 0;
  for (const cas& c : table) plus_long = std::max(plus_long, c.texte.size() + 1);
  page_gardee garde(plus_long);
  verifier(dll, garde, table);
}

TEST_F(EntreesHostiles, PsadWithANullAddressStoresNothing) {
  for (int canal : {0, 1, -1}) {
    dll("sad", {i(0), d(3.0)});
    const valeur v = dll("psad", {i(canal), p(nullptr)});
    ASSERT_NE(v.adresse(), nullptr) << canal;
    EXPECT_EQ(v.pointe_bits(), bits_de(-777.0)) << canal;
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, bits_de(3.0)) << canal << ": nothing stored";
  }
}

TEST_F(EntreesHostiles, PsadReadsEightBytesEndingAtAPageItMayNotCross) {
  page_gardee garde(8);
  struct {
    const char* nom;
    int canal;
    std::uint64_t valeur, stocke, rendu;
  } const table[] = {
      {"a plain real", 0, bits_de(2.5), bits_de(2.5), bits_de(2.5)},
      {"a signalling NaN, kept bit for bit", 0, 0x7FF0000000000001ull, 0x7FF0000000000001ull, 0x7FF0000000000001ull},
      {"negative zero", 0, 0x8000000000000000ull, 0x8000000000000000ull, 0x8000000000000000ull},
      {"another channel stores nothing", 1, bits_de(4.5), bits_de(3.0), bits_de(-777.0)},
  };
  for (const auto& c : table) {
    dll("sad", {i(0), d(3.0)});
    const void* adresse = garde.octets(&c.valeur, sizeof c.valeur);
    const valeur v = dll("psad", {i(c.canal), p(adresse)});
    EXPECT_FALSE(garde.lue()) << c.nom << ": psad read past its 8 bytes";
    ASSERT_NE(v.adresse(), nullptr) << c.nom;
    EXPECT_NE(v.adresse(), adresse) << c.nom << ": the result lives in the library's storage";
    EXPECT_EQ(v.pointe_bits(), c.rendu) << c.nom;
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, c.stocke) << c.nom;
    std::uint64_t apres;
    std::memcpy(&apres, adresse, sizeof apres);
    EXPECT_EQ(apres, c.valeur) << c.nom << ": psad wrote its input";
  }
}

}  // namespace
