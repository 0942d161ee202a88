// Decimal text to binary64. The DLL's own 23-column text is read from fixed
// places; any other common text (at most 19 mantissa digits, an exponent of
// at most 9 digits) in one pass. Both are rounded with one 64x64 product.
// Anything else, and the rare value that product leaves open, takes the
// general way: scan, the fast stage, then the exact stage.
#include "binary64.h"
#include "column23.h"
#include "digits.h"
#include "numtext.h"
#include "parse_exact.h"
#include "parse_fast.h"
#include "pow10.h"
#include "scan.h"

namespace numtext {
namespace {

// Up to 19 digits always fit in 64 bits.
constexpr std::int64_t fast_digits = 19;

// The mantissa without its leading zeros.
significand significant(const scanned& s) {
    const char* p = s.begin;
    std::int64_t zeros = 0;
    for (; p != s.end && (*p == '0' || *p == '.'); ++p) zeros += *p == '0';
    return {p, s.end, s.digits - zeros, s.exponent};
}

std::uint64_t magnitude(const scanned& s) {
    std::uint64_t w = s.low_digits;  // exact when there are at most 19 significant digits
    std::int64_t q = s.exponent;
    bool more = false;
    significand sig{s.begin, s.end, s.digits, s.exponent};
    if (s.digits > fast_digits) {
        sig = significant(s);
        if (sig.count > fast_digits) {
            // Keep the first 19 digits; the others only tell whether the value
            // lies strictly above them.
            w = 0;
            const char* p = sig.first;
            for (std::int64_t n = 0; n < fast_digits; ++p)
                if (*p != '.') w = w * 10 + static_cast<unsigned>(*p - '0'), ++n;
            for (; p != sig.end && !more; ++p) more = *p != '0' && *p != '.';
            q = sig.exponent + (sig.count - fast_digits);
        }
    }
    if (w == 0) return 0;
    if (q > 308) return infinity_bits;  // at least 10^309
    if (q < pow10_min) return 0;        // below 10^19 * 10^-343, under half the smallest subnormal
    const estimate e = estimate_binary64(w, static_cast<int>(q), more);
    if (e.decided) return e.bits;
    return exact_binary64(sig, e.bits);
}

// Any text: long mantissas and exponents, malformed texts, and the values the
// one-product rounding leaves open. Out of line, so that the common path keeps
// a small frame.
[[gnu::noinline]] std::uint64_t general(const char* text) {
    const scanned s = scan(text);
    if (!s.valid) return malformed_text;
    return (s.negative ? sign_bit : 0) | magnitude(s);
}

}  // namespace

namespace {

// The rounding of w * 10^q, 0 <= w < 10^19, for the common path; the rare
// value the one-product stage leaves open goes the general way.
inline std::uint64_t rounded(std::uint64_t w, int q, bool negative, const char* text) {
    const std::uint64_t sign = negative ? sign_bit : 0;
    if (w != 0 && static_cast<unsigned>(q - pow10_min) <= static_cast<unsigned>(308 - pow10_min)) {
        const estimate e = quick_binary64(w, q);
        return e.decided ? sign | e.bits : general(text);
    }
    // Zero; at least 10^309; or under 10^19 * 10^-343, half the smallest subnormal.
    return sign | (w != 0 && q > 308 ? infinity_bits : 0);
}

}  // namespace

std::uint64_t texteenreel_bits(const char* text) noexcept {
    if (text == nullptr) return malformed_text;
    if (scaled_digits d; column23(text, d)) return rounded(d.w, d.q, text[0] == '-', text);

    const char* p = text;
    while (*p == ' ') ++p;
    // Signs by branches, not by arithmetic on the pointer: the reads that
    // follow then start before the sign's byte is loaded.
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;

    const char* const int_begin = p;
    std::uint64_t w;
    p = read_digits(p, w);
    const char* const int_end = p;
    const char* frac_begin = p;
    if (*p == '.') p = accumulate_digits(frac_begin = p + 1, w);
    const char* const frac_end = p;
    const std::ptrdiff_t digits = (int_end - int_begin) + (frac_end - frac_begin);
    if (digits == 0) return malformed_text;
    if (digits > fast_digits) return general(text);

    int q = -static_cast<int>(frac_end - frac_begin);
    if ((*p | 0x20) == 'e') {
        ++p;
        const bool negative_exponent = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        const char* const exponent_begin = p;
        std::uint32_t e;
        p = read_digits(p, e);
        if (p == exponent_begin) return malformed_text;
        if (p - exponent_begin > 9) return general(text);  // might not fit: leave it to the long way
        q += negative_exponent ? -static_cast<int>(e) : static_cast<int>(e);
    }
    if (*p != '\0') return malformed_text;
    return rounded(w, q, negative, text);
}

}  // namespace numtext
