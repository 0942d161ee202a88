/*
 * Saves both units' settings before loading new ones, and puts them back when the scope ends.
 */
#include "reglages_fp.h"

#include "hote.h"

namespace banc {

avec_reglage::avec_reglage(const reglage& r) : cw_(lire_cw()), mxcsr_(lire_mxcsr()) {
  ecrire_cw(r.cw);
  ecrire_mxcsr(r.mxcsr);
}

avec_reglage::~avec_reglage() {
  ecrire_cw(cw_);
  ecrire_mxcsr(mxcsr_);
}

avec_mode::~avec_mode() {
  ecrire_cw(cw_);
  ecrire_mxcsr(mxcsr_);
}

}  // namespace banc
