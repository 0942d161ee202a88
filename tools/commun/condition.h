#pragma once
// The conditions that start and stop a run: NAME OP VALUE, where NAME is a
// channel column of the log, OP one of >= <= != > < =, and VALUE a number in
// the library's syntax. A condition never holds on a channel without a reading.
#include <optional>
#include <string>
#include <vector>

#include "colonnes.h"

namespace commun {

enum class operateur { superieur_ou_egal, inferieur_ou_egal, different, superieur, inferieur, egal };

// As typed, split: the name still to be found among the columns.
struct condition_lue {
  std::string nom;
  operateur op = operateur::egal;
  std::string texte_op, texte_valeur;
  double valeur = 0;
  std::string texte() const;  // "bouton 3 = 1"
};

struct condition {
  condition_lue lue;
  colonne c{};
  std::string texte() const { return lue.texte(); }
};

// The syntax alone (the names come with the DLL); an error says why.
struct lecture_condition {
  std::optional<condition_lue> c;
  std::string erreur;
};
lecture_condition lire_condition(const std::string& texte);

// The name among the columns of these names; an error lists the names that exist.
struct resolution_condition {
  std::optional<condition> c;
  std::string erreur;
};
resolution_condition resoudre(const condition_lue& c, const noms& n);

bool tient(const condition& c, const echantillon& e);

}  // namespace commun
