// Decimal text to binary64. The DLL's own 23-column text is read from fixed
// places; any other text by the one reader of the syntax (scan.h). A common
// one (at most 19 mantissa digits, an exponent of at most 9 digits) is then
// rounded with one 64x64 product. Anything else, and the rare value that
// product leaves open, takes the general way: the fast stage, then the exact
// stage.
#include "binary64.h"
#include "column23.h"
#include "numtext.h"
#include "parse_exact.h"
#include "parse_fast.h"
#include "pow10.h"
#include "scan.h"

namespace numtext {
namespace {

// Up to 19 digits always fit in 64 bits.
constexpr std::int64_t fast_digits = 19;

// q for the range tests: the same inside the range, and just outside it beyond.
int clamped(std::int64_t q) {
    return static_cast<int>(q < pow10_min ? pow10_min - 1 : q > max_scaled_q ? max_scaled_q + 1 : q);
}

std::uint64_t magnitude(const scanned& s) {
    const significand sig = significant(s);
    std::uint64_t w = s.low_digits;  // exact when there are at most 19 significant digits
    std::int64_t q = sig.exponent;
    bool more = false;
    if (sig.count > fast_digits) {
        // Keep the first 19 digits; the others only tell whether the value
        // lies strictly above them.
        w = 0;
        more = any_nonzero(take_digits(sig.first, fast_digits, w), sig.end);
        q += sig.count - fast_digits;
    }
    const int q_clamped = clamped(q);
    if (w == 0 || !scaled_q_in_range(q_clamped)) return out_of_range_bits(w, q_clamped);
    const estimate e = estimate_binary64(w, static_cast<int>(q), more);
    return e.decided ? e.bits : exact_binary64(sig, e.bits);
}

// Any text: long mantissas and exponents, malformed texts, and the values the
// one-product rounding leaves open. Out of line, so that the common path keeps
// a small frame.
[[gnu::noinline]] std::uint64_t general(const char* text) {
    const scanned s = scan(text);
    if (!s.valid) return malformed_text;
    return (s.negative ? sign_bit : 0) | magnitude(s);
}

// The rounding of w * 10^q, 0 <= w < 10^19, for the common path; the rare
// value the one-product stage leaves open goes the general way.
inline std::uint64_t rounded(std::uint64_t w, int q, bool negative, const char* text) {
    const std::uint64_t sign = negative ? sign_bit : 0;
    if (w != 0 && scaled_q_in_range(q)) {
        const estimate e = quick_binary64(w, q);
        return e.decided ? sign | e.bits : general(text);
    }
    return sign | out_of_range_bits(w, q);
}

}  // namespace

std::uint64_t texteenreel_bits(const char* text) noexcept {
    if (text == nullptr) return malformed_text;
    if (scaled_digits d; read_column23(text, d)) return rounded(d.w, d.q, text[column23::sign] == '-', text);
    const scanned s = scan(text);
    if (!s.valid) return malformed_text;
    if (s.digits > fast_digits) return general(text);
    int q = -static_cast<int>(s.fraction);
    if (s.exponent_digits != 0) {
        if (s.exponent_digits > exact_exponent_digits) return general(text);
        const int e = static_cast<int>(s.low_exponent);
        q += s.negative_exponent ? -e : e;
    }
    return rounded(s.low_digits, q, s.negative, text);
}

}  // namespace numtext
