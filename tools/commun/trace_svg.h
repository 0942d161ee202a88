#pragma once
// A picture of a log: every logged channel against time, one panel each, as
// an SVG file that any browser opens. Each channel is one <path> carrying its
// name in a data-channel attribute. A long log is reduced to the lowest and
// highest value per pixel column, so the picture stays small and shows every
// peak.
#include <optional>
#include <string>
#include <vector>

namespace commun {

struct serie {
  std::string nom;
  // Per pixel column: whether a value fell in it, and the first, lowest,
  // highest and last value in it.
  std::vector<bool> pleine;
  std::vector<double> premier, bas, haut, dernier;
  double min = 0, max = 0;
  bool vue = false;
};

struct trace {
  std::string titre;
  double t0 = 0, t1 = 0;  // seconds, the first and the last row
  long long rangs = 0, ignores = 0;
  std::vector<serie> series;
};

inline constexpr int colonnes_trace = 720;  // pixel columns of each panel

// Reads a monitor log (either separator) into the trace; says why otherwise.
std::optional<std::string> lire_trace(const std::string& chemin, trace& t);
std::string svg(const trace& t);

}  // namespace commun
