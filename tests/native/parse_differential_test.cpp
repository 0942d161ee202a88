// texteenreel against the exact oracle on generated texts: round trips of
// random binary64, random decimals in every spelling, midpoints and their
// near neighbours, long mantissas, and mutated (often invalid) texts.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>

#include "helpers.h"
#include "oracle.h"

namespace {
using namespace testing_numtext;

void expect_same(const std::string& text) {
    const numtext::parse_result got = numtext::texteenreel(text.c_str());
    const oracle::parsed want = oracle::parse(text);
    ASSERT_EQ(got.valid, want.valid) << text;
    ASSERT_EQ(got.bits, want.bits) << text;
}

std::uint64_t random_finite(std::mt19937_64& rng) {
    for (;;) {
        const std::uint64_t b = rng() & ~sign;
        if (b < inf_bits) return b;
    }
}

std::string digit_string(std::mt19937_64& rng, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    return s;
}

// One decimal value written in a random spelling: blanks, sign, leading
// zeros, the point anywhere (or not at all), e or E, signed exponents with
// leading zeros.
std::string spell(std::mt19937_64& rng, bool negative, std::string digits, long exponent) {
    std::string s(rng() % 4 == 0 ? rng() % 3 : 0, ' ');
    if (negative)
        s += '-';
    else if (rng() % 4 == 0)
        s += '+';
    if (rng() % 4 == 0) digits = std::string(rng() % 30, '0') + digits;
    const std::size_t point = rng() % (digits.size() + 2);  // past the end: no point
    if (point <= digits.size()) {
        exponent += static_cast<long>(point) - static_cast<long>(digits.size());
        digits.insert(point, ".");
        if (digits == ".") digits = "0.";
    }
    s += digits;
    if (exponent != 0 || rng() % 3 == 0) {
        s += rng() % 2 ? 'e' : 'E';
        if (exponent < 0)
            s += '-';
        else if (rng() % 2)
            s += '+';
        s += std::string(rng() % 5 == 0 ? rng() % 4 : 0, '0') + std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return s;
}

class ParseRandom : public ::testing::TestWithParam<int> {};

// Shortest and 17-digit texts of random binary64 give back the same bits.
TEST_P(ParseRandom, RoundTrips) {
    std::mt19937_64 rng(4000 + GetParam());
    for (int i = 0; i < 40000; ++i) {
        const std::uint64_t b = random_finite(rng) | (rng() % 2 ? sign : 0);
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, double_of(b));
        ASSERT_EQ(numtext::texteenreel(std::string(buf, r.ptr).c_str()).bits, b) << std::string(buf, r.ptr);
        std::snprintf(buf, sizeof buf, "%.17e", double_of(b));
        ASSERT_EQ(numtext::texteenreel(buf).bits, b) << buf;
    }
}

// Up to 40 random digits with exponents across the whole range and beyond.
TEST_P(ParseRandom, ShortDecimals) {
    std::mt19937_64 rng(5000 + GetParam());
    for (int i = 0; i < 60000; ++i) {
        const std::string digits = digit_string(rng, 1 + rng() % 40);
        const long exponent = static_cast<long>(rng() % 700) - 360 - static_cast<long>(digits.size());
        expect_same(spell(rng, rng() % 2, digits, exponent));
    }
}

// The exact midpoint above a random binary64 (a tie), the same with its last
// digit dropped (just below), with a far 1 appended (just above), and rounded
// to 17 to 25 digits (near ties that short texts reach).
TEST_P(ParseRandom, Midpoints) {
    std::mt19937_64 rng(6000 + GetParam());
    for (int i = 0; i < 1500; ++i) {
        const std::uint64_t b = random_finite(rng);
        const oracle::decimal_text mid = oracle::midpoint_above(b);
        const long e = std::stol(mid.exponent);
        const std::string& d = mid.digits;
        expect_same(spell(rng, false, d, e));
        expect_same(spell(rng, false, d.substr(0, d.size() - 1), e + 1));
        const std::size_t zeros = rng() % 50;
        expect_same(spell(rng, false, d + std::string(zeros, '0') + "1", e - 1 - static_cast<long>(zeros)));
        const std::size_t keep = 17 + rng() % 9;
        if (d.size() > keep) {
            const long shifted = e + static_cast<long>(d.size() - keep);
            expect_same(spell(rng, false, d.substr(0, keep), shifted));
            std::string up = d.substr(0, keep);
            for (std::size_t k = up.size(); k-- > 0;) {
                if (up[k] != '9') {
                    ++up[k];
                    break;
                }
                up[k] = '0';
            }
            expect_same(spell(rng, false, up, shifted));
        }
    }
}

// Mantissas of 20 to 3000 digits with values across the range.
TEST_P(ParseRandom, LongDecimals) {
    std::mt19937_64 rng(7000 + GetParam());
    for (int i = 0; i < 2000; ++i) {
        const std::size_t n = 20 + (rng() % 4 == 0 ? rng() % 3000 : rng() % 60);
        std::string digits = digit_string(rng, n);
        if (rng() % 3 == 0) digits += std::string(rng() % 900, '0');  // trailing zeros
        const long exponent = static_cast<long>(rng() % 680) - 340 - static_cast<long>(digits.size());
        expect_same(spell(rng, rng() % 2, digits, exponent));
    }
}

// Valid texts with one character replaced, inserted or removed: mostly
// invalid, sometimes a different valid number.
TEST_P(ParseRandom, Mutations) {
    std::mt19937_64 rng(8000 + GetParam());
    const char alphabet[] = "0123456789+-.eE ,\tx";
    for (int i = 0; i < 40000; ++i) {
        std::string s = spell(rng, rng() % 2, digit_string(rng, 1 + rng() % 20), static_cast<long>(rng() % 40) - 20);
        const std::size_t at = rng() % (s.size() + 1);
        const char c = alphabet[rng() % (sizeof alphabet - 1)];
        switch (rng() % 3) {
            case 0:
                if (at < s.size()) s[at] = c;
                break;
            case 1: s.insert(at, 1, c); break;
            default:
                if (at < s.size()) s.erase(at, 1);
                break;
        }
        expect_same(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ParseRandom, ::testing::Range(0, 4));

}  // namespace
