// Named cases of reelentexte. Each expected text is checked against the
// code and against the test oracle, so a wrong table entry shows up too.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

// Values are held as bit patterns, so that a subnormal, a NaN payload or the sign of a zero
// reaches the conversion exactly as written.
struct format_case {
    const char* name;
    std::uint64_t bits;
    const char* text;
};

// The trace puts the case's name on both expectations, which share these lines for every table. If
// only the first fails, the code is at fault; if both fail with the same text, the expected text
// is the likely culprit.
void check(const format_case& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(number_text(c.bits), c.text);
    EXPECT_EQ(oracle::number_text(c.bits), c.text);
}

// A finite value gives a minus or a blank, 15 significant digits and an exponent of at least four
// digits. Infinity and NaN are padded on the left instead.
TEST(FormatCases, WorkedExamples) {
    const format_case cases[] = {
        {"zero", bits_of(0.0), " 0.00000000000000E+0000"},
        {"negative zero", bits_of(-0.0), "-0.00000000000000E+0000"},
        {"one", bits_of(1.0), " 1.00000000000000E+0000"},
        {"minus one", bits_of(-1.0), "-1.00000000000000E+0000"},
        {"777", bits_of(777.0), " 7.77000000000000E+0002"},
        {"-777", bits_of(-777.0), "-7.77000000000000E+0002"},
        {"axis step", bits_of(255.99609375), " 2.55996093750000E+0002"},
        {"one half", bits_of(0.5), " 5.00000000000000E-0001"},
        {"nearest 0.1", bits_of(0.1), " 1.00000000000000E-0001"},
        {"nearest 2/3", bits_of(2.0 / 3.0), " 6.66666666666667E-0001"},
        {"largest below 10", bits_of(std::nextafter(10.0, 0.0)), " 1.00000000000000E+0001"},
        {"exact tie rounds up", bits_of(2000000000000005.0), " 2.00000000000001E+0015"},
        {"1e300", bits_of(1e300), " 1.00000000000000E+0300"},
        {"smallest subnormal", 1, " 4.94065645841247E-0324"},
        {"plus infinity", inf_bits, "                   +Inf"},
        {"NaN", bits_of(std::nan("")), "                    Nan"},
    };
    for (const auto& c : cases) check(c);
}

// Half up on the exact binary value: ties go up even where the kept digit is
// even, and values a hair below a tie stay down.
TEST(FormatCases, Ties) {
    // With 15 digits kept, 1000000000000005 is an exact tie on its 16th digit. The kept digit 0 is
    // even, so rounding half to even would leave it, while half up gives 1. Likewise 2^-22 is
    // 2.384185791015625E-7 and ends in 563, not 562. The cases near 1e-21 need far more than 64
    // bits of the product to be told from a tie. The last three show that the stored double
    // decides, not the decimal literal: 9.999999999999995 is stored slightly below the tie and
    // stays down.
    const format_case cases[] = {
        {"integer tie, even kept digit", bits_of(1000000000000005.0), " 1.00000000000001E+0015"},
        {"integer tie, odd kept digit", bits_of(1000000000000015.0), " 1.00000000000002E+0015"},
        {"tie with one binary fraction bit", bits_of(100000000000000.5), " 1.00000000000001E+0014"},
        {"tie far below one: 11 / 2^20", bits_of(11.0 / 1048576.0), " 1.04904174804688E-0005"},
        {"tie with 22 fraction bits: 3 / 2^22", bits_of(3.0 / 4194304.0), " 7.15255737304688E-0007"},
        {"tie of 2^-22", bits_of(1.0 / 4194304.0), " 2.38418579101563E-0007"},
        {"tie above 10^16", bits_of(10000000000000050.0), " 1.00000000000001E+0016"},
        {"1e-21 below a tie", 0x6fe927b51fc06605, " 1.22042998380269E+0231"},
        {"5e-22 below a tie", 0x712aea7dc8efbef0, " 1.36929439763472E+0237"},
        {"8e-22 above a tie", 0x315b5cfc8e04ec34, " 6.19481543713160E-0071"},
        {"8e-21 above a tie", 0x3df0cf7ef199abf9, " 2.44625418533117E-0010"},
        {"nearest 1.000000000000005 lies above the tie", bits_of(1.000000000000005), " 1.00000000000001E+0000"},
        {"nearest 9.999999999999995 lies below the tie", bits_of(9.999999999999995), " 9.99999999999999E+0000"},
        {"next above 9.999999999999995 rounds to ten", bits_of(std::nextafter(9.999999999999995, 10.0)),
         " 1.00000000000000E+0001"},
    };
    for (const auto& c : cases) check(c);
}

// Rounding that reaches ten moves to the next exponent.
TEST(FormatCases, Carries) {
    // The largest double below 10^15 is 999999999999999.875. Rounded to 15 digits it becomes
    // 10^15, which has one digit too many, so the digits must restart at 1 and the exponent go up
    // by one. The last case has exactly 15 nines and must not carry.
    const format_case cases[] = {
        {"largest below 1", 0x3fefffffffffffff, " 1.00000000000000E+0000"},
        {"largest below 10^15", 0x430c6bf52633ffff, " 1.00000000000000E+0015"},
        {"nearest 1e23 lies below it", bits_of(1e23), " 1.00000000000000E+0023"},
        {"largest below 1e-5", bits_of(std::nextafter(1e-5, 0.0)), " 1.00000000000000E-0005"},
        {"largest below 1e-300", bits_of(std::nextafter(1e-300, 0.0)), " 1.00000000000000E-0300"},
        {"largest below 1e308", bits_of(std::nextafter(1e308, 0.0)), " 1.00000000000000E+0308"},
        {"negative, largest below -10 in magnitude", bits_of(-std::nextafter(10.0, 0.0)), "-1.00000000000000E+0001"},
        {"9.99999999999999 stays", bits_of(9.99999999999999), " 9.99999999999999E+0000"},
    };
    for (const auto& c : cases) check(c);
}

// The smallest normal and the largest subnormal differ by only 2^-1074, far below the 15th digit,
// so their equal texts are right. The pattern 0x0008000000000000 is 2^-1023, half the smallest
// normal. Subnormals print all 15 digits of their exact value, even when a single bit is set.
TEST(FormatCases, RangeEnds) {
    const format_case cases[] = {
        {"largest finite", max_finite, " 1.79769313486232E+0308"},
        {"largest finite, negative", sign | max_finite, "-1.79769313486232E+0308"},
        {"smallest normal", 0x0010000000000000, " 2.22507385850720E-0308"},
        {"largest subnormal", 0x000fffffffffffff, " 2.22507385850720E-0308"},
        {"two smallest subnormals", 2, " 9.88131291682493E-0324"},
        {"smallest subnormal, negative", sign | 1, "-4.94065645841247E-0324"},
        {"subnormal with one high bit", 0x0008000000000000, " 1.11253692925360E-0308"},
        {"2^53", bits_of(9007199254740992.0), " 9.00719925474099E+0015"},
        {"2^63", bits_of(9223372036854775808.0), " 9.22337203685478E+0018"},
        {"1e22, the last exact power of ten", bits_of(1e22), " 1.00000000000000E+0022"},
        {"sqrt 2", bits_of(1.4142135623730951), " 1.41421356237310E+0000"},
    };
    for (const auto& c : cases) check(c);
}

// An exponent field of all ones means infinity when the fraction is zero and NaN otherwise.
// Infinity keeps its sign; NaN shows neither sign nor payload. The patterns matter here: loading a
// signalling NaN as a double into an x87 register would make it quiet.
TEST(FormatCases, SpecialValues) {
    const format_case cases[] = {
        {"minus infinity", sign | inf_bits, "                   -Inf"},
        {"quiet NaN", 0x7ff8000000000000, "                    Nan"},
        {"signalling NaN", 0x7ff0000000000001, "                    Nan"},
        {"NaN with every payload bit", 0x7fffffffffffffff, "                    Nan"},
        {"negative NaN", 0xfff8000000000000, "                    Nan"},
    };
    for (const auto& c : cases) check(c);
}

}  // namespace
