/*
 * Copies what the DLL's exports return into plain structures: lire_noms fetches the texts, passing
 * each through depuis_1252, and lire takes the numbers of one sample.
 */
#include "releve.h"

#include "texte.h"

namespace moniteur {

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
  // Asked of the DLL separately, not rounded from rsad.
  r.rsa = d.crsa(0);
  for (int c = 0; c < nombre_sb; ++c) r.rsb[c] = d.stdrsb(c);
  return r;
}

}  // namespace moniteur
