#pragma once
// The DLL as a host meets it: loaded by name or path, each export the monitor
// calls looked up by its plain name, typed from the host header.
#include <windows.h>

#include <optional>
#include <string>

#include "codes.h"
#include "gameport.h"

namespace moniteur {

// Every export the monitor calls; stdcall throughout, and crsa, since the
// integer readback of the analog output has no stdcall member.
#define GP_LIAISONS(X)                                                                              \
  X(stdtitre) X(stddetail) X(stdea) X(stdead) X(stdnea) X(stdeb) X(stdneb) X(stdsa) X(crsa) X(stdsad) \
  X(stdrsad) X(stdnsad) X(stdsb) X(stdrsb) X(stdnsb)

struct dll {
  HMODULE module = nullptr;
  std::string chemin;  // the file Windows loaded
#define GP_POINTEUR(nom) decltype(&::nom) nom = nullptr;
  GP_LIAISONS(GP_POINTEUR)
#undef GP_POINTEUR
};

struct echec_liaison {
  code_sortie code;
  std::string message;
};

// Loads the DLL and binds every export; says what failed otherwise.
std::optional<echec_liaison> charger(const std::string& nom, dll& d);

}  // namespace moniteur
