/*
 * Splits the typed text of a condition into name, operator and number, matches the name to a log
 * column and tests the result against samples. The three steps run in that order: lire_condition
 * needs the text alone, resoudre needs the names, and tient needs the column resoudre found. The
 * first two hand back either a value or an error text.
 */
#include "condition.h"

#include "nombres.h"

namespace commun {
namespace {

// Longest first, so that ">=" is never read as ">" followed by "=".
constexpr struct {
  const char* texte;
  operateur op;
} operateurs[] = {{">=", operateur::superieur_ou_egal}, {"<=", operateur::inferieur_ou_egal},
                  {"!=", operateur::different},         {">", operateur::superieur},
                  {"<", operateur::inferieur},          {"=", operateur::egal}};

constexpr const char* caracteres_op = "<>=!";
constexpr const char* liste_op = "one of >=, <=, !=, >, <, =";

// Only spaces are trimmed, not tabs; a text that is empty or all spaces comes back empty, which is
// how lire_condition sees a missing name.
std::string sans_blancs_autour(const std::string& t) {
  const std::size_t d = t.find_first_not_of(' '), f = t.find_last_not_of(' ');
  return d == std::string::npos ? std::string() : t.substr(d, f - d + 1);
}

}  // namespace

std::string condition_lue::texte() const { return nom + " " + texte_op + " " + texte_valeur; }

// The first of the characters <>=! ends the name, so a channel whose name holds one of them cannot
// be written in a condition. In "bouton 3 >= 1", p is 9 and fin_op is 11.
lecture_condition lire_condition(const std::string& texte) {
  lecture_condition l;
  const std::size_t p = texte.find_first_of(caracteres_op);
  if (p == std::string::npos) {
    l.erreur = "no operator (" + std::string(liste_op) + "), as in 'bouton 3 = 1'";
    return l;
  }
  // The operator, and anything that runs on from it: "==" and "<>" are none of ours.
  const std::size_t fin_op = std::min(texte.find_first_not_of(caracteres_op, p), texte.size());
  const std::string tel_quel = texte.substr(p, fin_op - p);
  condition_lue c;
  bool connu = false;
  for (const auto& o : operateurs)
    if (tel_quel == o.texte) {
      c.op = o.op;
      c.texte_op = o.texte;
      connu = true;
      break;
    }
  if (!connu) {
    l.erreur = "unknown operator '" + tel_quel + "' (" + liste_op + ")";
    return l;
  }
  c.nom = sans_blancs_autour(texte.substr(0, p));
  if (c.nom.empty()) {
    l.erreur = "no channel name before '" + c.texte_op + "'";
    return l;
  }
  const std::size_t v = texte.find_first_not_of(' ', fin_op);
  c.texte_valeur = v == std::string::npos ? std::string() : texte.substr(v);
  // An empty value goes through lire_nombre too, and the branch below then words the error
  // according to whether anything was typed.
  const lecture_nombre n = lire_nombre(c.texte_valeur);
  if (!n.valide) {
    l.erreur = c.texte_valeur.empty() ? "no value after '" + c.texte_op + "'"
                                      : "'" + c.texte_valeur + "' is not a number: " + n.raison;
    return l;
  }
  c.valeur = n.valeur;
  l.c = c;
  return l;
}

// The comparison is exact, case included, and the first matching column wins if two share a name.
// The list grows while searching, so it is complete by the time the error needs it.
resolution_condition resoudre(const condition_lue& c, const noms& n) {
  resolution_condition r;
  std::string liste;
  for (const colonne& k : colonnes_canaux()) {
    const std::string nom = nom_colonne(n, k);
    if (nom == c.nom) {
      r.c = condition{c, k};
      return r;
    }
    liste += (liste.empty() ? "" : ", ") + nom;
  }
  r.erreur = "no channel is named '" + c.nom + "'; the channels are: " + liste;
  return r;
}

bool tient(const condition& c, const echantillon& e) {
  const std::optional<double> v = valeur(e, c.c);
  // No reading means false for every operator, "!=" included.
  if (!v) return false;
  const double x = *v, y = c.lue.valeur;
  switch (c.lue.op) {
    case operateur::superieur_ou_egal: return x >= y;
    case operateur::inferieur_ou_egal: return x <= y;
    case operateur::different: return x != y;
    case operateur::superieur: return x > y;
    case operateur::inferieur: return x < y;
    // Equality has no tolerance: a reading has to be exactly the number typed.
    case operateur::egal: return x == y;
  }
  return false;
}

}  // namespace commun
