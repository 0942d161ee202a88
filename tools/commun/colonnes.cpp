/*
 * Defines the channel columns once and derives headers, cells and comparable values from that
 * list. Each colonne pairs a kind with a channel index, and the three switches on the kind pick
 * the matching name or reading. cellule and valeur differ on purpose where a channel has no
 * reading.
 */
#include "colonnes.h"

#include "nombres.h"

namespace commun {

// This order fixes the file's layout: rows must follow it to stay under the headers that entetes
// builds from the same list.
std::vector<colonne> colonnes_canaux() {
  std::vector<colonne> c;
  for (int k = 0; k < nombre_ea; ++k) c.push_back({genre_colonne::entree_analogique, k});
  // The hat's channel has two columns: its library value among the analog inputs and this one in
  // degrees.
  c.push_back({genre_colonne::chapeau_degres, canal_chapeau});
  for (int k = 0; k < nombre_eb; ++k) c.push_back({genre_colonne::entree_binaire, k});
  c.push_back({genre_colonne::sortie_analogique, 0});
  for (int k = 0; k < nombre_sb; ++k) c.push_back({genre_colonne::sortie_binaire, k});
  return c;
}

std::string nom_colonne(const noms& n, const colonne& c) {
  switch (c.g) {
    case genre_colonne::entree_analogique: return n.ea[c.canal];
    case genre_colonne::chapeau_degres: return n.ea[canal_chapeau] + " (deg)";
    case genre_colonne::entree_binaire: return n.eb[c.canal];
    case genre_colonne::sortie_analogique: return n.sa;
    case genre_colonne::sortie_binaire: return n.sb[c.canal];
  }
  return {};
}

std::vector<std::string> entetes(const noms& n) {
  std::vector<std::string> e{"time", "timestamp"};
  for (const colonne& c : colonnes_canaux()) e.push_back(nom_colonne(n, c));
  return e;
}

// For an analog or binary input without a reading, this still prints the number the DLL returned,
// whereas valeur gives nothing. Only the degrees can be left empty.
std::string cellule(const echantillon& e, const colonne& c, char decimal) {
  switch (c.g) {
    case genre_colonne::entree_analogique: return afficher(e.r.ead[c.canal], decimal);  // k/256: exact
    case genre_colonne::chapeau_degres: return direction(e) ? afficher(e.h.degres, decimal) : std::string();
    case genre_colonne::entree_binaire: return std::to_string(e.r.eb[c.canal]);
    case genre_colonne::sortie_analogique: return afficher(e.r.rsad, decimal);
    case genre_colonne::sortie_binaire: return std::to_string(e.r.rsb[c.canal]);
  }
  return {};
}

// An empty result keeps a placeholder number from satisfying a condition: a binary input that was
// not read but holds 0 does not count as 0.
std::optional<double> valeur(const echantillon& e, const colonne& c) {
  switch (c.g) {
    case genre_colonne::entree_analogique:
      return lue(e, c.canal) ? std::optional<double>(e.r.ead[c.canal]) : std::nullopt;
    case genre_colonne::chapeau_degres: return direction(e) ? std::optional<double>(e.h.degres) : std::nullopt;
    case genre_colonne::entree_binaire:
      return e.eb[c.canal] == etat_lecture::lue ? std::optional<double>(e.r.eb[c.canal]) : std::nullopt;
    // Outputs are readbacks and need no joystick, so they have a value in every sample.
    case genre_colonne::sortie_analogique: return e.r.rsad;
    case genre_colonne::sortie_binaire: return e.r.rsb[c.canal];
  }
  return std::nullopt;
}

}  // namespace commun
