// The text family: texts in, through the real-argument family, number texts or
// name texts out.
#include "conventions.h"
#include "famille_reels.h"
#include "numtext.h"
#include "resultats.h"

namespace {

noyau::reel lire(const char* texte) { return {numtext::texteenreel(texte).bits}; }

const char* ecrire(resultats::texte place, noyau::reel r) {
  char(&tampon)[24] = resultats::du_fil().textes[place];
  numtext::reelentexte(r.bits, tampon);
  return tampon;
}

}  // namespace

#define GP_VALEUR1(CONV, nom, op) \
  GP_MEMBRE(CONV, nom, const char*, (const char* canal), ecrire(resultats::nom, reels::op(lire(canal))))
#define GP_VALEUR2(CONV, nom, op)                                     \
  GP_MEMBRE(CONV, nom, const char*, (const char* canal, const char* valeur), \
            ecrire(resultats::nom, reels::op(lire(canal), lire(valeur))))
#define GP_NOM(CONV, nom, op) GP_MEMBRE(CONV, nom, const char*, (const char* canal), reels::op(lire(canal)))

#define GP_TEXTES(CONV, p)                   \
  GP_VALEUR1(CONV, p##eadstr, eadouble)      \
  GP_NOM(CONV, p##neadstr, neadouble)        \
  GP_VALEUR2(CONV, p##sadstr, sadouble)      \
  GP_NOM(CONV, p##nsadstr, nsadouble)        \
  GP_VALEUR1(CONV, p##ebstr, ebdouble)       \
  GP_NOM(CONV, p##nebstr, nebdouble)         \
  GP_VALEUR2(CONV, p##sbstr, sbdouble)       \
  GP_NOM(CONV, p##nsbstr, nsbdouble)

GP_TEXTES(STDCALL, std)
GP_TEXTES(CDECL, c)
