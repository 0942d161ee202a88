#include "codes_echec.h"

namespace commun {

code_sortie code_de(const echec_session& e) {
  switch (e.genre) {
    case echec_session::chargement: return dll_absente;
    case echec_session::export_absent: return export_absent;
    case echec_session::interception: return interception;
  }
  return echec;
}

code_sortie code_de(const echec_run& e) {
  if (!e.condition.empty()) return mauvaise_option;
  // A file that cannot be made or written, against one that exists or cannot take these rows.
  const bool fichier = e.j->genre == echec_journal::systeme || e.j->genre == echec_journal::dossier;
  return fichier ? fichier_journal : journal_existant;
}

std::string condition_refusee(const echec_run& e) {
  return std::string("bad value for ") + (e.debut ? "--start-when" : "--stop-when") + ": " + e.condition;
}

}  // namespace commun
