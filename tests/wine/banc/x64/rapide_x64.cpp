#include "rapide.h"

#include <bit>

namespace banc {

// Reals cross XMM registers as bit patterns: nothing here quiets a NaN.
std::optional<std::uint64_t> sad_brut(const void* sad, std::uint64_t valeur) {
  auto f = reinterpret_cast<double (*)(std::int32_t, double)>(const_cast<void*>(sad));
  return std::bit_cast<std::uint64_t>(f(0, std::bit_cast<double>(valeur)));
}

std::optional<std::uint64_t> rsad_brut(const void* rsad) {
  auto f = reinterpret_cast<double (*)(std::int32_t)>(const_cast<void*>(rsad));
  return std::bit_cast<std::uint64_t>(f(0));
}

}  // namespace banc
