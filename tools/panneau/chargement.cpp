/*
 * Finds the path of gameport.dll beside the running program and, when a session fails to open,
 * works out what to tell the user. The explanation starts from the kind of failure. For a load
 * failure it looks at the file itself, reading the machine type from its PE header to tell a wrong
 * bitness from a damaged file.
 */
#include "chargement.h"

#include <windows.h>

#include <cstring>

#include "codes.h"
#include "texte.h"

namespace panneau {
namespace {

// Reads little-endian; the caller must make sure that i + 3 is inside the vector. The top byte is
// widened to unsigned before its shift, so it never reaches a sign bit.
std::uint32_t lu32(const std::vector<std::uint8_t>& o, std::size_t i) {
  return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
}

std::string bits(const std::string& machine) {
  return machine == "x64" ? "64-bit" : machine == "x86" ? "32-bit" : machine;
}

std::string autre(const char* a) { return std::strcmp(a, "x64") == 0 ? "x86" : "x64"; }

}  // namespace

std::string dossier_programme() {
  std::wstring chemin(MAX_PATH, L'\0');
  // A path that doesn't fit is cut and the return value equals the buffer size, so the buffer
  // doubles until n is smaller.
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    if (n < chemin.size()) {
      chemin.resize(n);
      break;
    }
    chemin.resize(chemin.size() * 2);
  }
  // Keeps the final separator, which lets chemin_dll append the file name directly. Without any
  // separator, npos + 1 wraps to 0 and the result is empty.
  chemin.resize(chemin.find_last_of(L"\\/") + 1);
  return commun::en_utf8(chemin);
}

std::string chemin_dll() { return dossier_programme() + "gameport.dll"; }

std::optional<std::string> machine_pe(const std::vector<std::uint8_t>& o) {
  if (o.size() < 0x40 || o[0] != 'M' || o[1] != 'Z') return std::nullopt;
  const std::uint32_t pe = lu32(o, 0x3C);
  // Six bytes are needed from pe on, four of signature and two of machine. With 4096 bytes pe may
  // be at most 4090, whose last byte read is 4095. The size test above keeps the subtraction from
  // wrapping.
  if (pe > o.size() - 6 || lu32(o, pe) != 0x00004550) return std::nullopt;  // "PE\0\0"
  const unsigned machine = o[pe + 4] | o[pe + 5] << 8;
  switch (machine) {
    case IMAGE_FILE_MACHINE_I386: return "x86";
    case IMAGE_FILE_MACHINE_AMD64: return "x64";
    case 0xAA64: return "ARM64";
    case IMAGE_FILE_MACHINE_ARMNT: return "ARM";
    default: return commun::format("machine 0x%04X", machine);
  }
}

std::optional<std::string> machine_fichier(const std::string& chemin) {
  HANDLE f = CreateFileW(commun::en_utf16(chemin).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return std::nullopt;
  // Only the start of the file is read; a PE header lying beyond these 4096 bytes gives no
  // machine.
  std::vector<std::uint8_t> debut(4096);
  DWORD lus = 0;
  const BOOL ok = ReadFile(f, debut.data(), static_cast<DWORD>(debut.size()), &lus, nullptr);
  CloseHandle(f);
  if (!ok) return std::nullopt;
  // Cut to what was really read, so that the bounds tests in machine_pe work on the file's bytes
  // and not on the zero filling.
  debut.resize(lus);
  return machine_pe(debut);
}

refus expliquer(const commun::echec_session& e, const std::string& chemin) {
  const std::string titre = "gameport panel: cannot use gameport.dll";
  switch (e.genre) {
    case commun::echec_session::chargement: {
      // The causes are tested from the plainest on: no file, then a file for another machine, then
      // a file that Windows refuses for some other reason.
      const DWORD attributs = GetFileAttributesW(commun::en_utf16(chemin).c_str());
      if (attributs == INVALID_FILE_ATTRIBUTES)
        return {titre,
                "The panel needs gameport.dll in its own folder, and there is none:\n\n" + chemin + "\n\n" + e.message +
                    ".\n\nPut the " + bits(architecture) + " gameport.dll (the kit's " + architecture +
                    " folder) beside gameport-panel.exe.",
                code_dll_absente};
      const std::optional<std::string> m = machine_fichier(chemin);
      if (m && *m != architecture)
        return {titre,
                chemin + "\n\nis a " + bits(*m) + " DLL, and this panel is the " + bits(architecture) + " program (" +
                    architecture + "): a program can only load a DLL of its own bitness.\n\n" + e.message +
                    ".\n\nPut the " + bits(architecture) + " gameport.dll (the kit's " + architecture +
                    " folder) beside this panel, or run the " + autre(architecture) +
                    " folder's gameport-panel.exe, which goes with that DLL.",
                code_dll_absente};
      return {titre, e.message + ".\n\nThe file is there but Windows cannot load it: it may be damaged or not a DLL.",
              code_dll_absente};
    }
    case commun::echec_session::export_absent:
      return {titre, e.message + "\n\nThe file is a DLL, but not gameport.dll, or one too old for this panel.",
              code_export_absent};
    case commun::echec_session::interception:
      return {"gameport panel: cannot simulate",
              e.message + ".\n\nStart the panel without --simulate to use the real devices.", code_interception};
  }
  return {titre, e.message, code_dll_absente};
}

}  // namespace panneau
