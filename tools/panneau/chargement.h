#pragma once
// The DLL the panel loads: gameport.dll beside the panel, never one found
// elsewhere on the search path, and what to tell the user when it cannot be used.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "acquisition.h"

namespace panneau {

// The panel's own architecture, as the kit names its folders.
#if defined(__x86_64__)
inline constexpr const char* architecture = "x64";
#else
inline constexpr const char* architecture = "x86";
#endif

// The folder of the running program and the DLL's path in it, UTF-8.
std::string dossier_programme();
std::string chemin_dll();

// The machine a PE file is built for, from its first bytes: "x86", "x64",
// another name for other machines, or nothing when the bytes are no PE image.
std::optional<std::string> machine_pe(const std::vector<std::uint8_t>& debut);
std::optional<std::string> machine_fichier(const std::string& chemin);

struct refus {
  std::string titre, texte;  // the message box's caption and text
  int code;                  // the exit code
};

// Why the session could not be opened, in words a user can act on: which
// file, which error, and what a DLL of the other bitness means.
refus expliquer(const commun::echec_session& e, const std::string& chemin);

}  // namespace panneau
