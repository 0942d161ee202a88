// The x86-64 side of the seam: the channel conversion of reals below the
// smallest normal, where SSE's answer could depend on denormals-are-zero.
#include "abi.h"

namespace abi {

std::int32_t reelenentier_minuscule(noyau::reel r) {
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
