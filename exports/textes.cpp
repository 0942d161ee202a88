// The text family: texts in, through the real-argument family, number texts or
// name texts out.
#include "abi.h"
#include "famille_reels.h"
#include "numtext.h"
#include "resultats.h"

namespace {

noyau::reel lire(const char* texte) { return {numtext::texteenreel(texte).bits}; }

// A channel text. Hosts mostly pass one or two plain digits: those are read
// directly, since texteenreel gives them their exact integer, which
// reelenentier keeps in every rounding mode. Every other text takes the
// general way.
reels::canal_lu lire_canal(const char* texte) {
  if (texte != nullptr) {
    const unsigned d0 = static_cast<unsigned char>(texte[0]) - unsigned{'0'};
    if (d0 < 10) {
      if (texte[1] == '\0') return {static_cast<std::int32_t>(d0)};
      const unsigned d1 = static_cast<unsigned char>(texte[1]) - unsigned{'0'};
      if (d1 < 10 && texte[2] == '\0') return {static_cast<std::int32_t>(d0 * 10 + d1)};
    }
  }
  return {abi::reelenentier(lire(texte))};
}

noyau::reel en_reel(noyau::reel r) { return r; }
noyau::reel en_reel(abi::reel_entier e) { return noyau::reel_de_entier(e.n); }

const char* ecrire(resultats::texte place, noyau::reel r) {
  char(&tampon)[24] = resultats::du_fil().textes[place];
  numtext::reelentexte(r.bits, tampon);
  return tampon;
}

}  // namespace

// X(stdcall member, cdecl member, operation of the real-argument family)
#define GP_VALEURS_UN(X) X(stdeadstr, ceadstr, eadouble) X(stdebstr, cebstr, ebdouble)
#define GP_VALEURS_DEUX(X) X(stdsadstr, csadstr, sadouble) X(stdsbstr, csbstr, sbdouble)
#define GP_NOMS(X)                   \
  X(stdneadstr, cneadstr, neadouble) \
  X(stdnsadstr, cnsadstr, nsadouble) \
  X(stdnebstr, cnebstr, nebdouble)   \
  X(stdnsbstr, cnsbstr, nsbdouble)

#define GP_VALEUR_UN(CONV, nom, op) \
  GP_MEMBRE(CONV, nom, const char*, (const char* canal), ecrire(resultats::nom, en_reel(reels::op(lire_canal(canal)))))
#define GP_VALEUR_DEUX(CONV, nom, op)                                        \
  GP_MEMBRE(CONV, nom, const char*, (const char* canal, const char* valeur), \
            ecrire(resultats::nom, en_reel(reels::op(lire_canal(canal), lire(valeur)))))
#define GP_NOM(CONV, nom, op) GP_MEMBRE(CONV, nom, const char*, (const char* canal), reels::op(lire_canal(canal)))

#define GP_PAIRE_UN(std_, c_, op) GP_VALEUR_UN(STDCALL, std_, op) GP_VALEUR_UN(CDECL, c_, op)
#define GP_PAIRE_DEUX(std_, c_, op) GP_VALEUR_DEUX(STDCALL, std_, op) GP_VALEUR_DEUX(CDECL, c_, op)
#define GP_PAIRE_NOM(std_, c_, op) GP_NOM(STDCALL, std_, op) GP_NOM(CDECL, c_, op)

GP_VALEURS_UN(GP_PAIRE_UN)
GP_VALEURS_DEUX(GP_PAIRE_DEUX)
GP_NOMS(GP_PAIRE_NOM)

#undef GP_PAIRE_UN
#undef GP_PAIRE_DEUX
#undef GP_PAIRE_NOM
#undef GP_VALEUR_UN
#undef GP_VALEUR_DEUX
#undef GP_NOM
#undef GP_VALEURS_UN
#undef GP_VALEURS_DEUX
#undef GP_NOMS
