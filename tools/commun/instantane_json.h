#pragma once
// One sample as a JSON object, for scripts: the time, whether the joystick is
// simulated and how the real one answers, the library's texts, and every
// channel with its name, value and whether it has a reading.
#include <string>

#include "horodatage.h"
#include "moteur.h"

namespace commun {

std::string instantane_json(const noms& n, const std::string& dll, const publication& p, const moment& m);

}  // namespace commun
