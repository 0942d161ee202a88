#include "pow10.h"

namespace numtext {

constexpr Pow10Table pow10_table = make_pow10_table();
static_assert(pow10_table.shifts_agree, "pow10_shift disagrees with the exact bit lengths");

}  // namespace numtext
