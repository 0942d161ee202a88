/*
 * Copies names and channel values out of the loaded DLL, and interprets the hat reading. The
 * pointers are called unchecked, so charger must have succeeded first. Names are converted to
 * UTF-8 once, while lire makes a fresh set of calls for each sample.
 */
#include "releve.h"

#include <cmath>

#include "texte.h"

namespace commun {

noms lire_noms(const dll& d) {
  noms n;
  n.titre = depuis_1252(d.stdtitre());
  n.detail = depuis_1252(d.stddetail());
  for (int c = 0; c < nombre_ea; ++c) n.ea[c] = depuis_1252(d.stdnea(c));
  for (int c = 0; c < nombre_eb; ++c) n.eb[c] = depuis_1252(d.stdneb(c));
  n.sa = depuis_1252(d.stdnsad(0));
  for (int c = 0; c < nombre_sb; ++c) n.sb[c] = depuis_1252(d.stdnsb(c));
  return n;
}

releve lire(const dll& d) {
  releve r{};
  for (int c = 0; c < nombre_ea; ++c) {
    r.ea[c] = d.stdea(c);
    r.ead[c] = d.stdead(c);
  }
  for (int c = 0; c < nombre_eb; ++c) r.eb[c] = d.stdeb(c);
  r.rsad = d.stdrsad(0);
  r.rsa = d.crsa(0);
  for (int c = 0; c < nombre_sb; ++c) r.rsb[c] = d.stdrsb(c);
  return r;
}

appareils appareils_systeme() {
  appareils a;
  constexpr int touches[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
  // The low bit is the lock state; the high bit would tell whether the key is held down.
  for (int i = 0; i < 3; ++i) a.voyants[i] = (GetKeyState(touches[i]) & 1) != 0;
  return a;
}

double champ_chapeau(double ead) { return ead * 256; }  // exact: the library divided the field by 256
bool chapeau_centre(double ead) { return champ_chapeau(ead) == 65535; }

std::string chapeau(double ead) {
  const double brut = champ_chapeau(ead);
  // Tested before the range, which would otherwise reject 65535.
  if (brut == 65535) return "centred";
  if (brut < 0 || brut >= 36000) return "out of range";
  static constexpr const char* directions[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  // Rounds to the nearest 45 degrees. 33750 gives 7.5, rounded to 8, and the remainder brings it
  // back to N.
  const auto d = static_cast<int>(std::lround(brut / 4500)) % 8;
  return format("%.2f deg (%s)", brut / 100, directions[d]);
}

}  // namespace commun
