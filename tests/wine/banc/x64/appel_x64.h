#pragma once
// The raw 64-bit call: a frame that the thunk in x64/appel.S reads and fills.
#include <cstddef>
#include <cstdint>

namespace banc {

struct cadre {
  const void* fonction;
  std::uint64_t gpr[4];     // RCX, RDX, R8, R9 as loaded
  std::uint64_t xmm[4][2];  // XMM0-XMM3 as loaded, low half first
  std::uint64_t rax_sortie;
  std::uint64_t xmm0_sortie[2];
  std::uint64_t rsp_avant, rsp_apres;  // at the call instruction, and after the return
  std::uint64_t preserves[8];          // RBX, RBP, RDI, RSI, R12-R15 after the call
  std::uint64_t xmm_preserves[10][2];  // XMM6-XMM15 after the call
  std::uint32_t mxcsr_avant, mxcsr_apres;
  std::uint16_t fcw_avant, inutilise[3];
  std::uint64_t rsp_hote;
  std::uint8_t fpu[108];  // fnsave image right after the call
};

static_assert(offsetof(cadre, gpr) == 8 && offsetof(cadre, xmm) == 40 && offsetof(cadre, rax_sortie) == 104);
static_assert(offsetof(cadre, xmm0_sortie) == 112 && offsetof(cadre, rsp_avant) == 128);
static_assert(offsetof(cadre, preserves) == 144 && offsetof(cadre, xmm_preserves) == 208);
static_assert(offsetof(cadre, mxcsr_avant) == 368 && offsetof(cadre, fcw_avant) == 376);
static_assert(offsetof(cadre, rsp_hote) == 384 && offsetof(cadre, fpu) == 392);

// What the thunk puts in the registers the callee must preserve.
inline constexpr std::uint64_t canaris[8] = {
    0xB1B1B1B1B1B1B1B1, 0xB9B9B9B9B9B9B9B9, 0xD1D1D1D1D1D1D1D1, 0x5E5E5E5E5E5E5E5E,
    0x1212121212121212, 0x1313131313131313, 0x1414141414141414, 0x1515151515151515,
};
inline constexpr const char* noms_preserves[8] = {"RBX", "RBP", "RDI", "RSI", "R12", "R13", "R14", "R15"};
extern "C" const std::uint64_t canaris_xmm[10][2];

extern "C" void gp_executer(cadre* c);

}  // namespace banc
