/*
 * Converts reals to text and back, on top of the numtext routines and std::to_chars. Output uses
 * plain notation for ordinary magnitudes and falls back to the library's text, without its leading
 * blanks, for the rest. Input goes through a single parser, and a text is examined for a reason
 * only once that parser has refused it. No state is kept between calls.
 */
#include "nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <bit>
#include <cstdint>

#include "numtext.h"

namespace commun {
namespace {

std::string sans_blancs(const std::string& t) {
  const std::size_t debut = t.find_first_not_of(' ');
  return debut == std::string::npos ? std::string() : t.substr(debut);
}

// Why a text does not follow the syntax, in the words a user needs.
std::string pourquoi(const std::string& texte) {
  // The first matching test gives the reason, so their order counts: "1,5 " is told about its
  // comma, not its trailing blank.
  const std::string t = sans_blancs(texte);
  if (t.empty()) return "no number given";
  if (t.find(',') != std::string::npos) return "the decimal separator is '.', not ','";
  if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return "decimal numbers only";
  if (t.back() == ' ') return "nothing may follow the number, not even a blank";
  if (t.find_first_of("0123456789") == std::string::npos) return "no digits";
  return "not a decimal number (digits with an optional '.' and exponent, as -2.5 or 1e3)";
}

// Tells a true zero from an underflow. The scan stops at the exponent, whose digits don't count:
// "0e5" gives false, "1e-400" gives true.
bool chiffre_non_nul(const std::string& t) {
  for (char c : t) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

}  // namespace

std::string texte_bibliotheque(double x) {
  char t[24];
  numtext::reelentexte(std::bit_cast<std::uint64_t>(x), t);
  return t;
}

std::string afficher(double x) {
  const double a = std::fabs(x);
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  // Written as a negation so that a NaN, which fails both comparisons, takes the library's text
  // too.
  if (!(a >= 1e-6 && a < 1e15)) return sans_blancs(texte_bibliotheque(x));
  char t[64];
  const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed);
  return std::string(t, r.ptr);
}

std::string afficher(double x, char separateur_decimal) {
  std::string t = afficher(x);
  if (separateur_decimal != '.')
    for (char& c : t)
      if (c == '.') c = separateur_decimal;
  return t;
}

std::string texte_lecture(double x, int decimales) {
  if (!std::isfinite(x)) return sans_blancs(texte_bibliotheque(x));
  if (std::fabs(x) >= 1e15) return sans_blancs(texte_bibliotheque(x));
  // Forty decimals hold a real below 1e15 closely enough that cutting them
  // never differs from cutting its exact value: the digits after the cut are
  // not all nines.
  char t[96];
  const auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 40);
  std::string s(t, r.ptr);
  // Cuts without rounding: 2.999 with two decimals keeps 1 + 3 characters, "2.99". With no
  // decimals the point goes as well.
  s.resize(s.find('.') + (decimales > 0 ? static_cast<std::size_t>(decimales) + 1 : 0));
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // -0.00 is 0.00
  return s;
}

lecture_nombre lire_nombre(const std::string& texte) {
  lecture_nombre l;
  // The parser receives a C string, which would end at an embedded null and hide whatever follows
  // it.
  if (texte.find('\0') != std::string::npos) {
    l.raison = "not a decimal number";
    return l;
  }
  const numtext::parse_result p = numtext::texteenreel(texte.c_str());
  if (!p.valid) {
    l.raison = pourquoi(texte);
    return l;
  }
  l.valide = true;
  l.valeur = std::bit_cast<double>(p.bits);
  if (std::isinf(l.valeur))
    l.raison = "beyond the range of 64-bit reals";
  else if (l.valeur == 0 && chiffre_non_nul(texte))
    l.raison = "below the smallest 64-bit real";
  return l;
}

std::optional<double> lire_cellule(std::string texte, char decimal) {
  std::replace(texte.begin(), texte.end(), decimal, '.');
  const lecture_nombre l = lire_nombre(texte);
  // A number too large is valid for lire_nombre but infinite, so it is turned away here; one too
  // small passes as zero.
  return l.valide && std::isfinite(l.valeur) ? std::optional<double>(l.valeur) : std::nullopt;
}

}  // namespace commun
