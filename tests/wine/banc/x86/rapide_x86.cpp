#include "rapide.h"

#include "appel_x86.h"

namespace {

[[gnu::naked]] void appel_sad(const void* /*sad*/, const std::uint64_t* /*valeur*/, std::uint8_t* /*st0*/) {
  asm("movl 8(%esp), %ecx\n\t"
      "pushl 4(%ecx)\n\t"  // the real's high half, then its low half next to the return address
      "pushl (%ecx)\n\t"
      "xorl %eax, %eax\n\t"  // channel 0
      "call *12(%esp)\n\t"   // sad removes the 8 bytes
      "movl 12(%esp), %ecx\n\t"
      "fstpt (%ecx)\n\t"
      "ret");
}

[[gnu::naked]] void appel_rsad(const void* /*rsad*/, std::uint8_t* /*st0*/) {
  asm("xorl %eax, %eax\n\t"
      "call *4(%esp)\n\t"
      "movl 8(%esp), %ecx\n\t"
      "fstpt (%ecx)\n\t"
      "ret");
}

std::optional<std::uint64_t> lire(const std::uint8_t st0[10]) {
  std::uint64_t bits = 0;
  if (!banc::vers_double(st0, bits)) return std::nullopt;
  return bits;
}

}  // namespace

namespace banc {

std::optional<std::uint64_t> sad_brut(const void* sad, std::uint64_t valeur) {
  std::uint8_t st0[10];
  appel_sad(sad, &valeur, st0);
  return lire(st0);
}

std::optional<std::uint64_t> rsad_brut(const void* rsad) {
  std::uint8_t st0[10];
  appel_rsad(rsad, st0);
  return lire(st0);
}

}  // namespace banc
