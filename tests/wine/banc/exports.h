#pragma once
// The test's own list of the library's 111 exports, written from the export
// tables: convention, arguments, result and the bytes the export removes. The
// harness places arguments from it and checks every call against it.
#include <span>

namespace banc {

enum class convention { registre, stdcall_, cdecl_ };

// Argument kinds: 'i' 32-bit integer, 't' text, 'p' pointer, 'd' 64-bit real,
// 'f' 32-bit real. Result kinds: the same letters, plus 'P' pointer to a real.
struct entree {
  const char* nom;
  convention conv;
  const char* arguments;
  char resultat;
  int retire;  // bytes the export removes; 0 for every cdecl export
};

std::span<const entree> exports();
const entree* chercher(const char* nom);

// Names that must not exist.
std::span<const char* const> absents();

}  // namespace banc
