#pragma once
// The machine a program or DLL is built for: this program's own, and a PE
// file's from its first bytes, so that a DLL of the other bitness is said as
// such rather than as a bare "bad EXE format".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace commun {

// This program's architecture, as the kit names its folders.
#if defined(__x86_64__)
inline constexpr const char* architecture = "x64";
#else
inline constexpr const char* architecture = "x86";
#endif

// "32-bit" for x86, "64-bit" for x64, the name itself otherwise.
std::string bits(const std::string& machine);
// The other of the two architectures the kit ships.
std::string autre_architecture();

// A DLL this program loaded, as both front ends show it: its path and its
// bitness, which is this program's ("C:\kit\x64\gameport.dll (64-bit)"). The
// library's own description names one bitness in both builds.
std::string texte_dll(const std::string& chemin);

// The machine of a PE image from its first bytes: "x86", "x64", another name
// for other machines, or nothing when the bytes are no PE image.
std::optional<std::string> machine_pe(const std::vector<std::uint8_t>& debut);
std::optional<std::string> machine_fichier(const std::string& chemin);

// When the DLL at chemin is of another machine than this program: which
// bitness it is, which one this program needs, and where that one is (beside
// this program when it is there), for a program named programme.
std::optional<std::string> autre_machine(const std::string& chemin, const std::string& programme);

// The folder of the running program, UTF-8, ending in a backslash.
std::string dossier_programme();

}  // namespace commun
