// reelentexte against the exact oracle: random bit patterns over every
// exponent, and values at and around 15-digit ties.
#include <gtest/gtest.h>

#include <random>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

void expect_same(std::uint64_t bits) {
    ASSERT_EQ(number_text(bits), oracle::number_text(bits)) << "bits 0x" << std::hex << bits;
}

class FormatRandom : public ::testing::TestWithParam<int> {};

// Uniform bit patterns cover every binary exponent alike; every eighth one is
// forced subnormal, which uniform patterns almost never give.
TEST_P(FormatRandom, BitPatterns) {
    std::mt19937_64 rng(1000 + GetParam());
    for (int i = 0; i < 125000; ++i) {
        std::uint64_t bits = rng();
        if (i % 8 == 0) bits &= sign | ((std::uint64_t{1} << 52) - 1);
        expect_same(bits);
    }
}
INSTANTIATE_TEST_SUITE_P(Shards, FormatRandom, ::testing::Range(0, 8));

class FormatNearTies : public ::testing::TestWithParam<int> {};

// The binary64 nearest a 16-digit decimal ending in 5, and its neighbours:
// all within a unit or two of a rounding boundary.
TEST_P(FormatNearTies, AroundDecimalTies) {
    std::mt19937_64 rng(2000 + GetParam());
    for (int i = 0; i < 25000; ++i) {
        const std::uint64_t head = 100000000000000 + rng() % 900000000000000;
        const int e = static_cast<int>(rng() % 633) - 324;  // first digit's exponent
        const std::uint64_t b = oracle::nearest({false, std::to_string(head) + "5", std::to_string(e - 15)});
        for (std::uint64_t d = 0; d < 5; ++d) {
            const std::uint64_t n = b + d - 2;
            if (n < inf_bits) expect_same(n);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Shards, FormatNearTies, ::testing::Range(0, 4));

// Binary64 values that are exactly 16-digit decimals ending in 5: u / 2^t
// with u odd and u * 5^t of 16 digits, and integers (t = 0), and ten times
// those integers.
TEST(FormatExactTies, EveryScale) {
    std::mt19937_64 rng(3000);
    for (int t = 0; t <= 22; ++t) {
        std::uint64_t p5 = 1;
        for (int k = 0; k < t; ++k) p5 *= 5;
        const std::uint64_t lo = (1000000000000000 + p5 - 1) / p5, hi = 9999999999999999 / p5;
        if (lo > hi) continue;
        for (int i = 0; i < 2000; ++i) {
            std::uint64_t u = lo + rng() % (hi - lo + 1);
            if (t == 0)
                u = u / 10 * 10 + 5;  // integers: end in 5
            else
                u |= 1;
            if (u > hi) continue;
            const double v = static_cast<double>(u) / static_cast<double>(std::uint64_t{1} << t);  // exact
            expect_same(bits_of(v));
            if (t == 0 && u * 10 < (std::uint64_t{1} << 53) * 2) expect_same(bits_of(v * 10));
        }
    }
}

}  // namespace
