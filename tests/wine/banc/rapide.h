#pragma once
// Unchecked calls of sad and rsad on channel 0 that give back the real result
// bit for bit, for loops of many calls from several threads: on x86 ST(0) is
// saved whole (a store as a double would quiet a signalling NaN); on x64 the
// result comes out of XMM0 as it is. Implemented per architecture.
#include <cstdint>
#include <optional>

namespace banc {

// The result's bits, or nothing when it is not exactly a 64-bit real.
std::optional<std::uint64_t> sad_brut(const void* sad, std::uint64_t valeur);
std::optional<std::uint64_t> rsad_brut(const void* rsad);

}  // namespace banc
