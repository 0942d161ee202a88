#pragma once
// The log's columns, in one place for the CSV writer and the conditions that
// start and stop a run: after `time` and `timestamp`, every channel by the
// library's name, with the hat also in degrees beside its library value.
#include <optional>
#include <string>
#include <vector>

#include "echantillon.h"

namespace commun {

// The channel columns, in the log's order.
enum class genre_colonne { entree_analogique, chapeau_degres, entree_binaire, sortie_analogique, sortie_binaire };

struct colonne {
  genre_colonne g;
  int canal;  // the channel of its kind
};

std::vector<colonne> colonnes_canaux();
// The header of a channel column: the channel's name, "joystick POV (deg)" for the degrees.
std::string nom_colonne(const noms& n, const colonne& c);
// Every header of the log, time and timestamp first.
std::vector<std::string> entetes(const noms& n);

// The cell of a channel column as the log writes it, with the decimal
// separator given: the library's value, even without a reading (a host reads
// it so); the degrees only while the hat points somewhere.
std::string cellule(const echantillon& e, const colonne& c, char decimal);
// The value a condition compares: none where the channel has no reading (no
// joystick answers, the device lacks it, the hat is centred for the degrees).
std::optional<double> valeur(const echantillon& e, const colonne& c);

}  // namespace commun
