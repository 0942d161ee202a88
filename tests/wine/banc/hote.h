#pragma once
// A host's view of the DLL: the shipped gameport.dll loaded by its path, each
// export looked up by name and called in its own convention. Every call is
// checked at the machine level by the architecture's thunk (appel.h): on x86
// the bytes removed, EBX/ESI/EDI/EBP, the x87 stack and control word; on x64
// RSP, RBX/RBP/RDI/RSI/R12-R15, XMM6-XMM15, MXCSR and the empty x87 stack. A
// breach is a test failure that names the export.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "exports.h"

namespace banc {

struct argument {
  char type;  // as in exports.h
  std::uint64_t bits;
};

argument i(std::int32_t n);
argument t(const char* texte);
argument p(const void* adresse);
argument d(double x);
argument d_bits(std::uint64_t bits);
argument f(float x);
argument f_bits(std::uint32_t bits);

struct valeur {
  std::uintptr_t retour = 0;      // EAX, or all of RAX: integer, text and pointer results
  std::uint64_t reel_bits = 0;    // 'd' results, exactly
  std::uint32_t simple_bits = 0;  // 'f' results, exactly
  std::uint16_t fsw = 0;          // x87 status word after the call

  std::uint32_t eax() const { return static_cast<std::uint32_t>(retour); }
  std::int32_t entier() const { return static_cast<std::int32_t>(eax()); }
  const char* texte() const { return reinterpret_cast<const char*>(retour); }
  const void* adresse() const { return reinterpret_cast<const void*>(retour); }
  double reel() const;
  float simple() const;
  // The real behind a 'P' result.
  double pointe_reel() const;
  float pointe_simple() const;
  std::uint64_t pointe_bits() const;
  std::uint32_t pointe_simple_bits() const;
};

// The path of gameport.dll beside the running test program.
std::string chemin_dll();

class bibliotheque {
 public:
  bibliotheque();  // LoadLibrary by path; fails the test if it cannot
  ~bibliotheque();
  bibliotheque(const bibliotheque&) = delete;
  bibliotheque& operator=(const bibliotheque&) = delete;

  HMODULE module() const { return module_; }
  const void* adresse(const char* nom) const;

  // Calls the export by name with the arguments in declaration order. bourrage
  // pushes that many extra words first on x86, to vary the stack's alignment.
  valeur operator()(const char* nom, std::initializer_list<argument> arguments, int bourrage = 0) const;

 private:
  HMODULE module_ = nullptr;
};

std::uint64_t bits_de(double x);
std::uint32_t bits_de(float x);
double double_de(std::uint64_t bits);
float float_de(std::uint32_t bits);

// The x87 control word and MXCSR of the calling thread.
std::uint16_t lire_cw();
void ecrire_cw(std::uint16_t cw);
std::uint32_t lire_mxcsr();
void ecrire_mxcsr(std::uint32_t m);

// Sets the x87 control word for a scope and restores it afterwards.
class avec_cw {
 public:
  explicit avec_cw(std::uint16_t cw) : avant_(lire_cw()) { ecrire_cw(cw); }
  ~avec_cw() { ecrire_cw(avant_); }
  avec_cw(const avec_cw&) = delete;
  avec_cw& operator=(const avec_cw&) = delete;

 private:
  std::uint16_t avant_;
};

// Control words a host may run with.
inline constexpr std::uint16_t cw_defaut = 0x037F;  // all masked, 64-bit precision, nearest
inline constexpr std::uint16_t cw_pascal = 0x1332;  // invalid, zero-divide, overflow unmasked
inline constexpr std::uint16_t cw_arrondi_bas = 0x077F;
inline constexpr std::uint16_t cw_arrondi_haut = 0x0B7F;
inline constexpr std::uint16_t cw_arrondi_zero = 0x0F7F;
inline constexpr std::uint16_t cw_24_bits_zero = 0x0C7F;  // 24-bit precision, toward zero

}  // namespace banc
