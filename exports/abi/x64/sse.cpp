// The x86-64 side of the seam: the channel conversion of the reals that
// cvtsd2si is not given.
#include "abi.h"

namespace abi {

std::int32_t reelenentier_rare(noyau::reel r) {
  const unsigned exposant = static_cast<unsigned>(r.bits >> 52) & 0x7FFu;
  if (exposant != 0) return 0;  // NaN, infinity, |x| >= 2^63: no 64-bit value
  const bool negatif = (r.bits >> 63) != 0;
  if ((r.bits << 1) == 0) return 0;  // either zero
  switch (mode_arrondi()) {
    case 1:  // down
      return negatif ? -1 : 0;
    case 2:  // up
      return negatif ? 0 : 1;
    default:  // nearest and toward zero: every subnormal is below one half
      return 0;
  }
}

}  // namespace abi
