#include "scan.h"

namespace numtext {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Scan scan(const char* text) noexcept {
    Scan s{};
    if (text == nullptr) return s;
    const char* p = text;
    while (*p == ' ') ++p;
    if (*p == '+' || *p == '-') s.negative = *p++ == '-';

    s.begin = p;
    std::uint64_t w = 0;
    const char* int_start = p;
    while (is_digit(*p)) w = w * 10 + static_cast<unsigned>(*p++ - '0');
    std::int64_t digits = p - int_start;
    std::int64_t fraction = 0;
    if (*p == '.') {
        const char* frac_start = ++p;
        while (is_digit(*p)) w = w * 10 + static_cast<unsigned>(*p++ - '0');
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
