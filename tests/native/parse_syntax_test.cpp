// The accepted syntax of texteenreel, rule by rule, and the promise never to
// read past the terminating NUL.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

struct syntax_case {
    const char* rule;
    const char* text;
    // Compared through its bits, not with ==: -0.0 == 0.0 holds, so the negative zero rows would
    // pass without their sign.
    double value;  // for accepted texts
};

const syntax_case accepted[] = {
    {"digits", "12", 12.0},
    {"plus sign", "+12", 12.0},
    {"minus sign", "-12", -12.0},
    {"minus zero keeps its sign", "-0", -0.0},
    {"leading blanks", "   12", 12.0},
    {"blanks before the sign", "  -12.5E-1", -1.25},
    {"point after digits", "12.", 12.0},
    {"point before digits", ".5", 0.5},
    {"signed point before digits", "-.5", -0.5},
    {"digits on both sides", "1.25", 1.25},
    {"lower-case exponent", "1e2", 100.0},
    {"upper-case exponent", "1E2", 100.0},
    {"exponent plus sign", "1e+2", 100.0},
    {"exponent minus sign", "1e-2", 0.01},
    {"exponent after a bare point", "1.e2", 100.0},
    {"exponent after a leading point", ".5e1", 5.0},
    {"leading zeros in the mantissa", "000012", 12.0},
    {"leading zeros in the exponent", "1e0000000000000000000000000002", 100.0},
    {"zero with a huge exponent", "0e999999999999999999999999", 0.0},
    {"negative zero in full", "  -0.000e-5", -0.0},
};

// Pairs of rule and text. The empty text is not a row here: it is tested beside the null pointer,
// and the page test adds it by hand.
const char* const rejected[][2] = {
    {"blank only", " "},
    {"blanks only", "    "},
    {"sign alone", "+"},
    {"minus alone", "-"},
    {"point alone", "."},
    {"signed point", "-."},
    {"exponent without mantissa", "e5"},
    {"exponent after a point alone", ".e5"},
    {"exponent without digits", "1e"},
    {"exponent sign without digits", "1e+"},
    {"trailing blank", "1 "},
    {"blanks around", " 1 "},
    {"blank after the sign", "- 1"},
    {"blank inside the exponent", "1e 5"},
    {"comma separator", "1,5"},
    {"two points", "1.5.2"},
    {"two points together", "1..5"},
    {"two signs", "+-1"},
    {"double minus", "--1"},
    {"sign after blanks after sign", "+ 1"},
    {"fractional exponent", "1e1.5"},
    {"point after the exponent", "1e5."},
    {"exponent twice", "1e5e5"},
    {"tab before", "\t1"},
    {"tab after", "1\t"},
    {"newline after", "1\n"},
    {"letters", "abc"},
    {"letter suffix", "1f"},
    {"other exponent letter", "1d5"},
    {"hexadecimal", "0x10"},
    {"infinity word", "inf"},
    {"signed infinity word", "-Infinity"},
    {"nan word", "nan"},
    {"digit separator", "1_000"},
    {"non-ASCII digit", "\xd9\xa1"},
    {"byte above 127 after digits", "1\xff"},
};

TEST(ParseSyntax, AcceptedForms) {
    for (const auto& c : accepted) {
        // Names the rule in a failure below; the EXPECT checks let the loop go on to the remaining
        // rows.
        SCOPED_TRACE(c.rule);
        const numtext::parse_result p = numtext::texteenreel(c.text);
        EXPECT_TRUE(p.valid);
        EXPECT_EQ(p.bits, bits_of(c.value));
        // The oracle is held to the same table, since the randomized comparisons take its answer
        // as the right one.
        const oracle::parsed o = oracle::parse(c.text);
        EXPECT_TRUE(o.valid);
        EXPECT_EQ(o.bits, bits_of(c.value));
    }
}

TEST(ParseSyntax, RejectedFormsGivePositiveZero) {
    for (const auto& c : rejected) {
        SCOPED_TRACE(c[0]);
        const numtext::parse_result p = numtext::texteenreel(c[1]);
        EXPECT_FALSE(p.valid);
        // All bits clear is +0.0: a rejected text that begins with a minus, such as "-.", must not
        // leave the sign bit set.
        EXPECT_EQ(p.bits, 0u);
        EXPECT_FALSE(oracle::parse(c[1]).valid);
    }
}

TEST(ParseSyntax, NullAndEmptyGivePositiveZero) {
    const numtext::parse_result null = numtext::texteenreel(nullptr);
    EXPECT_EQ(null.bits, 0u);
    EXPECT_FALSE(null.valid);
    const numtext::parse_result empty = numtext::texteenreel("");
    EXPECT_EQ(empty.bits, 0u);
    EXPECT_FALSE(empty.valid);
}

// Every text above, and long ones that take the exact path, placed so that
// the byte after the NUL is the first byte of an inaccessible page.
TEST(ParseSyntax, NeverReadsPastTheNul) {
    const long page = sysconf(_SC_PAGESIZE);
    // Whole pages, because mprotect works by the page and the guard must start exactly at area +
    // size. With 4096-byte pages this is 16384 bytes, enough for the texts of 3000 characters.
    const std::size_t size = 4 * static_cast<std::size_t>(page);
    char* area =
        static_cast<char*>(mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(area, MAP_FAILED);
    // From here on, a read one byte too far faults and ends the test program instead of failing
    // one check.
    ASSERT_EQ(mprotect(area + size, page, PROT_NONE), 0);

    std::vector<std::string> texts;
    for (const auto& c : accepted) texts.push_back(c.text);
    for (const auto& c : rejected) texts.push_back(c[1]);
    texts.push_back("");
    // Runs of digits that end at the NUL after each place of a four-digit step.
    for (const char* run : {"1", "12", "123", "1234", "12345", "123456789"}) {
        texts.push_back(run);
        texts.push_back(std::string("1.") + run);
        texts.push_back(std::string("1e") + run);
    }
    // 2^53 + 1 lies halfway between two adjacent doubles, 9007199254740992 and 9007199254740994.
    // Only the last 1, after 3000 zeros, puts the value above the tie, so no digit can be ignored.
    texts.push_back("9007199254740993." + std::string(3000, '0') + "1");
    texts.push_back("0." + std::string(3000, '0'));
    // An exponent of 3000 nines, far more than a built-in integer type can hold.
    texts.push_back("1e" + std::string(3000, '9'));
    texts.push_back(std::string(3000, ' '));
    for (const std::string& t : texts) {
        SCOPED_TRACE(t.substr(0, 40));
        ASSERT_LT(t.size() + 1, size);
        // Sets the text flush against the guard page: "12" takes 3 bytes, so with a size of 16384
        // it starts at offset 16381 and its NUL is the last readable byte.
        char* at = area + size - (t.size() + 1);
        std::memcpy(at, t.c_str(), t.size() + 1);
        const numtext::parse_result p = numtext::texteenreel(at);
        // Only validity is compared, and the oracle works from t, not from the guarded copy.
        EXPECT_EQ(p.valid, oracle::parse(t).valid);
    }
    munmap(area, size + page);
}

}  // namespace
