// The 32-bit side of the seam: the channel conversion by the x87.
#include "abi.h"

namespace abi {

std::int32_t reelenentier(noyau::reel r) {
  const unsigned exposant = static_cast<unsigned>(r.bits >> 52) & 0x7FF;
  if (exposant >= 1023 + 63) return 0;
  const etendu e = image_x87(r);
  std::int64_t entier;
  asm volatile("fldt %1\n\tfistpll %0" : "=m"(entier) : "m"(e) : "st");
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(entier));
}

}  // namespace abi
