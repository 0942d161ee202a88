/*
 * Builds the sentences that describe a run from its etat_run, without changing it. issue_de_run is
 * the entry for an ended run: it takes either the write failure or the full summary, which
 * bilan_run assembles from the row count, the start and the end. attente_run serves the earlier
 * phase, while the start condition is still awaited.
 */
#include "bilan_journal.h"

#include "nombres.h"
#include "texte.h"

namespace commun {

std::string resume_cadence(const etat_run& r) {
  return format("%.1f samples per second of %s asked, ", frequence_atteinte(r), afficher(r.r.frequence).c_str()) +
         pluriel(r.manques, "sample time missed", "sample times missed");
}

// The kept samples are turned into seconds with the requested rate, not the achieved one: 15
// samples at 10 per second read as 1.50 s.
std::string debut_run(const etat_run& r) {
  if (!r.commence)
    return r.r.debut ? "never started: it was waiting for " + r.r.debut->texte() : std::string("never started");
  std::string t = r.r.debut ? "started when " + r.r.debut->texte() + " held" : "started at launch";
  if (r.r.avant > 0)
    t += ", with " + pluriel(r.gardes_avant, "sample", "samples") +
         format(" (%.2f s) from before it", static_cast<double>(r.gardes_avant) / r.r.frequence);
  return t;
}

std::string fin_du_run(const etat_run& r, const std::string& arret_par) {
  if (!r.fin) return {};
  switch (*r.fin) {
    case fin_run::duree: return "ended when its duration of " + afficher(r.r.duree.value_or(0)) + " s ran out";
    // Relies on this end being recorded only for a run that has an end condition, since r.r.fin is
    // dereferenced unchecked.
    case fin_run::condition: return "ended when " + r.r.fin->texte() + " held";
    case fin_run::arret: return "ended by " + arret_par;
    case fin_run::interruption: return "ended by Ctrl+C";
    case fin_run::fermeture: return "ended when the window closed";
    case fin_run::ecriture: return "ended by a write error";
    case fin_run::sortie: return "ended when its output was closed";
  }
  return {};
}

// The duration runs from the first sample to the last, so 11 samples taken 0.1 s apart give 1.0 s
// and a single one gives 0.0 s. With no samples the times are not used.
std::string bilan_rangs(const etat_run& r) {
  std::string t = (r.evenements ? "watched " + pluriel(r.rangs, "sample", "samples")
                                : "wrote " + pluriel(r.rangs, "sample", "samples") + " to " + r.chemin) +
                  format(" in %.1f s: ", r.rangs ? r.dernier - r.premier : 0.0) + resume_cadence(r);
  if (r.ajout) t += "; the file now holds " + pluriel(r.rangs_avant + r.rangs, "row", "rows");
  return t;
}

std::string bilan_run(const etat_run& r, const std::string& arret_par) {
  const std::string debut = debut_run(r);
  // A start phrase that already holds a comma, as the pretrigger clause does, gets another before
  // "and" to close the clause; "started at launch" gets none.
  return bilan_rangs(r) + "\nthe run " + debut + (debut.find(',') != std::string::npos ? ", and " : " and ") +
         fin_du_run(r, arret_par);
}

std::string echec_ecriture(const etat_run& r) {
  // Rows present before an append are counted too, so the figure describes the whole file.
  return "cannot write " + r.chemin + ": " + r.erreur + "; " +
         pluriel(r.rangs_avant + r.rangs, "whole row is", "whole rows are") +
         " in the file, the last taken was left out";
}

issue_run issue_de_run(const etat_run& r, const std::string& arret_par) {
  // fin is optional: while it is empty both comparisons are false, giving the summary and succes.
  if (r.fin == fin_run::ecriture) return {echec_ecriture(r), fichier_journal};
  return {bilan_run(r, arret_par), r.fin == fin_run::interruption ? interrompu : succes};
}

std::string attente_run(const etat_run& r) {
  // The second test protects the dereference of the start condition below.
  if (r.phase != phase_run::attente || !r.r.debut) return {};
  return "waiting for " + r.r.debut->texte() + " (now " +
         (r.valeur_attente ? afficher(*r.valeur_attente) : std::string("no reading")) + ")";
}

}  // namespace commun
