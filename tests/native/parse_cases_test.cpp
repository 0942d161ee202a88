// Named hard cases of texteenreel's rounding: exact ties, ties decided by a
// far digit, the ends of the range, long and oddly placed mantissas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

// The name appears only in failure messages; bits is the expected pattern, sign included.
struct parse_case {
    std::string name;
    std::string text;
    std::uint64_t bits;
};

// Each expected pattern is checked against both the parser and the oracle. A mistyped expectation
// therefore fails on both, while a parser error fails on the first alone. The message shows at
// most 80 characters because some texts have thousands.
void check(const std::vector<parse_case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const numtext::parse_result p = numtext::texteenreel(c.text.c_str());
        EXPECT_TRUE(p.valid);
        EXPECT_EQ(p.bits, c.bits) << c.text.substr(0, 80);
        EXPECT_EQ(oracle::parse(c.text).bits, c.bits) << "oracle";
    }
}

// The exact decimal of the midpoint above `bits`, as digits "e" exponent.
std::string midpoint(std::uint64_t bits) {
    const oracle::decimal_text d = oracle::midpoint_above(bits);
    return d.digits + "e" + d.exponent;
}

// The same midpoint with its last digit dropped: a little below it.
std::string below_midpoint(std::uint64_t bits) {
    // The last digit is nonzero because trailing zeros were stripped, so dropping it makes the
    // value strictly smaller. The exponent rises by one to keep the remaining digits in place:
    // 125e-3 becomes 12e-2. The midpoint must have at least two digits.
    const oracle::decimal_text d = oracle::midpoint_above(bits);
    return d.digits.substr(0, d.digits.size() - 1) + "e" + std::to_string(std::stol(d.exponent) + 1);
}

// The midpoint followed by zeros and a final 1: a little above it.
std::string above_midpoint(std::uint64_t bits, std::size_t zeros) {
    // Each appended digit lowers the exponent by one, which leaves the original digits at their
    // scale. With 5e-1 and two zeros the text is 5001e-4, or 0.5001. More zeros push the deciding
    // digit further away.
    const oracle::decimal_text d = oracle::midpoint_above(bits);
    return d.digits + std::string(zeros, '0') + "1e" + std::to_string(std::stol(d.exponent) - long(zeros) - 1);
}

// Expected values written as literals rely on the compiler rounding them correctly. At the top of
// the range the overflow boundary lies between ...158e308 and ...159e308, so the first stays
// finite and the second becomes infinity. A negative value that underflows must give the pattern
// of -0, which is the sign bit alone.
TEST(ParseCases, ShortTexts) {
    check({
        {"0.1", "0.1", bits_of(0.1)},
        {"0.3", "0.3", bits_of(0.3)},
        {"nearest 1e23 lies below it", "1e23", bits_of(1e23)},
        {"a case that needs more than 64 bits", "7.4109846876186982e-323", bits_of(7.4109846876186982e-323)},
        {"an old hang case, just above the largest subnormal", "2.2250738585072011e-308",
         bits_of(2.2250738585072011e-308)},
        {"19 nines", "9999999999999999999", bits_of(9999999999999999999.0)},
        {"2^64 - 1", "18446744073709551615", bits_of(18446744073709551615.0)},
        {"2^64", "18446744073709551616", bits_of(18446744073709551616.0)},
        {"exact 2^-1074 text", "4.9406564584124654e-324", 1},
        {"largest finite text", "1.7976931348623157e308", max_finite},
        {"still the largest finite", "1.7976931348623158e308", max_finite},
        {"overflows", "1.7976931348623159e308", inf_bits},
        {"1e308", "1e308", bits_of(1e308)},
        {"1e309 overflows", "1e309", inf_bits},
        {"1e-323", "1e-323", bits_of(1e-323)},
        {"smallest power in the table", "1e-342", 0},
        {"19 digits at the bottom of the table", "9999999999999999999e-342", bits_of(9999999999999999999e-342)},
        {"negative underflow keeps the sign", "-1e-400", sign},
        {"negative overflow", "-1e400", sign | inf_bits},
    });
}

TEST(ParseCases, ExactTiesGoToEven) {
    // From 2^53 to 2^54 neighbouring values are 2 apart, so one step in the pattern adds 2 to the
    // value. 2^53 + 1 lies halfway between two53 and two53 + 1 and takes the even pattern, two53;
    // 2^53 + 3 lies between two53 + 1 and two53 + 2 and goes up.
    const std::uint64_t two53 = bits_of(9007199254740992.0);
    // The even rule also decides at the edges. The largest subnormal and the largest finite value
    // both have an odd last bit, so their upper midpoints round up, into the normal range and to
    // infinity. Half of pattern 1 goes down to 0, which is even.
    check({
        {"2^53 + 1 goes down to 2^53", "9007199254740993", two53},
        {"2^53 + 3 goes up to 2^53 + 4", "9007199254740995", two53 + 2},
        {"1 + 2^-53 goes down to 1", "1.00000000000000011102230246251565404236316680908203125", bits_of(1.0)},
        {"half the smallest subnormal goes to zero", midpoint(0), 0},
        {"1.5 smallest subnormals goes to 2", midpoint(1), 2},
        {"between the largest subnormal and the smallest normal", midpoint(0x000fffffffffffff), 0x0010000000000000},
        {"between the largest finite and 2^1024 overflows", midpoint(max_finite), inf_bits},
        {"2^53 + 1 written with trailing zeros", "9007199254740993.000000000000000000000000000000", two53},
        {"2^53 + 1 as a fraction times a power", "0.9007199254740993e16", two53},
    });
}

// The leading digits here equal a tie or come very close to one, so a parser that ignored the tail
// could choose the wrong neighbour. 2^53 + 1 alone gives two53, but with a 1 after 5000 zeros it
// must give two53 + 1. The nines work the other way: 2^53 + 3 itself would go up to two53 + 2,
// while a value just below it stays at two53 + 1.
TEST(ParseCases, TiesDecidedByAFarDigit) {
    const std::uint64_t two53 = bits_of(9007199254740992.0);
    check({
        {"2^53 + 1 and a 1 after 700 zeros goes up", "9007199254740993." + std::string(700, '0') + "1", two53 + 1},
        {"2^53 + 1 and a 1 after 5000 zeros goes up", "9007199254740993." + std::string(5000, '0') + "1", two53 + 1},
        {"2^53 + 3 minus a hair goes down to 2^53 + 2", "9007199254740994." + std::string(30, '9'), two53 + 1},
        {"just above half the smallest subnormal", above_midpoint(0, 10), 1},
        {"just below half the smallest subnormal", below_midpoint(0), 0},
        {"just above the subnormal-normal midpoint", above_midpoint(0x000fffffffffffff, 100), 0x0010000000000000},
        {"just below the subnormal-normal midpoint", below_midpoint(0x000fffffffffffff), 0x000fffffffffffff},
        {"just below the overflow midpoint", below_midpoint(max_finite), max_finite},
        {"just above 1 + 2^-53", above_midpoint(bits_of(1.0), 2000), bits_of(1.0) + 1},
        {"just below the midpoint above 0.1", below_midpoint(bits_of(0.1)), bits_of(0.1)},
        {"just above the midpoint above 0.1", above_midpoint(bits_of(0.1), 0), bits_of(0.1) + 1},
    });
}

// Zeros that only place the point must not count as significant digits, yet they must still move
// the exponent. After 5000 zeros the digit 1 stands for 10^-5001, and e5010 brings it to 10^9. The
// 3000 nines differ from 1 by 10^-3000, far less than half the spacing below 1, so they round up
// to it.
TEST(ParseCases, LongAndOddlyPlacedMantissas) {
    check({
        {"10000 leading zeros", std::string(10000, '0') + "1", bits_of(1.0)},
        {"5000 zeros after the point", "0." + std::string(5000, '0') + "1e5010", bits_of(1e9)},
        {"leading zeros on both sides of the point", "000000.0000001234", bits_of(1.234e-7)},
        {"5000-digit integer overflows", "1" + std::string(5000, '0'), inf_bits},
        {"5000-digit integer with a huge negative exponent", "1" + std::string(5000, '0') + "e-5000", bits_of(1.0)},
        {"the exact 0.1 with 3000 trailing zeros",
         "0.1000000000000000055511151231257827021181583404541015625" + std::string(3000, '0'), bits_of(0.1)},
        {"3000 nines after the point", "0." + std::string(3000, '9'), bits_of(1.0)},
        {"3000 threes", "0." + std::string(3000, '3'), bits_of(1.0 / 3.0)},
        {"the exact largest subnormal",
         oracle::exact_value(0x000fffffffffffff).digits + "e" + oracle::exact_value(0x000fffffffffffff).exponent,
         0x000fffffffffffff},
        {"20 digits, fast path with a remainder", "12345678901234567890", bits_of(12345678901234567890.0)},
        {"20 digits of which 19 count", "0.12345678901234567890", bits_of(0.12345678901234567890)},
    });
}

// These exponents do not fit in 64 bits, so wrapping around could turn an overflow into an
// ordinary number or reverse the exponent's sign. A zero mantissa gives zero whatever the
// exponent. The last two cases need the exponent combined with the digit positions before the
// range is judged: 15 after 400 zeros is 15 * 10^-402, and e401 makes it 1.5.
TEST(ParseCases, HugeExponents) {
    check({
        {"huge positive exponent", "1e99999999999999999999999", inf_bits},
        {"huge negative exponent", "1e-99999999999999999999999", 0},
        {"huge exponent with minus sign", "-1e99999999999999999999999", sign | inf_bits},
        {"zero mantissa, huge exponent", "0.0e99999999999999999999999", 0},
        {"exponent of 3000 digits", "1e" + std::string(3000, '9'), inf_bits},
        {"exponent that offsets leading zeros", "0." + std::string(400, '0') + "15e401", bits_of(1.5)},
        {"exponent that offsets a long integer", "1" + std::string(400, '0') + "e-400", bits_of(1.0)},
    });
}

}  // namespace
