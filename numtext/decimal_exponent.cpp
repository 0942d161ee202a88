#include "decimal_exponent.h"

#include "binary64.h"
#include "pow10.h"

namespace numtext {
namespace {

// A binary64 v reaches 10^k exactly when its bits reach 10^k rounded up.
// The 128-bit powers of ten are floors: an inexact one lies above its T.
constexpr power_thresholds_t make_thresholds() {
    const pow10_table_t pow10s = make_pow10_table();
    power_thresholds_t th{};
    for (int k = first_power; k <= last_power; ++k) {
        const uint128 t = pow10s.t[k - pow10_min];
        th.bits[k - first_power] = round_binary64({{t.lo, t.hi, 0}}, pow10_shift(k), rounding::up, !pow10_exact(k));
    }
    return th;
}

}  // namespace

constexpr power_thresholds_t power_thresholds = make_thresholds();

}  // namespace numtext
