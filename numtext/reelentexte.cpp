// Binary64 to the 23-column number text: the decimal exponent, then the 15
// digits rounded half up (fast stage, exact stage when undecided), then the
// layout.
#include "binary64.h"
#include "decimal_exponent.h"
#include "format_exact.h"
#include "format_fast.h"
#include "numtext.h"

namespace numtext {
namespace {

constexpr std::uint64_t pow10_14 = 100000000000000;
constexpr std::uint64_t pow10_15 = 10 * pow10_14;

struct Digits15 {
    std::uint64_t n;  // 10^14 <= n < 10^15, or 0 for zero
    int e;            // decimal exponent of the first digit
};

Digits15 digits15(std::uint64_t magnitude) {
    if (magnitude == 0) return {0, 0};
    const Binary v = decode(magnitude);
    int e = decimal_exponent(magnitude);
    const int q = 14 - e;
    const Rounding r = round_half_up_scaled(v, q);
    std::uint64_t n = r.decided ? r.n : round_half_up_exact(v, q, r.n);
    if (n == pow10_15) {  // 9.999999999999995 and above round to 10
        n = pow10_14;
        ++e;
    }
    return {n, e};
}

// Writes `count` decimal digits of v, most significant first.
void put_digits(char* p, std::uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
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

    const Digits15 d = digits15(magnitude);
    const std::uint64_t tail = d.n % pow10_14;  // the 14 digits after the point
    out[0] = negative ? '-' : ' ';
    out[1] = static_cast<char>('0' + d.n / pow10_14);
    out[2] = '.';
    put_digits(out + 3, static_cast<std::uint32_t>(tail / 10000000), 7);
    put_digits(out + 10, static_cast<std::uint32_t>(tail % 10000000), 7);
    out[17] = 'E';
    out[18] = d.e < 0 ? '-' : '+';
    put_digits(out + 19, static_cast<std::uint32_t>(d.e < 0 ? -d.e : d.e), 4);
    out[23] = '\0';
}

}  // namespace numtext
