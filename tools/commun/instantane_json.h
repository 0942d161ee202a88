#pragma once
// One sample as a JSON object, for scripts: the time, whether the joystick is
// simulated, the library's texts, and every channel with its name and value.
#include <string>

#include "acquisition.h"
#include "horodatage.h"

namespace commun {

std::string instantane_json(const session& s, const echantillon& e, const moment& m);

}  // namespace commun
