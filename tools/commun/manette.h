#pragma once
// Joystick 1 as the system describes it, beside the library's readings: whether
// it answers, its name, and which axes, buttons and hat it has, so that what a
// device lacks shows as absent rather than as a real zero.
#include <string>

#include "releve.h"

namespace commun {

struct capacites {
  bool connues = false;  // the system described the device
  std::string nom;       // product name, UTF-8
  unsigned axes = 0, boutons = 0;
  bool presents[nombre_ea] = {};  // per analog input: X, Y, Z, R, U, V, hat
};

struct presence {
  bool repond = false;
  unsigned erreur = 0;  // joyGetPosEx's result when it does not answer
};

// Asked by the tool itself, as the library never says.
presence sonder_systeme();
capacites capacites_systeme();

// "joyGetPosEx error 167, unplugged".
std::string cause(const presence& p);
// "joystick 1 does not answer (joyGetPosEx error 167, unplugged)".
std::string absence(const presence& p);
// "Joystick 1: name, 6 axes, 10 buttons, hat".
std::string description(const capacites& c);
// Whether a channel exists on the device; true while nothing is known.
bool axe_present(const capacites& c, int canal);
bool bouton_present(const capacites& c, int canal);

}  // namespace commun
