/*
 * Finds which processor a PE file is built for from its header bytes, without loading it, and
 * words a mismatch with this program. autre_machine leads: machine_fichier reads the start of the
 * file, machine_pe decodes it, and dossier_programme says where to look for a matching DLL. An
 * empty optional covers both an unreadable file and one that is no PE image.
 */
#include "machine.h"

#include <windows.h>

#include "texte.h"

namespace commun {
namespace {

// Little-endian; the caller makes sure that four bytes exist from i. The cast keeps a top byte of
// 0x80 or more from overflowing a signed int.
std::uint32_t lu32(const std::vector<std::uint8_t>& o, std::size_t i) {
  return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
}

}  // namespace

std::string bits(const std::string& machine) {
  return machine == "x64" ? "64-bit" : machine == "x86" ? "32-bit" : machine;
}

std::string autre_architecture() { return std::string(architecture) == "x64" ? "x86" : "x64"; }

std::string texte_dll(const std::string& chemin) { return chemin + " (" + bits(architecture) + ")"; }

std::optional<std::string> machine_pe(const std::vector<std::uint8_t>& o) {
  if (o.size() < 0x40 || o[0] != 'M' || o[1] != 'Z') return std::nullopt;
  const std::uint32_t pe = lu32(o, 0x3C);
  // Six bytes are read from pe, so with 4096 bytes it may be at most 4090. The size test above
  // keeps the subtraction from wrapping.
  if (pe > o.size() - 6 || lu32(o, pe) != 0x00004550) return std::nullopt;  // "PE\0\0"
  const unsigned machine = o[pe + 4] | o[pe + 5] << 8;
  switch (machine) {
    case IMAGE_FILE_MACHINE_I386: return "x86";
    case IMAGE_FILE_MACHINE_AMD64: return "x64";
    case 0xAA64: return "ARM64";
    case IMAGE_FILE_MACHINE_ARMNT: return "ARM";
    default: return format("machine 0x%04X", machine);
  }
}

std::optional<std::string> machine_fichier(const std::string& chemin) {
  HANDLE f = CreateFileW(en_utf16(chemin).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<std::uint8_t> debut(4096);
  DWORD lus = 0;
  const BOOL ok = ReadFile(f, debut.data(), static_cast<DWORD>(debut.size()), &lus, nullptr);
  CloseHandle(f);
  if (!ok) return std::nullopt;
  // Cut to what was read, so a short file is not judged on the buffer's zero filling.
  debut.resize(lus);
  return machine_pe(debut);
}

std::optional<std::string> autre_machine(const std::string& chemin, const std::string& programme) {
  const std::optional<std::string> m = machine_fichier(chemin);
  if (!m || *m == architecture) return std::nullopt;
  const std::string voulue = bits(architecture);
  const std::string voisine = dossier_programme() + "gameport.dll";
  // An absent or unreadable neighbour compares unequal and gets the folder wording.
  const std::string ou =
      machine_fichier(voisine) == architecture
          ? "The " + voulue + " one is beside this program: " + voisine + ", which it loads without --dll"
          : "The " + voulue + " one is in the kit's " + architecture + " folder";
  return chemin + " is a " + bits(*m) + " DLL, and this " + programme + " is a " + voulue + " program (" +
         architecture + "), which needs the " + voulue +
         " gameport.dll: a program can only load a DLL of its own bitness. " + ou +
         (*m == autre_architecture()
              ? "; the " + programme + ".exe of the kit's " + *m + " folder goes with a " + bits(*m) + " DLL"
              : std::string());
}

std::string dossier_programme() {
  std::wstring chemin(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    // A result equal to the buffer's size means the path was cut, so the buffer doubles, 260 to
    // 520 and on.
    if (n < chemin.size()) {
      chemin.resize(n);
      break;
    }
    chemin.resize(chemin.size() * 2);
  }
  chemin.resize(chemin.find_last_of(L"\\/") + 1);
  return en_utf8(chemin);
}

}  // namespace commun
