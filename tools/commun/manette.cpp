/*
 * Asks the system about joystick 1 and puts the answers into words. sonder_systeme tells whether
 * it answers now, while capacites_systeme describes its hardware; the two are independent. The
 * text and channel tests work on those results alone, without asking again.
 */
#include "manette.h"

#include <windows.h>
#include <mmsystem.h>

#include "texte.h"

namespace commun {

presence sonder_systeme() {
  JOYINFOEX j{};
  j.dwSize = sizeof j;
  j.dwFlags = JOY_RETURNALL;
  const MMRESULT m = joyGetPosEx(JOYSTICKID1, &j);
  return {m == JOYERR_NOERROR, m};
}

capacites capacites_systeme() {
  capacites c;
  JOYCAPSA j{};
  if (joyGetDevCapsA(JOYSTICKID1, &j, sizeof j) != JOYERR_NOERROR) return c;
  c.connues = true;
  c.nom = depuis_ansi(j.szPname);
  c.axes = j.wNumAxes;
  c.boutons = j.wNumButtons;
  // X and Y have no capability flag, so 0 marks them and the axis count decides: with one axis, X
  // is present and Y is not. The others follow their flag bits.
  constexpr UINT drapeaux[nombre_ea] = {0, 0, JOYCAPS_HASZ, JOYCAPS_HASR, JOYCAPS_HASU, JOYCAPS_HASV, JOYCAPS_HASPOV};
  for (int a = 0; a < nombre_ea; ++a)
    c.presents[a] = drapeaux[a] == 0 ? j.wNumAxes > static_cast<UINT>(a) : (j.wCaps & drapeaux[a]) != 0;
  return c;
}

std::string cause(const presence& p) {
  const char* nom = p.erreur == JOYERR_UNPLUGGED    ? ", unplugged"
                    : p.erreur == MMSYSERR_NODRIVER ? ", no driver"
                    : p.erreur == JOYERR_PARMS      ? ", no such joystick"
                                                    : "";
  return format("joyGetPosEx error %u%s", p.erreur, nom);
}

std::string absence(const presence& p) { return "joystick 1 does not answer (" + cause(p) + ")"; }

std::string description(const capacites& c) {
  if (!c.connues) return "Joystick 1: the system does not describe it";
  std::string t = "Joystick 1: " + (c.nom.empty() ? std::string("no name") : c.nom) + ", " +
                  pluriel(c.axes, "axis", "axes") + ", " + pluriel(c.boutons, "button", "buttons") + ", ";
  return t + (c.presents[nombre_ea - 1] ? "hat" : "no hat");
}

// An undescribed device hides nothing. For buttons, a count of 10 makes channels 0 to 9 present.
bool axe_present(const capacites& c, int canal) { return !c.connues || c.presents[canal]; }
bool bouton_present(const capacites& c, int canal) { return !c.connues || static_cast<unsigned>(canal) < c.boutons; }

}  // namespace commun
