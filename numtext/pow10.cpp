/*
 * Evaluates the power-of-ten table during compilation and checks the header's shift formula and
 * exactness limit against it.
 */
#include "pow10.h"

namespace numtext {

// External linkage comes from the header's extern declaration; constexpr alone would make the
// table local here.
constexpr pow10_table_t pow10_table = make_pow10_table();
static_assert(pow10_table.shifts_agree, "pow10_shift disagrees with the exact bit lengths");
static_assert(pow10_table.t[pow10_exact_high_max - pow10_min].lo == 0 &&
                  pow10_table.t[pow10_exact_high_max + 1 - pow10_min].lo != 0,
              "pow10_exact_high_max is not the last power whose low half is zero");

}  // namespace numtext
