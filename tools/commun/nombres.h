#pragma once
// Numbers as people read and type them. Shown: the shortest text that reads
// back as the same real, in plain notation (100, 2.5, 0.001) for
// 1e-6 <= |x| < 1e15, and the library's own number text outside that range.
// Read: exactly the library's number syntax, with the reason when a text is
// refused and a note when the value read is not what the digits say.
#include <optional>
#include <string>

namespace commun {

std::string afficher(double x);
// With a decimal comma instead of the point, for spreadsheets set to a comma locale.
std::string afficher(double x, char separateur_decimal);

// The library's 23-column number text of x.
std::string texte_bibliotheque(double x);

// A reading as both front ends show it, with a fixed number of decimals so
// that columns of readings line up, cut toward zero: never more than the
// channel read (255.99609375 in two decimals is 255.99, never 256.00). Eight
// decimals show every reading of an input (a multiple of 1/256) exactly.
inline constexpr int decimales_lecture = 8, decimales_court = 2;
std::string texte_lecture(double x, int decimales = decimales_lecture);
// The short form, for minimums, maximums and chart labels.
inline std::string texte_court(double x) { return texte_lecture(x, decimales_court); }

struct lecture_nombre {
  bool valide = false;
  double valeur = 0;
  std::string raison;  // refused: why; read: a note when the value is an infinity or a zero from non-zero digits
};

// Blanks (character 32) first, a sign, digits with an optional ".", an optional
// exponent, nothing after; correctly rounded; beyond the range of reals an
// infinity, below it a zero.
lecture_nombre lire_nombre(const std::string& texte);

// A cell of a log: the library's syntax with the log's decimal separator
// ('.' or ','); none where the cell holds no finite number.
std::optional<double> lire_cellule(std::string texte, char decimal);

}  // namespace commun
