#pragma once
// The DLL as a host meets it: loaded by name or path, each export the tools
// call looked up by its plain name, typed from the host header.
#include <windows.h>

#include <optional>
#include <string>

#include "gameport.h"

namespace commun {

// Every export the tools call; stdcall throughout, and crsa, since the
// integer readback of the analog output has no stdcall member.
#define GP_LIAISONS(X) \
  X(stdtitre)          \
  X(stddetail)         \
  X(stdea)             \
  X(stdead) X(stdnea) X(stdeb) X(stdneb) X(stdsa) X(crsa) X(stdsad) X(stdrsad) X(stdnsad) X(stdsb) X(stdrsb) X(stdnsb)

struct dll {
  HMODULE module = nullptr;
  std::string chemin;  // the file Windows loaded, UTF-8
#define GP_POINTEUR(nom) decltype(&::nom) nom = nullptr;
  GP_LIAISONS(GP_POINTEUR)
#undef GP_POINTEUR
};

struct echec_liaison {
  bool chargement;  // true: the file cannot be loaded; false: an export is missing
  std::string message;
  unsigned long erreur = 0;  // chargement: the system's error code
};

// Loads the DLL (a UTF-8 name or path) and binds every export; says what failed otherwise.
std::optional<echec_liaison> charger(const std::string& nom, dll& d);

}  // namespace commun
