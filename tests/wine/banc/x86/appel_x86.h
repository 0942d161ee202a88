#pragma once
// The raw 32-bit call: a frame that the thunk in x86/appel.S reads and fills.
#include <cstddef>
#include <cstdint>

namespace banc {

inline constexpr std::uint32_t canari_ebx = 0xB1B1B1B1, canari_esi = 0x5E5E5E5E, canari_edi = 0xD1D1D1D1,
                               canari_ebp = 0xB9B9B9B9;

struct cadre {
  const void* fonction;
  std::uint32_t eax, edx, ecx;
  std::uint32_t nombre;       // words of the stack image
  const std::uint32_t* pile;  // word 0 lies next to the return address
  std::uint32_t eax_sortie, edx_sortie;
  std::uint32_t bourrage;  // extra words pushed first, to vary alignment
  std::uint32_t ebx, esi, edi, ebp;
  std::uint16_t fsw_avant, fsw_apres;
  std::uint32_t esp_hote, esp_avant, esp_apres;
  std::uint8_t fpu[108];  // fnsave image right after the call
};

static_assert(offsetof(cadre, eax_sortie) == 24 && offsetof(cadre, bourrage) == 32);
static_assert(offsetof(cadre, ebx) == 36 && offsetof(cadre, fsw_avant) == 52);
static_assert(offsetof(cadre, esp_hote) == 56 && offsetof(cadre, fpu) == 68);

extern "C" void gp_executer(cadre* c);

// The 80-bit register image as a double or float, when it is exactly one.
bool vers_double(const std::uint8_t st[10], std::uint64_t& bits);
bool vers_float(const std::uint8_t st[10], std::uint32_t& bits);

}  // namespace banc
