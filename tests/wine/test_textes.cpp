// The text family: texts read exactly, results as 23-column number texts, names
// as the very pointers of the real-argument family.
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

using Textes = Dll;

// Calls the exports that take and return texts, once with the std prefix and once with the c
// prefix in most cases, and compares their answers with literal texts or with the exports taking
// integers and reals. A value written as text to analog channel 0 is checked twice: through the
// 23-column text that comes back, and through the bits rsad then reads. The virtual joystick and
// disc tray stand behind the channel reads and writes. Number texts live in storage that the next
// call of the same export on the same thread may overwrite, while name texts are compared by
// address.
constexpr const char* prefixes[] = {"std", "c"};

// Callers take c_str() of the returned temporary inside the call expression, which is valid
// because the temporary lives until the end of that full expression.
std::string nom(const char* prefixe, const char* racine) { return std::string(prefixe) + racine; }

// attendu has 23 characters: a blank or minus sign, one digit, the point, 14 digits, E, the
// exponent's sign and four exponent digits. Infinities are padded with blanks on the left to the
// same width.
struct exemple {
  const char* cas;
  const char* texte;  // an exact decimal of the real
  const char* attendu;
};

// Every value goes in as a text through the analog output write, which returns
// it: the text that comes back is the formatting of the exact parsed real.
constexpr exemple exemples[] = {
    {"zero", "0", " 0.00000000000000E+0000"},
    {"negative zero", "-0", "-0.00000000000000E+0000"},
    {"one", "1", " 1.00000000000000E+0000"},
    {"minus one", "-1", "-1.00000000000000E+0000"},
    {"sentinel", "777", " 7.77000000000000E+0002"},
    {"negative sentinel", "-777", "-7.77000000000000E+0002"},
    {"axis step", "255.99609375", " 2.55996093750000E+0002"},
    {"half", "0.5", " 5.00000000000000E-0001"},
    {"nearest to a tenth", "0.1", " 1.00000000000000E-0001"},
    {"nearest to two thirds", "0.66666666666666662965923251249478198587894439697265625", " 6.66666666666667E-0001"},
    {"largest below ten carries", "9.9999999999999982236431605997495353221893310546875", " 1.00000000000000E+0001"},
    {"exact tie rounds half up", "2000000000000005", " 2.00000000000001E+0015"},
    {"large", "1e300", " 1.00000000000000E+0300"},
    {"smallest subnormal", "4.9406564584124654E-324", " 4.94065645841247E-0324"},
    {"beyond the range", "1e400", "                   +Inf"},
    {"beyond the range, negative", "-1e400", "                   -Inf"},
    {"too small", "1e-400", " 0.00000000000000E+0000"},
    {"too small, negative", "-1e-400", "-0.00000000000000E+0000"},
    {"exponent sign and case", "1e2", " 1.00000000000000E+0002"},
    {"blanks, sign, fraction, exponent", "  -12.5E-1", "-1.25000000000000E+0000"},
    {"nothing before the point", ".5", " 5.00000000000000E-0001"},
    {"nothing after the point", "5.", " 5.00000000000000E+0000"},
};

TEST_F(Textes, WorkedExamplesInBothConventions) {
  for (const char* p : prefixes) {
    for (const exemple& e : exemples) {
      const char* texte = dll(nom(p, "sadstr").c_str(), {t("0"), t(e.texte)}).texte();
      ASSERT_NE(texte, nullptr);
      // Fifteen significant digits are kept, and two rows test their rounding. 2000000000000005
      // has sixteen digits and lies exactly halfway, so its fifteenth digit goes from 0 up to 1,
      // where half-to-even would leave 0. The value just below ten carries through all its nines
      // and raises the exponent to 1.
      EXPECT_STREQ(texte, e.attendu) << p << ": " << e.cas;
      EXPECT_EQ(std::strlen(texte), 23u);
    }
  }
}

TEST_F(Textes, TheStoredRealIsTheCorrectlyRoundedValueOfTheText) {
  // So many zeros put the deciding digit beyond what a reader with a limited digit buffer would
  // keep. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one; a 1
  // after 2000 fractional zeros lifts it above the tie and the result is one bit higher. In the
  // leading-zeros row the 1 is the 2001st decimal, which e2001 brings back to exactly 1.
  const std::string chiffres_nuls(2000, '0');
  struct cas {
    const char* nom;
    std::string texte;
    std::uint64_t bits;
  } const table[] = {
      {"negative zero is kept", "-0", 0x8000000000000000ull},
      {"halfway above 2^53 goes to even", "9007199254740993", 0x4340000000000000ull},
      {"a digit far right breaks the tie", "9007199254740993." + chiffres_nuls + "1", 0x4340000000000001ull},
      {"many leading zeros", "0." + chiffres_nuls + "1e2001", 0x3FF0000000000000ull},
      {"huge exponent digits", "1e000000000000000000000000001", 0x4024000000000000ull},
      {"overflow to infinity", "1e99999999999999999999", 0x7FF0000000000000ull},
  };
  for (const cas& c : table) {
    dll("stdsadstr", {t("0"), t(c.texte.c_str())});
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, c.bits) << c.nom;
  }
}

TEST_F(Textes, MalformedNullAndEmptyTextsReadAsZero) {
  // Blanks are accepted in front of a number but not behind it, and a tab does not count as a
  // blank. A valid beginning does not rescue a text: "1e" and "1.2.3" read as zero, not as 1 or
  // 1.2.
  const char* mauvais[] = {"",    " ",  "+",   "-",   ".",     "1 ",  "1,5", "abc", "0x10", "inf",
                           "nan", "1e", "1e+", "\t1", "1.2.3", "--1", "+-1", "e5",  "1 2"};
  for (const char* p : prefixes) {
    for (const char* texte : mauvais) {
      // Storing 3.0 first proves that the malformed text really writes zero; otherwise the zero
      // left by the preceding round would hide a write that never happened.
      dll("sad", {i(0), d(3.0)});
      EXPECT_STREQ(dll(nom(p, "sadstr").c_str(), {t("0"), t(texte)}).texte(), " 0.00000000000000E+0000")
          << p << " \"" << texte << "\"";
      // Comparing bits demands positive zero, even for texts such as "-" that begin with a minus
      // sign.
      EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0u) << "\"" << texte << "\" stores +0";
    }
    dll("sad", {i(0), d(3.0)});
    EXPECT_STREQ(dll(nom(p, "sadstr").c_str(), {t("0"), t(nullptr)}).texte(), " 0.00000000000000E+0000");
    // A null or empty channel text is channel 0.
    EXPECT_STREQ(dll(nom(p, "neadstr").c_str(), {t(nullptr)}).texte(), "joystick X");
    EXPECT_STREQ(dll(nom(p, "neadstr").c_str(), {t("")}).texte(), "joystick X");
  }
}

TEST_F(Textes, ChannelTextsSelectTheChannelReelenentierGives) {
  // Channels round to the nearest integer with ties to even: 1.5 and 2.5 both select channel 2,
  // joystick Z, where rounding half up would send 2.5 to channel 3. 7 and -1 lie just outside the
  // named channels and give an empty name.
  struct cas {
    const char* texte;
    const char* nom;
  } const table[] = {
      {"0.4", "joystick X"},
      {"0.6", "joystick Y"},
      {"1.5", "joystick Z"},
      {"2.5", "joystick Z"},
      {"  3", "joystick R"},
      {"6", "joystick POV"},
      {"7", ""},
      {"-1", ""},
  };
  for (const char* p : prefixes)
    for (const cas& c : table)
      EXPECT_STREQ(dll(nom(p, "neadstr").c_str(), {t(c.texte)}).texte(), c.nom) << p << " " << c.texte;
}

// Plain digit texts, the channels hosts pass most, select exactly the channel
// that the general reading and reelenentier give: every one- and two-digit
// text, with and without a leading zero, next to forms that only look alike.
TEST_F(Textes, DigitChannelTextsSelectTheirChannel) {
  using manette = intercept::position_manette;
  // Pointers to members let the loop below set each axis by its channel number.
  DWORD manette::*const champs[7] = {&manette::x, &manette::y, &manette::z,  &manette::r,
                                     &manette::u, &manette::v, &manette::pov};
  // Each channel gets a different raw position, 320 for channel 0, 576 for channel 1 and so on up
  // to 1856 for channel 6, so that reading the wrong axis cannot give the right number by chance.
  for (int canal = 0; canal <= 6; ++canal) virtuel::manette.*champs[canal] = static_cast<DWORD>(256 * (canal + 1) + 64);
  virtuel::manette.boutons = 0x3FF;  // buttons 0 to 9 pressed: channel 10 and above read 0
  std::vector<std::pair<std::string, double>> textes;
  for (int n = 0; n < 100; ++n) {
    textes.emplace_back(std::to_string(n), n);
    // Below 10 the text is added again with a leading zero, from "00" to "09", still meaning the
    // same channel.
    if (n < 10) textes.emplace_back("0" + std::to_string(n), n);
  }
  for (auto [texte, canal] : std::initializer_list<std::pair<const char*, double>>{
           {"100", 100}, {"007", 7}, {"+3", 3}, {" 4", 4}, {"5.", 5}, {"1e0", 1}, {"-0", 0}, {"06.4", 6}})
    textes.emplace_back(texte, canal);
  for (const auto& [texte, canal] : textes) {
    for (const char* p : prefixes) {
      EXPECT_STREQ(dll(nom(p, "eadstr").c_str(), {t(texte.c_str())}).texte(),
                   dll("stdeadstr", {t(std::to_string(static_cast<int>(canal)).c_str())}).texte())
          << p << "eadstr(\"" << texte << "\")";
      // Building a std::string makes this a comparison of characters; two bare char pointers would
      // compare addresses. The answer must be one exactly for the pressed buttons 0 to 9.
      EXPECT_EQ(dll(nom(p, "ebstr").c_str(), {t(texte.c_str())}).texte() == std::string(" 1.00000000000000E+0000"),
                canal <= 9)
          << p << "ebstr(\"" << texte << "\")";
      // Here the addresses are compared on purpose: both families must hand out the same name
      // text.
      EXPECT_EQ(dll(nom(p, "nebstr").c_str(), {t(texte.c_str())}).texte(), dll("nebdouble", {d(canal)}).texte())
          << p << "nebstr(\"" << texte << "\")";
    }
  }
}

TEST_F(Textes, ReadsAndWritesReachTheChannels) {
  // A raw position of 384 reads as 384 / 256 = 1.5.
  virtuel::manette.z = 384;
  // Bit n of the mask is button n, so button 4 reads 1 while channel 10 reads 0.
  virtuel::manette.boutons = 1u << 4;
  for (const char* p : prefixes) {
    EXPECT_STREQ(dll(nom(p, "eadstr").c_str(), {t("2")}).texte(), " 1.50000000000000E+0000") << p;
    EXPECT_STREQ(dll(nom(p, "eadstr").c_str(), {t("7")}).texte(), " 7.77000000000000E+0002") << p;
    EXPECT_STREQ(dll(nom(p, "ebstr").c_str(), {t("4")}).texte(), " 1.00000000000000E+0000") << p;
    EXPECT_STREQ(dll(nom(p, "ebstr").c_str(), {t("10")}).texte(), " 0.00000000000000E+0000") << p;
    EXPECT_STREQ(dll(nom(p, "sadstr").c_str(), {t("1"), t("5")}).texte(), "-7.77000000000000E+0002") << p;
    EXPECT_STREQ(dll(nom(p, "sbstr").c_str(), {t("5"), t("7.5")}).texte(), " 7.77000000000000E+0002") << p;
    // The write to slot 5 answers 777 and still stores its value, so the rounding of 7.5 has to be
    // checked through a separate read.
    EXPECT_EQ(dll("rsb", {i(5)}).entier(), 8) << p << ": 7.5 goes to even";
    EXPECT_STREQ(dll(nom(p, "sbstr").c_str(), {t("3"), t("1")}).texte(), " 0.00000000000000E+0000") << p;
  }
  // One tray command per prefix makes two entries; the other calls in the loop must not add any.
  ASSERT_EQ(virtuel::mci.journal.size(), 2u);
  EXPECT_EQ(virtuel::mci.journal[0].texte, "Set cdaudio door open wait");
}

TEST_F(Textes, NameExportsReturnTheRealArgumentFamilysPointer) {
  struct cas {
    const char* texte_racine;
    const char* double_racine;
    double canal;
  } const table[] = {
      {"neadstr", "neadouble", 3}, {"nsadstr", "nsadouble", 0}, {"nebstr", "nebdouble", 2},
      {"nsbstr", "nsbdouble", 2},  {"nsbstr", "nsbdouble", 4},  {"nebstr", "nebdouble", 10},
  };
  for (const char* p : prefixes) {
    for (const cas& c : table) {
      char texte[32];
      std::snprintf(texte, sizeof texte, "%g", c.canal);
      EXPECT_EQ(dll(nom(p, c.texte_racine).c_str(), {t(texte)}).texte(), dll(c.double_racine, {d(c.canal)}).texte())
          << p << c.texte_racine << " " << texte;
    }
  }
  // Equal pointers alone would not show that the text is right, so two names are also checked
  // literally.
  EXPECT_STREQ(dll("stdnebstr", {t("2")}).texte(), "bouton 2");
  EXPECT_STREQ(dll("cnsadstr", {t("0")}).texte(), "sortie analogique fictive");
}

TEST_F(Textes, TheHostsPrecisionAndRoundingChangeNoText) {
  // The lambda sets nothing itself: it runs under whatever precision and rounding the loops below
  // have put in place, and its argument only labels failures.
  auto verifier = [&](const char* reglage) {
    for (const exemple& e : exemples)
      EXPECT_STREQ(dll("csadstr", {t("0"), t(e.texte)}).texte(), e.attendu) << reglage << " " << e.cas;
    dll("stdsadstr", {t("0"), t("0.1")});
    // The double nearest to 0.1 lies just above it, so rounding toward zero would end in 99
    // instead of 9A.
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0x3FB999999999999Aull) << reglage;
    dll("stdsadstr", {t("0"), t("0.66666666666666662965923251249478198587894439697265625")});
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0x3FE5555555555555ull) << reglage;
  };
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    verifier(r.nom);
  }
  for (mode_arrondi m : modes) {  // the channel text 0 selects channel 0 in every mode
    avec_mode reglage(m);
    verifier(noms_modes[m]);
  }
}

TEST_F(Textes, ANumberTextStaysUntilTheNextCallOfTheSameExportOnTheSameThread) {
  const char* premier = dll("stdsadstr", {t("0"), t("1")}).texte();
  // These calls stay on the same thread but use other exports, among them the c twin of the same
  // operation, so none of them may reuse the storage premier points to.
  dll("csadstr", {t("0"), t("2")});
  dll("stdeadstr", {t("0")});
  dll("stdsbstr", {t("9"), t("1")});
  EXPECT_STREQ(premier, " 1.00000000000000E+0000");

  std::string vu_ailleurs;
  const char* ailleurs = nullptr;
  std::thread autre([&] {
    ailleurs = dll("stdsadstr", {t("0"), t("2")}).texte();
    // The characters are copied while the thread is still running, since its number text need not
    // outlive it; after the join only the address is used.
    vu_ailleurs = ailleurs;
  });
  autre.join();
  EXPECT_NE(ailleurs, premier) << "threads do not share a number text";
  EXPECT_EQ(vu_ailleurs, " 2.00000000000000E+0000");
  // Checked again because the other thread called the very same export with a different value.
  EXPECT_STREQ(premier, " 1.00000000000000E+0000");
}

}  // namespace
