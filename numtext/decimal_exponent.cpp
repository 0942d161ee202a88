#include "decimal_exponent.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {
namespace {

// floor(log10(2^ex)) for -1074 <= ex <= 1023 (checked by the tests); the
// decimal exponent of v in [2^ex, 2^(ex + 1)) is this or one more.
constexpr int log10_pow2(int ex) { return (ex * 78913) >> 18; }

constexpr int first_power = log10_pow2(-1074) + 1;
constexpr int last_power = log10_pow2(1023) + 1;

// Bits of the smallest binary64 at or above 10^k, so that a binary64 v
// reaches 10^k exactly when its bits reach these. Derived from the 128-bit
// powers of ten, which are floors: any inexact one rounds up.
constexpr std::uint64_t ceil_binary64(U128 t, int s, bool exact) {
    const int ex = 127 + s;
    if (ex > 1023) return infinity_bits;
    const bool normal = ex >= -1022;
    const int p = normal ? 127 - 52 : -1074 - s;
    const U192 x{{t.lo, t.hi, 0}};
    std::uint64_t m = bits_from(x, p);
    if (!exact || any_below(x, p)) ++m;
    if (normal) return (static_cast<std::uint64_t>(ex + 1022) << 52) + m;
    return m;
}

struct PowerThresholds {
    std::uint64_t bits[last_power - first_power + 1];
};

constexpr PowerThresholds make_thresholds() {
    const Pow10Table pow10s = make_pow10_table();
    PowerThresholds th{};
    for (int k = first_power; k <= last_power; ++k)
        th.bits[k - first_power] =
            ceil_binary64(pow10s.t[k - pow10_min], pow10_shift(k), pow10_exact(k));
    return th;
}

constexpr PowerThresholds thresholds = make_thresholds();

}  // namespace

int decimal_exponent(std::uint64_t magnitude) noexcept {
    const int biased = static_cast<int>(magnitude >> 52);
    const int ex = biased != 0 ? biased - 1023 : 63 - __builtin_clzll(magnitude) - 1074;
    const int e = log10_pow2(ex);
    return magnitude >= thresholds.bits[e + 1 - first_power] ? e + 1 : e;
}

}  // namespace numtext
