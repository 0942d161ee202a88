/*
 * Converts between decimal text and binary64 in integer arithmetic, so no floating-point rounding
 * enters a result. On the way in, parse splits the text and joins its digits into one integer with
 * an exponent; nearest then forms a ratio and round_ratio rounds it once. On the way out, exact_of
 * turns the bits into a fraction over a power of two, which number_text rounds to 15 digits and
 * decimal_of expands in full. The compiled pattern in parse is the only state kept between calls.
 */
#include "oracle.h"

#include <gmpxx.h>
#include <regex.h>

#include <cstdio>
#include <stdexcept>

namespace oracle {
namespace {

mpz_class pow_ui(unsigned long base, unsigned long n) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), base, n);
    return r;
}

// floor(log2(num / den)) for positive num, den.
long floor_log2(const mpz_class& num, const mpz_class& den) {
    // The difference in bit lengths is either the answer or one too high, so one comparison
    // settles it. For 4/7 both lengths are 3 and l is 0, but 4 < 7 gives -1.
    long l =
        static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    // num / den lies in [2^(l-1), 2^(l+1)).
    mpz_class lhs = num, rhs = den;
    if (l >= 0)
        rhs <<= l;
    else
        lhs <<= -l;
    return lhs >= rhs ? l : l - 1;
}

// Nearest binary64 magnitude bits to num / den > 0.
std::uint64_t round_ratio(const mpz_class& num, const mpz_class& den) {
    // e2 is the weight of the last kept bit, chosen so that the quotient has 53 bits. The clamp at
    // -1074 leaves fewer bits for subnormals, so they too are rounded only once.
    long e2 = floor_log2(num, den) - 52;
    if (e2 < -1074) e2 = -1074;
    mpz_class n = num, d = den;
    if (e2 >= 0)
        d <<= e2;
    else
        n <<= -e2;
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    const int c = cmp(2 * r, d);
    if (c > 0 || (c == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
    // Rounding up may carry into a 54th bit; the quotient is then a power of two and halves
    // exactly.
    if (q == mpz_class(1) << 53) {
        q >>= 1;
        ++e2;
    }
    const std::uint64_t m = mpz_get_ui(q.get_mpz_t());
    if (m < (std::uint64_t{1} << 52)) return m;  // subnormal (or the smallest normal reached by rounding)
    // The bias 1023 plus 52 fraction bits gives 1075: for 1.0, e2 is -52 and the result 1023.
    const long biased = e2 + 1075;
    if (biased >= 2047) return std::uint64_t{0x7FF} << 52;
    return (static_cast<std::uint64_t>(biased) << 52) | (m - (std::uint64_t{1} << 52));
}

struct rational {
    mpz_class num, den;  // value = num / den
};

// Needs the sign bit cleared, since it would be read as part of the exponent. The fraction is not
// reduced, but its denominator is a power of two, as decimal_of requires.
rational exact_of(std::uint64_t magnitude) {
    const int biased = static_cast<int>(magnitude >> 52);
    const std::uint64_t frac = magnitude & ((std::uint64_t{1} << 52) - 1);
    mpz_class m;
    mpz_set_ui(m.get_mpz_t(), biased ? frac | (std::uint64_t{1} << 52) : frac);
    const long e = biased ? biased - 1075 : -1074;
    if (e >= 0) return {m << e, 1};
    return {m, mpz_class(1) << -e};
}

decimal_text decimal_of(const rational& x) {
    // den is a power of two 2^k: num / 2^k = num * 5^k / 10^k.
    const long k = static_cast<long>(mpz_sizeinbase(x.den.get_mpz_t(), 2)) - 1;
    std::string digits = mpz_class(x.num * pow_ui(5, static_cast<unsigned long>(k))).get_str();
    long e = -k;
    while (digits.size() > 1 && digits.back() == '0') {  // the last digit is significant
        digits.pop_back();
        ++e;
    }
    return {false, digits, std::to_string(e)};
}

}  // namespace

std::uint64_t nearest(const decimal_text& d) {
    const std::uint64_t sign = d.negative ? std::uint64_t{1} << 63 : 0;
    const mpz_class m(d.digits, 10);
    if (m == 0) return sign;
    // GMP rejects a leading plus sign, so it is removed first.
    const mpz_class x(d.exponent[0] == '+' ? d.exponent.substr(1) : d.exponent, 10);
    const long ndigits = static_cast<long>(m.get_str().size());
    const mpz_class sci = x + (ndigits - 1);  // value in [10^sci, 10^(sci+1))
    // Cutting off far outside the binary64 range keeps the powers below small even when the
    // exponent has thousands of digits. The test uses the leading digit's position, so a long
    // integer with a large negative exponent still gets through.
    if (sci > 400) return sign | std::uint64_t{0x7FF} << 52;
    if (sci < -400) return sign;
    const long e = x.get_si();
    if (e >= 0) return sign | round_ratio(m * pow_ui(10, e), 1);
    return sign | round_ratio(m, pow_ui(10, -e));
}

parsed parse(std::string_view text) {
    static const regex_t* re = [] {
        static regex_t r;
        const char* pattern = "^ *([+-]?)([0-9]*)(\\.([0-9]*))?([eE]([+-]?[0-9]+))?$";
        if (regcomp(&r, pattern, REG_EXTENDED) != 0) throw std::runtime_error("regcomp");
        return &r;
    }();
    const std::string s(text);
    // regexec stops at the first NUL and would accept the text before it.
    if (s.find('\0') != std::string::npos) return {0, false};
    regmatch_t g[7];
    if (regexec(re, s.c_str(), 7, g, 0) != 0) return {0, false};
    auto group = [&](int i) { return g[i].rm_so < 0 ? std::string() : s.substr(g[i].rm_so, g[i].rm_eo - g[i].rm_so); };
    const std::string whole = group(2), fraction = group(4), exponent = group(6);
    // The pattern lets both digit groups be empty, so a lone "." or "e5" is rejected here.
    if (whole.empty() && fraction.empty()) return {0, false};
    // digits * 10^(exponent - fraction digits)
    const mpz_class e = mpz_class(exponent.empty() ? "0" : (exponent[0] == '+' ? exponent.substr(1) : exponent), 10) -
                        static_cast<long>(fraction.size());
    // For "12.5e3" this passes digits 125 and exponent 3 - 1 = 2.
    return {nearest({group(1) == "-", whole + fraction, e.get_str()}), true};
}

std::string number_text(std::uint64_t bits) {
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
    const std::uint64_t inf = std::uint64_t{0x7FF} << 52;
    if (magnitude > inf) return std::string(20, ' ') + "Nan";
    if (magnitude == inf) return std::string(19, ' ') + (negative ? "-Inf" : "+Inf");
    const char sign = negative ? '-' : ' ';
    if (magnitude == 0) return std::string(1, sign) + "0.00000000000000E+0000";
    const rational x = exact_of(magnitude);
    long e = decimal_exponent(magnitude);
    // N = floor(v * 10^(14 - e) + 1/2)
    mpz_class num = x.num, den = x.den;
    if (14 - e >= 0)
        num *= pow_ui(10, 14 - e);
    else
        den *= pow_ui(10, e - 14);
    mpz_class n = (2 * num + den) / (2 * den);
    // A carry such as 9.999999999999999 gives 10^15, one digit too many, so it becomes 10^14 with
    // the next exponent.
    if (n == pow_ui(10, 15)) {
        n = pow_ui(10, 14);
        ++e;
    }
    const std::string d = n.get_str();
    char out[32];
    std::snprintf(out, sizeof out, "%c%c.%sE%c%04ld", sign, d[0], d.substr(1).c_str(), e < 0 ? '-' : '+',
                  e < 0 ? -e : e);
    return out;
}

long decimal_exponent(std::uint64_t bits) {
    // From the digit count of a large enough integer multiple: v * 10^400 is
    // far above 1 for every binary64.
    const rational x = exact_of(bits);
    // The smallest subnormal, about 4.9e-324, becomes a 77-digit integer, and 77 - 1 - 400 = -324.
    // Dropping the fraction does not change the digit count.
    const mpz_class big = x.num * pow_ui(10, 400) / x.den;
    return static_cast<long>(big.get_str().size()) - 1 - 400;
}

decimal_text exact_value(std::uint64_t bits) { return decimal_of(exact_of(bits)); }

decimal_text midpoint_above(std::uint64_t bits) {
    // For the largest finite value, bits + 1 is the pattern of infinity, which exact_of reads as
    // 2^1024. That is the upper neighbour the overflow boundary needs.
    const rational a = exact_of(bits), b = exact_of(bits + 1);
    // Both denominators are powers of two; bring them to the larger one.
    const mpz_class den = a.den > b.den ? a.den : b.den;
    const mpz_class sum = a.num * (den / a.den) + b.num * (den / b.den);
    return decimal_of({sum, den * 2});
}

}  // namespace oracle
