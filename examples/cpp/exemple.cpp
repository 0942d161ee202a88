// A C++ host of gameport.dll, linked with its import library: the header of
// the C hosts, the library's texts copied into std::string. From the kit's
// folder, in 32 and in 64 bits:
//
//   i686-w64-mingw32-g++ -static -I. examples/cpp/exemple.cpp x86/gameport.lib -o x86/exemple-cpp.exe
//   x86_64-w64-mingw32-g++ -static -I. examples/cpp/exemple.cpp x64/gameport.lib -o x64/exemple-cpp.exe
//
// (-static puts the C++ runtime into the program; without it the program
// needs the toolchain's libstdc++ and libgcc DLLs beside it.) It prints the
// identification texts and the inputs, writes the analog output and reads it
// back; it exits with 1 if a readback differs from what was written.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "gameport.h"

namespace {

// A text of the library, copied: a number text lasts only until the next call
// of its export on this thread, and the library's texts are never freed.
std::string copie(const char* texte) { return texte != nullptr ? std::string(texte) : std::string(); }

struct lecture {
  std::string nom;
  std::int32_t entier;
  double reel;
};

int fautes = 0;

void verifier(const std::string& quoi, double lu, double attendu) {
  std::cout << "  " << quoi << ' ' << lu << '\n';
  if (lu != attendu) {
    std::cerr << quoi << ": read " << lu << ", expected " << attendu << '\n';
    ++fautes;
  }
}

}  // namespace

int main() {
  std::cout << copie(stdtitre()) << '\n' << copie(stddetail()) << '\n';
  std::cout << "gameport " << GAMEPORT_VERSION << ", " << 8 * sizeof(void*) << "-bit C++ host\n";

  std::vector<lecture> entrees;
  for (std::int32_t canal = 0; canal < 7; ++canal)
    entrees.push_back({copie(stdnea(canal)), stdea(canal), stdead(canal)});
  for (const lecture& e : entrees) std::cout << "  " << e.nom << ": " << e.entier << ' ' << e.reel << '\n';

  stdsad(0, 2.5);
  verifier("stdsad(0, 2.5), then stdrsad(0)", stdrsad(0), 2.5);
  sadouble(0.0, -1.25);  // channel first, in 32 and 64 bits alike
  verifier("sadouble(0.0, -1.25), then crsad(0)", crsad(0), -1.25);
  const std::string ecrit = copie(stdsadstr("0", "7.5"));
  std::cout << "  stdsadstr(\"0\", \"7.5\") gives \"" << ecrit << "\"\n";
  verifier("stdrsadouble(0.0)", stdrsadouble(0.0), 7.5);
  return fautes == 0 ? 0 : 1;
}
