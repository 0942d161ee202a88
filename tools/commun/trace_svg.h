#pragma once
// A picture of a log: every logged channel against time, one panel each, as
// an SVG file that any browser opens. Each channel is one <path> carrying its
// name in a data-channel attribute. A long log is reduced to the lowest and
// highest value per pixel column, so the picture stays small and shows every
// peak. A line breaks where samples are missing: a gap in time of more than a
// few sample periods (a pause between appended runs), a cell that cannot be
// read, the hat while it is centred.
#include <optional>
#include <string>
#include <vector>

namespace commun {

// What a column holds, for the range it is drawn on.
enum class genre_serie {
  autre,              // drawn on the range of its values
  entree_analogique,  // 0 to 256 unless fitted
  degres,             // the hat in degrees, 0 to 360 unless fitted; empty while centred
};

struct serie {
  std::string nom;
  genre_serie g = genre_serie::autre;
  // Per pixel column: whether a value fell in it, whether the line breaks
  // before its first value, and the first, lowest, highest and last value in it.
  std::vector<bool> pleine, coupure;
  std::vector<double> premier, bas, haut, dernier;
  double min = 0, max = 0;
  bool vue = false;
  long long illisibles = 0;  // cells that hold no finite number
};

struct trace {
  std::string titre;
  double t0 = 0, t1 = 0;  // seconds, the first and the last row
  long long rangs = 0;
  long long ignores = 0;       // malformed rows left out
  long long pauses = 0;        // gaps in time that break the lines
  long long illisibles = 0;    // cells that hold no finite number, every channel together
  std::size_t remplacees = 0;  // sequences of the header that were not UTF-8, shown as U+FFFD
  std::vector<serie> series;
};

inline constexpr int colonnes_trace = 720;  // pixel columns of each panel
// A gap between two rows longer than this many of the log's sample periods breaks the lines.
inline constexpr double periodes_pause = 5;

// Reads a log (either separator, a byte-order mark, quoted fields) into the
// trace; says why it cannot otherwise.
std::optional<std::string> lire_trace(const std::string& chemin, trace& t);
// What the picture shows beside its rows, one sentence each: the gaps, the
// unreadable cells, the rows left out, the header's bytes replaced.
std::vector<std::string> remarques(const trace& t);
// ajuster: every channel on the range of its own values, the analog inputs and the hat included.
std::string svg(const trace& t, bool ajuster = false);

}  // namespace commun
