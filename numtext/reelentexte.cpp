// Binary64 to the 23-column number text: the decimal exponent, then the 15
// digits rounded half up (one product, the full product and the exact stage
// when undecided), then the layout, two digits at a time.
#include "binary64.h"
#include "column23.h"
#include "decimal_exponent.h"
#include "format_exact.h"
#include "format_digits.h"
#include "format_fast.h"
#include "numtext.h"

namespace numtext {
namespace {

constexpr std::uint64_t pow10_14 = 100000000000000;
constexpr std::uint64_t pow10_15 = 10 * pow10_14;

struct digits15_t {
    std::uint64_t n;  // 10^14 <= n < 10^15, or 0 for zero
    int e;            // decimal exponent of the first digit
};

// The rounding the one-product stage leaves open: out of line, as the stages
// behind it need large frames.
[[gnu::noinline]] std::uint64_t round_half_up_slow(unpacked v, int q) {
    const scaled_rounding r = round_half_up_scaled(v, q);
    return r.decided ? r.n : round_half_up_exact(v, q, r.n);
}

inline digits15_t digits15(std::uint64_t magnitude) {
    if (magnitude == 0) return {0, 0};
    const unpacked v = decode(magnitude);
    int e = decimal_exponent(magnitude);
    const int q = 14 - e;
    const scaled_rounding r = quick_half_up_scaled(v, q);
    std::uint64_t n = r.decided ? r.n : round_half_up_slow(v, q);
    if (n == pow10_15) {  // 9.999999999999995 and above round to 10
        n = pow10_14;
        ++e;
    }
    return {n, e};
}

void put_special(const char* word, int length, char (&out)[24]) {
    for (int i = 0; i < number_text_length; ++i) out[i] = ' ';
    for (int i = 0; i < length; ++i) out[number_text_length - length + i] = word[i];
    out[number_text_length] = '\0';
}

}  // namespace

void reelentexte(std::uint64_t bits, char (&out)[24]) noexcept {
    const bool negative = (bits & sign_bit) != 0;
    const std::uint64_t magnitude = bits & ~sign_bit;
    if (magnitude > infinity_bits) return put_special("Nan", 3, out);
    if (magnitude == infinity_bits) return put_special(negative ? "-Inf" : "+Inf", 4, out);

    using namespace column23;
    const digits15_t d = digits15(magnitude);
    // n = a * 10^8 + b: a holds the first seven digits, b the last eight.
    const std::uint32_t a = div_1e8(d.n);
    const std::uint32_t b = static_cast<std::uint32_t>(d.n) - a * 100000000u;
    out[sign] = negative ? '-' : ' ';
    out[lead] = static_cast<char>('0' + lead_and_six(a, out + fraction));
    out[point] = '.';
    put_eight(out + fraction + 6, b);
    out[mark] = 'E';
    out[exponent_sign] = d.e < 0 ? '-' : '+';
    const std::uint32_t e = static_cast<std::uint32_t>(d.e < 0 ? -d.e : d.e);  // at most 324
    out[exponent] = '0';
    out[exponent + 1] = static_cast<char>('0' + e / 100);
    put_pair(out + exponent + 2, e % 100);
    out[end] = '\0';
}

}  // namespace numtext
