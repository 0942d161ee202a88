// The building blocks checked against GMP: the power-of-ten table, the wide
// and big-integer arithmetic, the decimal exponent.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <random>

#include "bignum.h"
#include "decimal_exponent.h"
#include "format_exact.h"
#include "parse_exact.h"
#include "helpers.h"
#include "oracle.h"
#include "pow10.h"
#include "wide.h"

namespace {
using namespace testing_numtext;

// Imports the value as one native-endian word, so the result does not depend on the width of
// unsigned long.
mpz_class mpz_of(std::uint64_t v) {
    mpz_class r;
    mpz_import(r.get_mpz_t(), 1, 1, sizeof v, 0, 0, &v);
    return r;
}

mpz_class mpz_of(numtext::uint128 v) { return (mpz_of(v.hi) << 64) + mpz_of(v.lo); }

mpz_class mpz_of(numtext::uint192 v) { return (mpz_of(v.w[2]) << 128) + (mpz_of(v.w[1]) << 64) + mpz_of(v.w[0]); }

// Limbs are 32 bits wide with the least significant first, so the sum is built from the top limb
// down. A size of 0 gives zero.
mpz_class mpz_of(const numtext::bignum& b) {
    mpz_class r;
    for (int i = b.size - 1; i >= 0; --i) r = (r << 32) + b.limb[i];
    return r;
}

mpz_class pow_ui(unsigned long base, unsigned long n) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), base, n);
    return r;
}

// T * 2^s <= 10^q < (T + 1) * 2^s, T exact where promised.
TEST(Internals, PowerOfTenTableBracketsEveryPower) {
    for (int q = numtext::pow10_min; q <= numtext::pow10_max; ++q) {
        SCOPED_TRACE(q);
        const mpz_class t = mpz_of(numtext::pow10(q));
        const int s = numtext::pow10_shift(q);
        // Exactly 128 bits means the top bit is set in each entry, so no precision is lost to
        // leading zeros.
        ASSERT_EQ(mpz_sizeinbase(t.get_mpz_t(), 2), 128u);
        // Compare 10^q with t * 2^s as integers: move every factor to one side.
        mpz_class ten = q >= 0 ? pow_ui(10, q) : mpz_class(1);
        // A negative q makes 10^q a fraction, so both bounds are multiplied by 10^-q instead. For
        // q = -1 the test becomes 10 * T * 2^s <= 1 < 10 * (T + 1) * 2^s.
        mpz_class den = q >= 0 ? mpz_class(1) : pow_ui(10, -q);
        mpz_class lo = t * den, hi = (t + 1) * den;
        if (s >= 0) {
            lo <<= s;
            hi <<= s;
        } else {
            // A negative s would also leave a fraction, so the shift moves to the other side of
            // the comparison.
            ten <<= -s;
        }
        EXPECT_LE(lo, ten);
        EXPECT_LT(ten, hi);
        // Equality with the lower bound must hold for exactly those q that pow10_exact reports, so
        // a wrong flag fails in either direction.
        EXPECT_EQ(lo == ten, numtext::pow10_exact(q));
    }
}

TEST(Internals, WideProductsMatchGmp) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20000; ++i) {
        // The random right shift varies the operand length from 1 to 64 bits; plain random words
        // would nearly all be full length. Both 64-bit multipliers get the same operands and must
        // each match GMP.
        const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        const numtext::uint128 h = numtext::mul_64x64_halves(a, b), n = numtext::mul_64x64(a, b);
        ASSERT_EQ(mpz_of(h), mpz_of(a) * mpz_of(b));
        ASSERT_EQ(mpz_of(n), mpz_of(a) * mpz_of(b));
        const numtext::uint128 t{rng(), rng()};
        ASSERT_EQ(mpz_of(numtext::mul_64x128(a, t)), mpz_of(a) * mpz_of(t));
    }
    // All-ones operands give the largest partial products and carries, which random operands are
    // unlikely to reach.
    const std::uint64_t all = ~std::uint64_t{0};
    EXPECT_EQ(mpz_of(numtext::mul_64x64_halves(all, all)), mpz_of(all) * mpz_of(all));
    EXPECT_EQ(mpz_of(numtext::mul_64x128(all, {all, all})), mpz_of(all) * mpz_of(numtext::uint128{all, all}));
}

TEST(Internals, WideBitAccess) {
    std::mt19937_64 rng(12);
    for (int i = 0; i < 2000; ++i) {
        const numtext::uint192 x{{rng(), rng() >> (rng() % 64), rng() >> (rng() % 64)}};
        const mpz_class v = mpz_of(x);
        // Steps of 1 to 7 start from 0 and change with each round, so the positions tested vary
        // and include ones on and beside word boundaries. Near the top, the expected window is
        // filled with zeros from above.
        for (int p = 0; p < 192; p += 1 + static_cast<int>(rng() % 7)) {
            const mpz_class window = (v >> p) & ((mpz_class(1) << 64) - 1);
            ASSERT_EQ(mpz_of(numtext::bits_from(x, p)), window) << p;
            const mpz_class low = v & ((mpz_class(1) << p) - 1);
            ASSERT_EQ(numtext::any_below(x, p), low != 0) << p;
            const mpz_class sum = (v + (mpz_class(1) << p)) & ((mpz_class(1) << 192) - 1);  // a carry out is dropped
            ASSERT_EQ(mpz_of(numtext::add_pow2(x, p)), sum) << p;
        }
        ASSERT_EQ(numtext::top_bit(x), static_cast<int>(mpz_sizeinbase(v.get_mpz_t(), 2)) - 1);
    }
}

// mpz_export writes the least significant limb first and reports how many it wrote, which is 0 for
// zero. It does not know the capacity of b.limb, so the value must fit.
numtext::bignum big_of(const mpz_class& v) {
    numtext::bignum b{};
    std::size_t count = 0;
    mpz_export(b.limb, &count, -1, sizeof b.limb[0], 0, 0, v.get_mpz_t());
    b.size = static_cast<int>(count);
    return b;
}

// Operand sizes up to the largest the exact paths form (5^1123 times 64 bits).
TEST(Internals, BigArithmeticMatchesGmp) {
    std::mt19937_64 rng(13);
    for (int i = 0; i < 3000; ++i) {
        numtext::bignum a{};
        // The operand is built by the functions under test and then read back as va. The later
        // checks therefore compare each operation with GMP on the same stored limbs, not with a
        // separately computed product.
        numtext::big_set(a, rng() >> (rng() % 64));
        numtext::big_mul_pow5(a, static_cast<int>(rng() % 1124));
        numtext::big_mul_small(a, static_cast<std::uint32_t>(rng()));
        numtext::big_add_small(a, static_cast<std::uint32_t>(rng()));
        const mpz_class va = mpz_of(a);

        const std::uint64_t m = rng() >> (rng() % 64);
        numtext::bignum p{};
        numtext::big_mul_u64(a, m, p);
        ASSERT_EQ(mpz_of(p), va * mpz_of(m));

        // big_div_small replaces its operand with the quotient and returns the remainder, so it
        // works on a copy; a is still needed for the comparisons below.
        numtext::bignum q = a;
        // Setting the low bit keeps the divisor from being zero after the cut to 32 bits.
        const std::uint32_t d = static_cast<std::uint32_t>(rng() | 1);
        const std::uint32_t r = numtext::big_div_small(q, d);
        ASSERT_EQ(mpz_of(q), va / d);
        ASSERT_EQ(mpz_class(r), va % d);

        // a * 2^shift against values equal to it and one either side.
        const int shift = static_cast<int>(rng() % 400) - 200;
        // A right shift drops low bits, so delta 0 need not mean equal. With a = 5 and shift = -1,
        // shifted is 2, yet 5/2 is greater than 2. The expected result therefore comes from
        // comparing 5 with 2 << 1 = 4, where nothing is dropped.
        const mpz_class shifted = shift >= 0 ? mpz_class(va << shift) : mpz_class(va >> -shift);
        for (int delta = -1; delta <= 1; ++delta) {
            const mpz_class t = shifted + delta;
            if (t < 0) continue;
            const int want = shift >= 0 ? cmp(va << shift, t) : cmp(va, t << -shift);
            // GMP's cmp promises only a sign, so it is reduced to -1, 0 or 1 before the
            // comparison.
            ASSERT_EQ(numtext::big_compare_shifted(a, shift, big_of(t)), (want > 0) - (want < 0))
                << "shift " << shift << " delta " << delta;
        }
    }
}

// A 54-bit factor times 5^1123 takes about 2662 bits, or 84 limbs of 32 bits. The strict size
// check also requires at least one limb to remain unused.
TEST(Internals, BigMulPow5AtTheLargestExponent) {
    numtext::bignum a{};
    numtext::big_set(a, (std::uint64_t{1} << 54) - 1);
    numtext::big_mul_pow5(a, 1123);
    EXPECT_EQ(mpz_of(a), mpz_of((std::uint64_t{1} << 54) - 1) * pow_ui(5, 1123));
    EXPECT_LT(a.size, numtext::big_limbs);
}

// Around every power of ten and at the ends of every binade.
TEST(Internals, DecimalExponentIsExact) {
    std::vector<std::uint64_t> probes;
    // Biased exponents 0 to 2046 cover the finite values; 2047 is left to infinity and NaN.
    // Exponent 0 starts at pattern 1 because zero has no decimal exponent.
    for (std::uint64_t biased = 0; biased < 2047; ++biased) {
        probes.push_back(biased << 52 | (biased == 0 ? 1 : 0));
        probes.push_back(biased << 52 | ((std::uint64_t{1} << 52) - 1));
    }
    for (int k = -323; k <= 308; ++k) {
        const std::uint64_t b = oracle::nearest({false, "1", std::to_string(k)});
        for (std::uint64_t d = 0; d < 3; ++d) {
            // This guard keeps zero out and stops the subtraction from wrapping. For 1e-323 the
            // nearest pattern is 2, so only 2 and 1 are added on this side.
            if (b > d) probes.push_back(b - d);
            if (b + d < inf_bits) probes.push_back(b + d);
        }
    }
    for (const std::uint64_t b : probes) {
        if (b == 0) continue;
        ASSERT_EQ(numtext::decimal_exponent(b), oracle::decimal_exponent(b)) << std::hex << b;
    }
}

// The exact stages on their own, including inputs the fast stages almost
// never hand them (most values they settle first).
TEST(Internals, FormatExactStageSettlesEitherCandidate) {
    std::mt19937_64 rng(14);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t b = rng() & ~sign;
        if (b >= inf_bits || b == 0) continue;
        if (i % 4 == 0) b &= (std::uint64_t{1} << 52) - 1;  // subnormals
        if (b == 0) continue;
        const oracle::decimal_text exact = oracle::exact_value(b);
        // Scaling by 10^q puts v in [10^14, 10^15), so its integer part has 15 digits. Rounding
        // can still carry n up to 10^15 itself.
        const long q = 14 - oracle::decimal_exponent(b);
        // floor(v * 10^q + 1/2) with v = digits * 10^exponent
        mpz_class num(exact.digits), den(1);
        const long e = std::stol(exact.exponent) + q;
        if (e >= 0)
            num *= pow_ui(10, e);
        else
            den = pow_ui(10, -e);
        // Adding one half is done in integers by doubling both terms. For 5/2 this gives (10 + 2)
        // / 4 = 3, so a tie goes up.
        const mpz_class n = (2 * num + den) / (2 * den);
        const numtext::unpacked v = numtext::decode(b);
        const std::uint64_t want = n.get_ui();
        // The last argument is a candidate that may be one too low. The function must step up from
        // want - 1 and must also stay at want, so both of its outcomes are tested on the same
        // value.
        ASSERT_EQ(numtext::round_half_up_exact(v, static_cast<int>(q), want - 1), want) << std::hex << b;
        ASSERT_EQ(numtext::round_half_up_exact(v, static_cast<int>(q), want), want) << std::hex << b;
    }
}

TEST(Internals, ParseExactStageWalksUpFromBelow) {
    std::mt19937_64 rng(15);
    for (int i = 0; i < 3000; ++i) {
        // One round in ten allows up to 1200 digits, the others up to 30. The first digit is then
        // made nonzero, so count is the number of significant digits.
        std::string digits(1 + rng() % (i % 10 == 0 ? 1200 : 30), '0');
        for (char& c : digits) c = static_cast<char>('0' + rng() % 10);
        digits[0] = static_cast<char>('1' + rng() % 9);
        const long count = static_cast<long>(digits.size());
        // Subtracting count makes the magnitude independent of the length: the leading digit's
        // exponent runs from -324 to 305. Long digit strings therefore neither overflow nor vanish
        // just by being long.
        const long exponent = static_cast<long>(rng() % 630) - 323 - count;
        const std::uint64_t want = oracle::nearest({false, digits, std::to_string(exponent)});
        const numtext::significand s{digits.data(), digits.data() + digits.size(), count, exponent};
        // The start lies up to three patterns below the answer and must be raised to it; k = 0
        // checks that a correct start is left alone. The bound k <= want prevents wrapping below
        // pattern 0.
        for (std::uint64_t k = 0; k <= 3 && k <= want; ++k)
            ASSERT_EQ(numtext::exact_binary64(s, want - k), want) << digits.substr(0, 30) << "e" << exponent;
    }
}

}  // namespace
