#pragma once
// Why a front end cannot start, as an exit code, the same in both: the DLL
// cannot be used, or the run asked for cannot be prepared. Each front end
// words the refusal itself (a flag on the console, a field in the window).
#include <string>

#include "acquisition.h"
#include "codes.h"
#include "moteur.h"

namespace commun {

code_sortie code_de(const echec_session& e);
code_sortie code_de(const echec_run& e);
// A condition the command line gave, refused: "bad value for --start-when: ...".
std::string condition_refusee(const echec_run& e);

}  // namespace commun
