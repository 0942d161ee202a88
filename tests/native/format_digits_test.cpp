// The digits of the number text: the eight-digit writer on every value it can
// be given, and the division by 10^8 around the multiples it decides between.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "format_digits.h"

namespace {

// Every v below 10^8, in four shards, against a decimal counter.
class EightDigits : public ::testing::TestWithParam<int> {};

TEST_P(EightDigits, EveryValue) {
    constexpr std::uint32_t shard = 25000000;
    const std::uint32_t first = shard * static_cast<std::uint32_t>(GetParam());
    char want[9];
    std::snprintf(want, sizeof want, "%08u", first);
    for (std::uint32_t v = first; v < first + shard; ++v) {
        char got[8];
        numtext::put_eight(got, v);
        std::uint64_t g, w;
        std::memcpy(&g, got, 8);
        std::memcpy(&w, want, 8);
        if (g != w) FAIL() << v << " gave " << std::string(got, 8);
        for (int i = 7; i >= 0 && ++want[i] > '9'; --i) want[i] = '0';
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EightDigits, ::testing::Range(0, 4));

TEST(FormatDigits, LeadDigitAndSix) {
    for (const std::uint32_t v : {0u, 1u, 999999u, 1000000u, 1000001u, 9999999u}) {
        char six[6];
        EXPECT_EQ(numtext::lead_and_six(v, six), v / 1000000) << v;
        char want[7];
        std::snprintf(want, sizeof want, "%06u", v % 1000000);
        EXPECT_EQ(std::string(six, 6), want) << v;
    }
}

// n / 10^8 for the 15-digit n of the text (below 2^50): at and beside every
// kind of multiple, at the top of the range, and at random.
TEST(FormatDigits, DivisionByTenToTheEight) {
    constexpr std::uint64_t e8 = 100000000, top = (std::uint64_t{1} << 50) - 1;
    std::vector<std::uint64_t> probes{0, 1, e8 - 1, e8, e8 + 1, top, top - 1, 999999999999999, 1000000000000000};
    std::mt19937_64 rng(21);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t k = (rng() & top) / e8;
        for (const std::uint64_t n : {k * e8 - 1, k * e8, k * e8 + 1, k * e8 + e8 - 1})
            if (n <= top) probes.push_back(n);
        probes.push_back(rng() & top);
    }
    for (const std::uint64_t n : probes) ASSERT_EQ(numtext::div_1e8(n), n / e8) << n;
}

}  // namespace
