#pragma once
// The CSV log: one header row and no comment lines; `time` (seconds from the
// start), `timestamp` (ISO 8601), every channel by the library's name, and the
// hat in degrees beside its library value, empty when centred. UTF-8, lines
// ending in CR LF. Each row is written whole or not at all: a write that fails
// is cut back to the last whole row, and the file says how many rows are safe.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "acquisition.h"

namespace commun {

// ',' with decimal points, or ';' with decimal commas.
struct format_csv {
  char separateur = ',';
  char decimal() const { return separateur == ';' ? ',' : '.'; }
};

std::vector<std::string> colonnes_csv(const noms& n);
std::string entete_csv(const noms& n, format_csv f);
std::string ligne_csv(const echantillon& e, const std::string& horodatage, format_csv f);
// A field as RFC 4180 wants it: quoted when it holds the separator, a quote or a line end.
std::string champ_csv(const std::string& t, char separateur);

enum class mode_ouverture { nouveau, ajout, remplacement };  // default, --append, --force

struct journal {
  HANDLE h = INVALID_HANDLE_VALUE;
  std::string chemin;         // UTF-8
  long long rangs = 0;        // whole rows this run wrote
  long long sure = 0;         // bytes known to end on a whole row
  long long rangs_avant = 0;  // rows already in a file appended to
};

struct echec_journal {
  enum { existe, entete_differente, systeme } genre;
  std::string message;
};

// Opens the file as the mode says and writes the header when the file is new.
std::optional<echec_journal> ouvrir_journal(journal& j, const std::string& chemin, mode_ouverture m,
                                            const std::string& entete);
// Writes one row whole; on failure the file is cut back to its last whole
// row and the system's reason comes back.
std::optional<std::string> ecrire_rang(journal& j, const std::string& ligne);
void fermer_journal(journal& j);

}  // namespace commun
