/*
 * Turns the counters of a log and its cadence into sentences, without touching the file itself;
 * the closing summary reuses the rate text.
 */
#include "bilan_journal.h"

#include "nombres.h"
#include "texte.h"

namespace commun {

std::string resume_cadence(const cadence& c, double frequence) {
  return format("%.1f samples per second of %s asked, ", frequence_atteinte(c), afficher(frequence).c_str()) +
         pluriel(c.manques, "sample time missed", "sample times missed");
}

std::string bilan_journal(const journal& j, const cadence& c, double frequence, bool ajout) {
  std::string t = "wrote " + pluriel(j.rangs, "sample", "samples") + " to " + j.chemin +
                  format(" in %.1f s: ", c.dernier) + resume_cadence(c, frequence);
  // When appending, rows already present are added to those of this run: 40 before and 12 now are
  // announced as 52. The failure message counts the same way.
  if (ajout) t += "; the file now holds " + pluriel(j.rangs_avant + j.rangs, "row", "rows");
  return t;
}

std::string echec_ecriture(const journal& j, const std::string& raison) {
  return "cannot write " + j.chemin + ": " + raison + "; " +
         pluriel(j.rangs_avant + j.rangs, "whole row is", "whole rows are") +
         " in the file, the last taken was left out";
}

}  // namespace commun
