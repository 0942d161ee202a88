// The single-precision members: the constant input, the analog output written
// as a 32-bit real (stored widened, exactly) and read back narrowed under the
// host's rounding mode, without ever raising an x87 exception.
#include <climits>
#include <random>
#include <string>

#include "reglages_fp.h"
#include "fixture.h"

namespace {

using namespace banc;

using Simples = Dll;

// The single-precision members are tested under these two prefixes only; where a test needs the
// stored double, it reads it through rsad.
constexpr const char* familles[] = {"std", "c"};

std::string nom(const char* prefixe, const char* racine) { return std::string(prefixe) + racine; }

// Compared as bits, so that no conversion or rounding in the test can hide a difference in the
// last place.
constexpr std::uint32_t constante = 0x429B8A3D;   // the float nearest 77.77
// 777 is an integer that a float holds exactly, so this refusal value has the same bits in every
// rounding mode.
constexpr std::uint32_t moins777_f = 0xC4424000;  // -777.0f

TEST_F(Simples, TheConstantInputQueriesNothing) {
  // A position of 0x4000 would read as 64.0, so a member that did query the joystick could not
  // return the constant by chance.
  virtuel::manette.x = 0x4000;
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    for (const char* p : familles)
      for (std::int32_t canal : {0, 123, -1, 7, INT_MIN})
        EXPECT_EQ(dll(nom(p, "eas").c_str(), {i(canal)}).simple_bits, constante) << p << "eas " << canal;
  }
  // Checks both read counters, after every setting and channel, including channel 0, which is a
  // real axis elsewhere.
  EXPECT_EQ(virtuel::manette.lectures_ex + virtuel::manette.lectures, 0);
}

TEST_F(Simples, WritesStoreTheWidenedValue) {
  for (const char* p : familles) {
    const std::string sas = nom(p, "sas"), rsas = nom(p, "rsas"), rsad = nom(p, "rsad");
    EXPECT_EQ(dll(sas.c_str(), {i(0), f_bits(0x3DCCCCCD)}).simple_bits, 0x3DCCCCCDu) << sas << "(0.1f)";
    // Widening keeps the float's 23 fraction bits and adds 29 zero bits below them, hence the
    // zeros at the end. Storing the double nearest 0.1 would give 0x3FB999999999999A.
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, 0x3FB99999A0000000ull)
        << sas << ": 0.100000001490116119384765625, not the double nearest 0.1";
    // Nothing is lost on the way back, because the stored double came from a float and its extra
    // bits are zero.
    EXPECT_EQ(dll(rsas.c_str(), {i(0)}).simple_bits, 0x3DCCCCCDu) << rsas;

    EXPECT_EQ(dll(sas.c_str(), {i(0), f(1.5f)}).simple(), 1.5f) << sas;
    // 1.5 is exact in both formats, so the double and single members can be compared directly on
    // the value they share.
    EXPECT_EQ(dll(rsad.c_str(), {i(0)}).reel(), 1.5) << rsad;
    EXPECT_EQ(dll("stdrsad", {i(0)}).reel(), 1.5) << sas;

    // Channel 0 is the only analog output; a neighbour, a negative number and the lowest integer
    // must all be refused alike.
    for (std::int32_t canal : {3, 1, -1, INT_MIN}) {
      EXPECT_EQ(dll(sas.c_str(), {i(canal), f(2.0f)}).simple_bits, moins777_f) << sas << " channel " << canal;
      EXPECT_EQ(dll(rsas.c_str(), {i(canal)}).simple_bits, moins777_f) << rsas << " channel " << canal;
    }
    // The refused writes carried 2.0, so finding 1.5 here shows that none of them reached the
    // stored value.
    EXPECT_EQ(dll("rsad", {i(0)}).reel(), 1.5) << sas << ": other channels store nothing";
  }
}

TEST_F(Simples, WideningIsExactForEveryKindOfFloat) {
  // A NaN keeps its sign and payload and comes out quiet, as the IEEE
  // conversion gives it; so a signalling one comes back quiet.
  const struct {
    const char* nom;
    std::uint32_t simple;
    // A float subnormal becomes a normal double: 0x00000001 is 2^-149, and 1023 - 149 = 874 =
    // 0x36A gives the exponent field.
    std::uint64_t double_;
    // Rows that leave this out expect their own bits back. The signalling NaNs set it, since the
    // quiet bit is added: 0x7F800001 becomes 0x7FC00001.
    std::uint32_t retour = simple;
  } table[] = {
      {"the smallest subnormal", 0x00000001, 0x36A0000000000000ull},
      {"the largest subnormal", 0x007FFFFF, 0x380FFFFFC0000000ull},
      {"2^-127, a subnormal", 0x00400000, 0x3800000000000000ull},
      {"a negative subnormal", 0x80000003, 0xB6B8000000000000ull},
      {"the smallest normal", 0x00800000, 0x3810000000000000ull},
      {"the largest float", 0x7F7FFFFF, 0x47EFFFFFE0000000ull},
      {"one", 0x3F800000, 0x3FF0000000000000ull},
      {"-2.5", 0xC0200000, 0xC004000000000000ull},
      {"negative zero", 0x80000000, 0x8000000000000000ull},
      {"+infinity", 0x7F800000, 0x7FF0000000000000ull},
      {"-infinity", 0xFF800000, 0xFFF0000000000000ull},
      {"the quiet NaN", 0x7FC00000, 0x7FF8000000000000ull},
      {"a quiet NaN with a payload", 0x7FC00001, 0x7FF8000020000000ull},
      {"a negative NaN, every payload bit set", 0xFFFFFFFF, 0xFFFFFFFFE0000000ull},
      {"a signalling NaN", 0x7F800001, 0x7FF8000020000000ull, 0x7FC00001},
      {"a signalling NaN, high payload", 0x7FA00000, 0x7FFC000000000000ull, 0x7FE00000},
  };
  for (const reglage& r : reglages_varies()) {
    avec_reglage reglage(r);
    for (const char* p : familles) {
      for (const auto& c : table) {
        EXPECT_EQ(dll(nom(p, "sas").c_str(), {i(0), f_bits(c.simple)}).simple_bits, c.retour)
            << p << "sas: " << c.nom << ", " << r.nom;
        // Checks the stored double itself; the two single-precision checks around it could both
        // pass with an error that cancels out on the way back.
        EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, c.double_) << p << "sas: " << c.nom << ", " << r.nom;
        EXPECT_EQ(dll(nom(p, "rsas").c_str(), {i(0)}).simple_bits, c.retour)
            << p << "rsas: " << c.nom << " comes back as it went in, cw " << r.nom;
      }
    }
  }
}

// Expected results worked out from the rounding rules, per mode: nearest (ties
// to even), down, up, toward zero. Overflow goes to infinity when the mode
// rounds away from zero in that direction, else to the largest float.
const struct retrecissement {
  const char* nom;
  std::uint64_t reel;
  // Indexed by mode_arrondi, so the columns must stay in that type's order. For 5 * 2^-150, which
  // is 2.5 times the smallest subnormal, nearest gives the even 2, down 2, up 3 and toward zero 2.
  // The largest float has an odd last bit, so a tie just above it goes to infinity under nearest.
  std::uint32_t attendu[4];
} retrecissements[] = {
    {"0.1", 0x3FB999999999999Aull, {0x3DCCCCCD, 0x3DCCCCCC, 0x3DCCCCCD, 0x3DCCCCCC}},
    {"-0.1", 0xBFB999999999999Aull, {0xBDCCCCCD, 0xBDCCCCCD, 0xBDCCCCCC, 0xBDCCCCCC}},
    {"1e300", 0x7E37E43C8800759Cull, {0x7F800000, 0x7F7FFFFF, 0x7F800000, 0x7F7FFFFF}},
    {"-1e300", 0xFE37E43C8800759Cull, {0xFF800000, 0xFF800000, 0xFF7FFFFF, 0xFF7FFFFF}},
    {"FLT_MAX plus half an ulp, a tie", 0x47EFFFFFF0000000ull, {0x7F800000, 0x7F7FFFFF, 0x7F800000, 0x7F7FFFFF}},
    {"just below that tie", 0x47EFFFFFEFFFFFFFull, {0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, 0x7F7FFFFF}},
    {"FLT_MAX", 0x47EFFFFFE0000000ull, {0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF}},
    {"1 + 2^-24, a tie", 0x3FF0000010000000ull, {0x3F800000, 0x3F800000, 0x3F800001, 0x3F800000}},
    {"1 + 3*2^-24, a tie", 0x3FF0000030000000ull, {0x3F800002, 0x3F800001, 0x3F800002, 0x3F800001}},
    {"-(1 + 2^-24)", 0xBFF0000010000000ull, {0xBF800000, 0xBF800001, 0xBF800000, 0xBF800000}},
    {"2 - 2^-25 carries into the exponent", 0x3FFFFFFFF8000000ull, {0x40000000, 0x3FFFFFFF, 0x40000000, 0x3FFFFFFF}},
    {"2^-150, half the smallest subnormal", 0x3690000000000000ull, {0x00000000, 0x00000000, 0x00000001, 0x00000000}},
    {"-2^-150", 0xB690000000000000ull, {0x80000000, 0x80000001, 0x80000000, 0x80000000}},
    {"3 * 2^-150, a subnormal tie", 0x36A8000000000000ull, {0x00000002, 0x00000001, 0x00000002, 0x00000001}},
    {"5 * 2^-150, a subnormal tie", 0x36B4000000000000ull, {0x00000002, 0x00000002, 0x00000003, 0x00000002}},
    {"3 * 2^-151", 0x3698000000000000ull, {0x00000001, 0x00000000, 0x00000001, 0x00000000}},
    {"largest subnormal plus half: the smallest normal",
     0x380FFFFFE0000000ull,
     {0x00800000, 0x007FFFFF, 0x00800000, 0x007FFFFF}},
    {"the smallest double", 0x0000000000000001ull, {0x00000000, 0x00000000, 0x00000001, 0x00000000}},
    {"the negative smallest double", 0x8000000000000001ull, {0x80000000, 0x80000001, 0x80000000, 0x80000000}},
    {"255.99609375, exact", 0x406FFFE000000000ull, {0x437FFF00, 0x437FFF00, 0x437FFF00, 0x437FFF00}},
    {"16777215.99609375", 0x416FFFFFFFE00000ull, {0x4B800000, 0x4B7FFFFF, 0x4B800000, 0x4B7FFFFF}},
    {"777", 0x4088480000000000ull, {0x44424000, 0x44424000, 0x44424000, 0x44424000}},
    {"-777", 0xC088480000000000ull, {0xC4424000, 0xC4424000, 0xC4424000, 0xC4424000}},
    {"-0", 0x8000000000000000ull, {0x80000000, 0x80000000, 0x80000000, 0x80000000}},
    {"+inf", 0x7FF0000000000000ull, {0x7F800000, 0x7F800000, 0x7F800000, 0x7F800000}},
    {"-inf", 0xFFF0000000000000ull, {0xFF800000, 0xFF800000, 0xFF800000, 0xFF800000}},
};

TEST_F(Simples, ReadbackNarrowsUnderTheHostsRoundingMode) {
  for (const retrecissement& r : retrecissements) {
    // Stored once through the double member, which keeps the bits as given; only the reads below
    // depend on the mode.
    dll("sad", {i(0), d_bits(r.reel)});
    for (mode_arrondi m : modes) {
      // The processor's own narrowing checks the expected value first, so a mistake in the table
      // stops the test instead of being blamed on the DLL.
      ASSERT_EQ(retrecir_materiel(r.reel, m), r.attendu[m]) << "the table itself: " << r.nom << ", " << noms_modes[m];
      for (bool unmasque : {false, true}) {
        // Most rows are inexact, and some overflow or underflow; with exceptions unmasked, a plain
        // narrowing of those would raise.
        avec_mode reglage(m, unmasque);
        for (const char* p : familles)
          EXPECT_EQ(dll(nom(p, "rsas").c_str(), {i(0)}).simple_bits, r.attendu[m])
              << p << "rsas: " << r.nom << ", " << noms_modes[m] << (unmasque ? ", exceptions unmasked" : "");
      }
    }
  }
}

// Reals all over the float range and beyond, many of them ties or one double
// ulp away from a tie, against the host's own x87 conversion.
TEST_F(Simples, ReadbackNarrowsAsTheX87WouldForAnyReal) {
  // A fixed seed makes every run try the same reals, so a failure can be repeated.
  std::mt19937_64 alea(20240317);
  // Values for the 29 fraction bits that a normal float can't hold: 0x10000000 is exactly half,
  // its two neighbours lie one double ulp either side of the tie, 0 is exact, and the other two
  // sit next to a representable float.
  const std::uint64_t bas[] = {0, 0x10000000, 0x0FFFFFFF, 0x10000001, 0x1FFFFFFF, 0x00000001};
  int essais = 0;
  for (int n = 0; n < 1500; ++n) {
    std::uint64_t r = alea();
    // The unbiased exponent runs from -160 to 139, beyond the float range at both ends. The field
    // stays between 863 and 1162, so no NaN, infinity or double subnormal is produced.
    const std::uint64_t exposant = 1023 - 160 + alea() % 300;  // float subnormals to past the largest float
    // Keeps the random sign and fraction and replaces only the exponent field.
    r = (r & 0x800FFFFFFFFFFFFFull) | exposant << 52;
    // Half of the reals get a chosen tail, because random low bits would almost never land on a
    // tie.
    if (n % 2 == 0) r = (r & ~0x1FFFFFFFull) | bas[alea() % std::size(bas)];
    dll("sad", {i(0), d_bits(r)});
    for (mode_arrondi m : modes) {
      avec_mode reglage(m, n % 3 == 0);
      const char* p = familles[n % 2];
      EXPECT_EQ(dll(nom(p, "rsas").c_str(), {i(0)}).simple_bits, retrecir_materiel(r, m))
          << p << "rsas of " << std::hex << r << ", " << noms_modes[m];
      ++essais;
    }
    // EXPECT_EQ does not stop the test, so the loop ends after the first real that fails instead
    // of reporting thousands.
    if (HasFailure()) break;
  }
  // 1500 reals in four modes; a loop that was cut short can't pass unnoticed.
  EXPECT_EQ(essais, 6000);
}

TEST_F(Simples, NaNsStayQuietNaNsWithTheirSignAndTopPayload) {
  const std::uint64_t nans[] = {
      0x7FF8000000000000ull, 0xFFF8000000000001ull, 0x7FF0000000000001ull,
      0x7FF4000000000000ull, 0xFFFFFFFFFFFFFFFFull, 0x7FFFFFFFE0000000ull,
  };
  for (std::uint64_t n : nans) {
    // The NaN goes in as a double with its exact bits, signalling ones included, so the narrowing
    // on read is the only step that may change it.
    dll("sad", {i(0), d_bits(n)});
    for (const reglage& r : reglages_varies()) {
      avec_reglage reglage(r);
      for (const char* p : familles) {
        const std::uint32_t s = dll(nom(p, "rsas").c_str(), {i(0)}).simple_bits;
        EXPECT_EQ(s & 0x7F800000u, 0x7F800000u) << p << "rsas " << std::hex << n;
        // Bit 22 is the quiet bit. For 0x7FF0000000000001 the whole payload is lost in narrowing,
        // and this bit alone keeps the result from being infinity.
        EXPECT_NE(s & 0x00400000u, 0u) << p << "rsas " << std::hex << n << " is quiet, as the x87 narrows it";
        EXPECT_EQ(s >> 31, n >> 63) << p << "rsas " << std::hex << n << ": sign";
        // The double's fraction is 29 bits longer, so its top payload bits move down by 29:
        // 0x7FF4000000000000 gives 0x200000. The quiet bit is left out of the mask because it is
        // set whatever the input had.
        EXPECT_EQ(s & 0x003FFFFFu, (n >> 29) & 0x003FFFFFu) << p << "rsas " << std::hex << n << ": payload";
      }
    }
  }
}

}  // namespace
