#pragma once
// The CSV log: one header row and no comment lines; `time` (seconds since the
// file's first row, so that it never goes back, appended runs included),
// `timestamp` (ISO 8601), every channel by the library's name, and the hat in
// degrees beside its library value, empty when centred. UTF-8, optionally
// after a byte-order mark; lines ending in CR LF (or in LF, in a file appended
// to whose lines end so). Each row is written whole or not at all: a write
// that fails is cut back to the last whole row, and the file says how many
// rows are safe.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "echantillon.h"

namespace commun {

// ',' with decimal points, or ';' with decimal commas; a byte-order mark
// first, for spreadsheets that would read the file in the ANSI code page.
struct format_csv {
  char separateur = ',';
  bool bom = false;
  const char* fin_ligne = "\r\n";
  char decimal() const { return separateur == ';' ? ',' : '.'; }
};

// ';' is the spreadsheet form: decimal commas, and a byte-order mark, without
// which a spreadsheet reads the UTF-8 in the system's ANSI code page.
inline void choisir_separateur(format_csv& f, char separateur) {
  f.separateur = separateur;
  f.bom = f.bom || separateur == ';';
}

inline constexpr const char* bom_utf8 = "\xEF\xBB\xBF";

std::string entete_csv(const noms& n, const format_csv& f);
std::string ligne_csv(const echantillon& e, double temps, const std::string& horodatage, const format_csv& f);
// A field as RFC 4180 wants it: quoted when it holds the separator, a quote or a line end.
std::string champ_csv(const std::string& t, char separateur);

enum class mode_ouverture { nouveau, ajout, remplacement };  // default, --append, --force

struct journal {
  HANDLE h = INVALID_HANDLE_VALUE;
  std::string chemin;         // UTF-8
  format_csv f;               // as the file is written: an appended file keeps its line ends
  long long rangs = 0;        // whole rows this run wrote
  long long sure = 0;         // bytes known to end on a whole row
  long long rangs_avant = 0;  // rows already in a file appended to
  // A file appended to that holds rows: its first row's timestamp (seconds of
  // UTC file time), when it can be read, and its last row's time column.
  std::optional<double> premier_utc;
  std::optional<double> dernier_temps;
};

// What went wrong, as data: each front end says what to do about it in its own words.
struct echec_journal {
  enum { existe, entete_differente, fin_coupee, dossier, systeme } genre;
  std::string chemin;
  std::string raison;  // systeme: what failed, with the system's reason and its code
};

// Opens the file as the mode says and writes the header when the file is new
// or empty.
std::optional<echec_journal> ouvrir_journal(journal& j, const std::string& chemin, mode_ouverture m,
                                            const noms& n, const format_csv& f);
// Writes rows whole (n of them in texte); on failure the file is cut back to
// its last whole row, the rows that fitted are counted, and the system's
// reason comes back.
std::optional<std::string> ecrire_rangs(journal& j, const std::string& texte, long long n = 1);
void fermer_journal(journal& j);

// What the shared layer can say of a failure, with no advice on what to do:
// "FILE: its header differs from this run's columns, so rows cannot be added to it".
std::string texte_echec(const echec_journal& e);

}  // namespace commun
