// Decimal text to binary64: scan, then the fast stage, then the exact stage
// for the rare values the fast stage cannot decide.
#include "binary64.h"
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
Significand significant(const Scan& s) {
    const char* p = s.begin;
    std::int64_t zeros = 0;
    for (; p != s.end && (*p == '0' || *p == '.'); ++p) zeros += *p == '0';
    return {p, s.end, s.digits - zeros, s.exponent};
}

std::uint64_t magnitude(const Scan& s) {
    std::uint64_t w = s.low_digits;  // exact when there are at most 19 significant digits
    std::int64_t q = s.exponent;
    bool more = false;
    Significand sig{s.begin, s.end, s.digits, s.exponent};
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
    const Estimate e = estimate_binary64(w, static_cast<int>(q), more);
    if (e.decided) return e.bits;
    return exact_binary64(sig, e.bits);
}

}  // namespace

Parse texteenreel(const char* text) noexcept {
    const Scan s = scan(text);
    if (!s.valid) return {0, false};
    return {(s.negative ? sign_bit : 0) | magnitude(s), true};
}

}  // namespace numtext
