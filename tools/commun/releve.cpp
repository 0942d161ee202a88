/*
 * Gathers what the tools display, from the DLL's functions and from the system's keyboard. A
 * releve is built by successive calls, one value at a time, so its channels are not read at one
 * single instant.
 */
#include "releve.h"

#include "texte.h"
#include "verrous.h"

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
  for (int k = 0; k < nombre_emplacements; ++k) r.emplacements[k] = d.stdrsb(premier_emplacement + k);
  return r;
}

appareils appareils_systeme() {
  appareils a;
  // Bit 0 of GetKeyState is the toggle state, not whether the key is down. Entries past the lock
  // keys keep their initial value, inconnu.
  for (int i = 0; i < nombre_verrous; ++i) a.sorties[i] = etat_de((GetKeyState(verrous[i].vk) & 1) != 0);
  return a;
}

double champ_chapeau(double ead) { return ead * 256; }  // exact: the library divided the field by 256

}  // namespace commun
