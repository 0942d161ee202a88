#include "scan.h"

#include "digits.h"

namespace numtext {
namespace {

// Accumulates the digits at p into w (modulo 2^64) and returns the first
// non-digit. Two digits a step halve the multiply chain; the second character
// is read only once the first is known to be a digit, so never past the NUL.
const char* read_digits(const char* p, std::uint64_t& w) {
    for (;;) {
        const unsigned d0 = digit_value(p[0]);
        if (d0 > 9) return p;
        const unsigned d1 = digit_value(p[1]);
        if (d1 > 9) {
            w = w * 10 + d0;
            return p + 1;
        }
        w = w * 100 + (d0 * 10 + d1);
        p += 2;
    }
}

}  // namespace

scanned scan(const char* text) noexcept {
    scanned s{};
    if (text == nullptr) return s;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p == '+' || *p == '-') s.negative = *p++ == '-';

    s.begin = p;
    std::uint64_t w = 0;
    const char* int_start = p;
    p = read_digits(p, w);
    std::int64_t digits = p - int_start;
    std::int64_t fraction = 0;
    if (*p == '.') {
        const char* frac_start = ++p;
        p = read_digits(p, w);
        fraction = p - frac_start;
        digits += fraction;
    }
    if (digits == 0) return s;
    s.end = p;

    std::int64_t exponent = 0;
    if (*p == 'E' || *p == 'e') {
        ++p;
        bool negative_exponent = false;
        if (*p == '+' || *p == '-') negative_exponent = *p++ == '-';
        if (!is_digit(*p)) return s;
        for (; is_digit(*p); ++p)
            if (exponent < exponent_limit) exponent = exponent * 10 + (*p - '0');
        if (negative_exponent) exponent = -exponent;
    }
    if (*p != '\0') return s;

    s.low_digits = w;
    s.digits = digits;
    s.exponent = exponent - fraction;
    s.valid = true;
    return s;
}

}  // namespace numtext
