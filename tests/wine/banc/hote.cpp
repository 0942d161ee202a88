/*
 * Loads the DLL and turns a test's call by name into a checked machine-level call. The helpers
 * pack each argument as a kind letter and raw bits; the call operator compares those letters with
 * the export table, finds the address and hands everything to appeler, whose result is read back
 * through valeur. Reals travel as bit patterns, so a comparison can be exact. The last functions
 * read and set the calling thread's floating-point control state.
 */
#include "hote.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "appel.h"

namespace banc {

// Going through the unsigned type leaves the upper half zero: -1 becomes 0xFFFFFFFF, not 64 set
// bits.
argument i(std::int32_t n) { return {'i', static_cast<std::uint32_t>(n)}; }
argument t(const char* texte) { return {'t', reinterpret_cast<std::uintptr_t>(texte)}; }
argument p(const void* adresse) { return {'p', reinterpret_cast<std::uintptr_t>(adresse)}; }
argument d(double x) { return {'d', bits_de(x)}; }
argument d_bits(std::uint64_t bits) { return {'d', bits}; }
argument f(float x) { return {'f', bits_de(x)}; }
argument f_bits(std::uint32_t bits) { return {'f', bits}; }

std::uint64_t bits_de(double x) { return std::bit_cast<std::uint64_t>(x); }
std::uint32_t bits_de(float x) { return std::bit_cast<std::uint32_t>(x); }
double double_de(std::uint64_t bits) { return std::bit_cast<double>(bits); }
float float_de(std::uint32_t bits) { return std::bit_cast<float>(bits); }

double valeur::reel() const { return double_de(reel_bits); }
float valeur::simple() const { return float_de(simple_bits); }
// The result must point to at least eight readable bytes; memcpy asks nothing of their alignment.
std::uint64_t valeur::pointe_bits() const {
  std::uint64_t b;
  std::memcpy(&b, adresse(), sizeof b);
  return b;
}
std::uint32_t valeur::pointe_simple_bits() const {
  std::uint32_t b;
  std::memcpy(&b, adresse(), sizeof b);
  return b;
}
double valeur::pointe_reel() const { return double_de(pointe_bits()); }
float valeur::pointe_simple() const { return float_de(pointe_simple_bits()); }

std::string chemin_dll() {
  char chemin[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
  std::string s(chemin, n);
  // Without a separator, find_last_of gives npos, npos + 1 wraps to 0, and the bare file name
  // remains.
  return s.substr(0, s.find_last_of("\\/") + 1) + "gameport.dll";
}

bibliotheque::bibliotheque() {
  module_ = LoadLibraryA(chemin_dll().c_str());
  if (module_ == nullptr) ADD_FAILURE() << "LoadLibrary(" << chemin_dll() << ") failed: " << GetLastError();
}

bibliotheque::~bibliotheque() {
  if (module_ != nullptr) FreeLibrary(module_);
}

const void* bibliotheque::adresse(const char* nom) const {
  return module_ != nullptr ? reinterpret_cast<const void*>(GetProcAddress(module_, nom)) : nullptr;
}

valeur bibliotheque::operator()(const char* nom, std::initializer_list<argument> args, int bourrage) const {
  // Every refusal below returns this zeroed value, so texte() and adresse() are then null.
  const valeur v;
  const entree* e = chercher(nom);
  if (e == nullptr) {
    ADD_FAILURE() << nom << " is not an export of the library";
    return v;
  }
  std::string genre;
  for (const argument& a : args) genre += a.type;
  if (genre != e->arguments) {
    ADD_FAILURE() << nom << " takes \"" << e->arguments << "\", the test passed \"" << genre << "\"";
    return v;
  }
  const void* fonction = adresse(nom);
  if (fonction == nullptr) {
    ADD_FAILURE() << nom << " is not exported";
    return v;
  }
  return appeler(*e, fonction, args, bourrage);
}

std::uint16_t lire_cw() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

// Flags are cleared first, because a stale one that the new word unmasks would raise an exception
// at the next waiting x87 instruction.
void ecrire_cw(std::uint16_t cw) { asm volatile("fclex\n\tfldcw %0" : : "m"(cw)); }

std::uint32_t lire_mxcsr() {
  std::uint32_t m;
  asm volatile("stmxcsr %0" : "=m"(m));
  return m;
}

void ecrire_mxcsr(std::uint32_t m) { asm volatile("ldmxcsr %0" : : "m"(m)); }

}  // namespace banc
