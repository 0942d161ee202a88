#include "decimal_exponent.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {
namespace {

// A binary64 v reaches 10^k exactly when its bits reach these. Derived from
// the 128-bit powers of ten, which are floors: any inexact one rounds up.
constexpr std::uint64_t ceil_binary64(uint128 t, int s, bool exact) {
    const int ex = 127 + s;
    if (ex > 1023) return infinity_bits;
    const bool normal = ex >= -1022;
    const int p = normal ? 127 - 52 : -1074 - s;
    const uint192 x{{t.lo, t.hi, 0}};
    std::uint64_t m = bits_from(x, p);
    if (!exact || any_below(x, p)) ++m;
    if (normal) return (static_cast<std::uint64_t>(ex + 1022) << 52) + m;
    return m;
}

constexpr power_thresholds_t make_thresholds() {
    const pow10_table_t pow10s = make_pow10_table();
    power_thresholds_t th{};
    for (int k = first_power; k <= last_power; ++k)
        th.bits[k - first_power] = ceil_binary64(pow10s.t[k - pow10_min], pow10_shift(k), pow10_exact(k));
    return th;
}

}  // namespace

constexpr power_thresholds_t power_thresholds = make_thresholds();

}  // namespace numtext
