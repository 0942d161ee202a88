// texteenreel on the DLL's own 23-column texts, which it checks byte after
// byte and then reads from fixed places: the texts of random and sensor-style
// reals, every column changed to a character that keeps or breaks the shape,
// and every prefix placed just before an unreadable page.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

// As the oracle reads it, through both entry points.
void expect_as_oracle(const std::string& text) {
    const numtext::parse_result got = numtext::texteenreel(text.c_str());
    const oracle::parsed want = oracle::parse(text);
    ASSERT_EQ(got.valid, want.valid) << '"' << text << '"';
    ASSERT_EQ(got.bits, want.bits) << '"' << text << '"';
    ASSERT_EQ(numtext::texteenreel_bits(text.c_str()), want.valid ? want.bits : numtext::malformed_text) << text;
}

// Random bit patterns of every kind, and k/1000 for k up to 256000.
std::uint64_t some_real(std::mt19937_64& rng) {
    switch (rng() % 4) {
        case 0: return oracle::nearest({rng() % 2 == 0, std::to_string(rng() % 256001), "-3"});
        case 1: return rng() & ((std::uint64_t{1} << 52) - 1);  // subnormals and zero
        default: return rng();                                  // infinities and NaNs too, whose texts are not numbers
    }
}

class Column23 : public ::testing::TestWithParam<int> {};

// The text reads as its own exact decimal, and that real formats to the same
// text again.
TEST_P(Column23, TextsOfRealsReadBack) {
    std::mt19937_64 rng(9000 + GetParam());
    for (int i = 0; i < 40000; ++i) {
        const std::string text = number_text(some_real(rng));
        expect_as_oracle(text);
        const numtext::parse_result p = numtext::texteenreel(text.c_str());
        if (p.valid) ASSERT_EQ(number_text(p.bits), text);
    }
}

TEST_P(Column23, EveryColumnChanged) {
    std::mt19937_64 rng(9100 + GetParam());
    const std::string replacements(" -+.0159Eex,\0", 13);
    for (int i = 0; i < 600; ++i) {
        const std::string text = number_text(some_real(rng));
        for (std::size_t column = 0; column <= text.size(); ++column)
            for (const char c : replacements) {
                std::string changed = text;
                if (c == '\0')
                    changed.resize(column);  // the text ends there
                else if (column < text.size())
                    changed[column] = c;
                else
                    changed += c;  // one character too many
                expect_as_oracle(changed);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Column23, ::testing::Range(0, 4));

TEST(Column23Reads, EveryPrefixStopsAtItsNul) {
    const long page = sysconf(_SC_PAGESIZE);
    char* area = static_cast<char*>(
        mmap(nullptr, 2 * static_cast<std::size_t>(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(area, MAP_FAILED);
    ASSERT_EQ(mprotect(area + page, page, PROT_NONE), 0);
    for (const std::uint64_t b : {bits_of(255.99609375), bits_of(-1e-300), std::uint64_t{1}}) {
        const std::string text = number_text(b);
        for (std::size_t n = 0; n <= text.size(); ++n) {
            char* at = area + page - (n + 1);
            std::memcpy(at, text.data(), n);
            at[n] = '\0';
            SCOPED_TRACE(std::string(at));
            EXPECT_EQ(numtext::texteenreel(at).valid, oracle::parse(at).valid);
        }
    }
    munmap(area, 2 * static_cast<std::size_t>(page));
}

}  // namespace
