#pragma once
// Screen lines as plain data: runs of text with a style each, and blocks that
// offer several forms, from the most compact to the fullest. disposer() fills
// a window of a given height by rank: each form has a rank, and the forms are
// taken in rank order while they fit, so that a small window keeps the
// essentials and a large one shows everything.
#include <cstddef>
#include <string>
#include <vector>

namespace moniteur {

// A window's size in columns and rows.
struct taille {
  std::size_t colonnes = 0, lignes = 0;
  bool operator==(const taille&) const = default;
};

// normal: the console's own colours; fort: what is on (a pressed button);
// attenue: what matters less; alerte: a warning; marque: a gauge's position,
// a full block in the console's own foreground, which reads on light and dark
// backgrounds alike.
enum class style : unsigned char { normal, fort, attenue, alerte, marque };

struct morceau {
  std::string texte;  // UTF-8
  style s = style::normal;
  bool operator==(const morceau&) const = default;
};

struct ligne {
  std::vector<morceau> morceaux;
  ligne() = default;
  explicit ligne(std::string t, style s = style::normal) { morceaux.push_back({std::move(t), s}); }
  ligne& operator+=(const morceau& m) {
    morceaux.push_back(m);
    return *this;
  }
  ligne& operator+=(const std::string& t) { return *this += morceau{t}; }
  bool operator==(const ligne&) const = default;
};

std::string texte(const ligne& l);
// Exactly n columns: padded with blanks, or cut and ended with "…" ("..." in
// ASCII) so that a cut line says so.
ligne a_largeur(const ligne& l, std::size_t n, bool ascii = false);
// Two columns side by side: a left part padded to gauche columns, a gap, then the right.
std::vector<ligne> cote_a_cote(const std::vector<ligne>& a, std::size_t gauche, const std::vector<ligne>& b,
                               bool ascii);

struct forme {
  int rang;  // lower ranks are taken first
  std::vector<ligne> lignes;
};

struct bloc {
  std::vector<forme> formes;  // from the most compact to the fullest
};

// The lines of the blocks, in their order, each block in the fullest form
// that its rank won within hauteur rows.
std::vector<ligne> disposer(const std::vector<bloc>& blocs, std::size_t hauteur);

}  // namespace moniteur
