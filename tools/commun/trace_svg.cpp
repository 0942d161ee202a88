#include "trace_svg.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "horodatage.h"
#include "nombres.h"
#include "numtext.h"
#include "texte.h"

namespace commun {
namespace {

// The lines of a file, read in blocks: a log may be far larger than memory.
struct lecteur {
  explicit lecteur(HANDLE f) : h(f) {}
  HANDLE h;
  std::string tampon;
  std::size_t pos = 0;
  bool fin = false;

  bool ligne(std::string& l) {
    for (;;) {
      const std::size_t n = tampon.find('\n', pos);
      if (n != std::string::npos || fin) {
        if (n == std::string::npos && pos >= tampon.size()) return false;
        const std::size_t bout = n == std::string::npos ? tampon.size() : n;
        l.assign(tampon, pos, bout - pos);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        pos = n == std::string::npos ? tampon.size() : n + 1;
        return true;
      }
      tampon.erase(0, pos);
      pos = 0;
      char bloc[1 << 16];
      DWORD lus = 0;
      if (!ReadFile(h, bloc, sizeof bloc, &lus, nullptr) || lus == 0) fin = true;
      tampon.append(bloc, lus);
    }
  }
};

// The fields of a row, quotes as RFC 4180 has them.
std::vector<std::string> champs(const std::string& l, char sep) {
  std::vector<std::string> r(1);
  bool cite = false;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const char c = l[i];
    if (cite) {
      if (c != '"')
        r.back() += c;
      else if (i + 1 < l.size() && l[i + 1] == '"')
        r.back() += l[++i];
      else
        cite = false;
    } else if (c == '"') {
      cite = true;
    } else if (c == sep) {
      r.emplace_back();
    } else {
      r.back() += c;
    }
  }
  return r;
}

double valeur(std::string t, char decimal) {
  if (decimal != '.') std::replace(t.begin(), t.end(), decimal, '.');
  const numtext::parse_result p = numtext::texteenreel(t.c_str());
  double x;
  std::memcpy(&x, &p.bits, sizeof x);
  return p.valid && std::isfinite(x) ? x : NAN;
}

std::string echapper(const std::string& t) {
  std::string r;
  for (char c : t) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string n2(double x) { return format("%.1f", x); }

// Where a row sits in time: its time column, shifted by where its run began.
// Rows added with --append start their time column again; the timestamps
// place each run after the last, so that runs never draw over each other.
struct abscisse {
  bool premier = true;
  double precedent = 0, decalage = 0, origine = 0;
  double x(double temps, const std::string& horodatage) {
    double mur = 0;
    if (premier || temps < precedent) {  // a run starts here
      const bool date = lire_iso8601(horodatage, mur);
      if (premier) origine = date ? mur - temps : 0;
      if (date) decalage = mur - temps - origine;
      premier = false;
    }
    precedent = temps;
    return temps + decalage;
  }
};

struct ouvert {
  HANDLE h;
  ~ouvert() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

}  // namespace

std::optional<std::string> lire_trace(const std::string& chemin, trace& t) {
  ouvert f{CreateFileW(en_utf16(chemin).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (f.h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    return "cannot read " + chemin + ": " + message_systeme(e) + format(" (error %lu)", e);
  }
  std::string l;
  lecteur a(f.h);
  const bool lue = a.ligne(l);
  if (lue && l.rfind("\xEF\xBB\xBF", 0) == 0) l.erase(0, 3);  // the mark spreadsheets want first
  if (!lue || l.size() < 5 || l.compare(0, 4, "time") != 0 || (l[4] != ',' && l[4] != ';'))
    return chemin + " is not a monitor log: its first row does not start with a time column";
  const char sep = l[4], decimal = sep == ';' ? ',' : '.';
  const std::vector<std::string> entete = champs(l, sep);
  const std::size_t col_horodatage =
      static_cast<std::size_t>(std::find(entete.begin(), entete.end(), "timestamp") - entete.begin());
  auto horodatage = [&](const std::vector<std::string>& c) {
    return col_horodatage < c.size() ? c[col_horodatage] : std::string();
  };
  // Channel columns: all but the time, the timestamp and the hat in degrees (the hat's own column is drawn).
  std::vector<std::size_t> canaux;
  for (std::size_t i = 1; i < entete.size(); ++i) {
    const std::string& nom = entete[i];
    if (nom == "timestamp" || (nom.size() > 6 && nom.compare(nom.size() - 6, 6, " (deg)") == 0)) continue;
    canaux.push_back(i);
    t.series.push_back({nom, {}, {}, {}, {}, {}, 0, 0, false});
  }
  // First pass: the time range.
  bool premier = true;
  abscisse x1;
  while (a.ligne(l)) {
    const std::vector<std::string> c = champs(l, sep);
    double temps = c.size() == entete.size() ? valeur(c[0], decimal) : NAN;
    if (std::isnan(temps)) {
      ++t.ignores;
      continue;
    }
    temps = x1.x(temps, horodatage(c));
    t.t0 = premier ? temps : std::min(t.t0, temps);
    t.t1 = premier ? temps : std::max(t.t1, temps);
    premier = false;
    ++t.rangs;
  }
  if (t.rangs == 0) return chemin + " holds no rows to draw";
  // Second pass: each value into its pixel column.
  for (serie& s : t.series) {
    s.pleine.assign(colonnes_trace, false);
    for (auto* v : {&s.premier, &s.bas, &s.haut, &s.dernier}) v->assign(colonnes_trace, 0);
  }
  LARGE_INTEGER zero{};
  SetFilePointerEx(f.h, zero, nullptr, FILE_BEGIN);
  lecteur b(f.h);
  b.ligne(l);
  const double duree = t.t1 - t.t0;
  abscisse x2;
  while (b.ligne(l)) {
    const std::vector<std::string> c = champs(l, sep);
    double temps = c.size() == entete.size() ? valeur(c[0], decimal) : NAN;
    if (std::isnan(temps)) continue;
    temps = x2.x(temps, horodatage(c));
    const auto x =
        duree > 0 ? std::min(colonnes_trace - 1, static_cast<int>((temps - t.t0) / duree * colonnes_trace)) : 0;
    for (std::size_t k = 0; k < canaux.size(); ++k) {
      const double v = valeur(c[canaux[k]], decimal);
      if (std::isnan(v)) continue;
      serie& s = t.series[k];
      if (!s.pleine[x]) {
        s.pleine[x] = true;
        s.premier[x] = s.bas[x] = s.haut[x] = v;
      }
      s.bas[x] = std::min(s.bas[x], v);
      s.haut[x] = std::max(s.haut[x], v);
      s.dernier[x] = v;
      s.min = s.vue ? std::min(s.min, v) : v;
      s.max = s.vue ? std::max(s.max, v) : v;
      s.vue = true;
    }
  }
  return std::nullopt;
}

std::string svg(const trace& t) {
  constexpr double gauche = 200, haut_titre = 56, hauteur_panneau = 44, ecart = 14, bas = 48;
  constexpr double largeur = gauche + colonnes_trace + 30;
  const double total = haut_titre + static_cast<double>(t.series.size()) * (hauteur_panneau + ecart) + bas;
  static constexpr const char* couleurs[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                             "#ff7f0e", "#17becf", "#8c564b"};
  std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  r += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n2(largeur) + "\" height=\"" + n2(total) +
       "\" viewBox=\"0 0 " + n2(largeur) + " " + n2(total) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  r += "<title>" + echapper(t.titre) + "</title>\n";
  r += "<rect x=\"0\" y=\"0\" width=\"" + n2(largeur) + "\" height=\"" + n2(total) + "\" fill=\"white\"/>\n";
  r += "<text x=\"10\" y=\"22\" font-size=\"15\">" + echapper(t.titre) + "</text>\n";
  r += "<text x=\"10\" y=\"42\" fill=\"#555\">" +
       echapper(pluriel(t.rangs, "row", "rows") + ", " + afficher(t.t0) + " s to " + afficher(t.t1) + " s" +
                (t.ignores ? ", " + pluriel(t.ignores, "malformed row", "malformed rows") + " left out" : "")) +
       "</text>\n";
  const double duree = t.t1 - t.t0;
  for (std::size_t k = 0; k < t.series.size(); ++k) {
    const serie& s = t.series[k];
    const double y0 = haut_titre + static_cast<double>(k) * (hauteur_panneau + ecart);
    // A flat channel gets a range around its value, so its line sits in the middle.
    const double bas_v = s.max > s.min ? s.min : s.min - 1, haut_v = s.max > s.min ? s.max : s.max + 1;
    auto y = [&](double v) { return y0 + hauteur_panneau - (v - bas_v) / (haut_v - bas_v) * hauteur_panneau; };
    r += "<g>\n<text x=\"10\" y=\"" + n2(y0 + hauteur_panneau / 2 + 4) + "\">" + echapper(s.nom) + "</text>\n";
    r += "<rect x=\"" + n2(gauche) + "\" y=\"" + n2(y0) + "\" width=\"" + std::to_string(colonnes_trace) +
         "\" height=\"" + n2(hauteur_panneau) + "\" fill=\"#f7f7f7\" stroke=\"#ccc\"/>\n";
    auto etiquette = [&](double v, double dy) {
      r += "<text x=\"" + n2(gauche - 6) + "\" y=\"" + n2(y(v) + dy) +
           "\" text-anchor=\"end\" font-size=\"9\" fill=\"#777\">" + echapper(format("%.6g", v)) + "</text>\n";
    };
    if (s.vue && s.max > s.min) {
      etiquette(s.max, 8);
      etiquette(s.min, -1);
    } else if (s.vue) {
      etiquette(s.min, 3);
    }
    // Each value holds until the next row: a step to it, then the column's range.
    std::string d;
    bool suite = false;
    double avant = 0;
    for (int x = 0; x < colonnes_trace; ++x) {
      if (!s.pleine[x]) continue;
      const std::string px = n2(gauche + x + 0.5);
      if (suite) d += "L" + px + "," + n2(y(avant));
      for (double v : {s.premier[x], s.bas[x], s.haut[x], s.dernier[x]}) {
        d += (suite ? "L" : "M") + px + "," + n2(y(v));
        suite = true;
      }
      avant = s.dernier[x];
    }
    r += "<path data-channel=\"" + echapper(s.nom) + "\" d=\"" + d + "\" fill=\"none\" stroke=\"" +
         couleurs[k % std::size(couleurs)] + "\" stroke-width=\"1.2\"/>\n</g>\n";
  }
  // The time axis, under the last panel: ticks at round numbers of seconds.
  const double ya = total - bas + 8;
  r += "<line x1=\"" + n2(gauche) + "\" y1=\"" + n2(ya) + "\" x2=\"" + n2(gauche + colonnes_trace) + "\" y2=\"" +
       n2(ya) + "\" stroke=\"#333\"/>\n";
  if (duree > 0) {
    // At most ten ticks, a step of 1, 2 or 5 times a power of ten.
    const double p10 = std::pow(10, std::floor(std::log10(duree / 10)));
    double pas = p10 * 10;
    for (double m : {1.0, 2.0, 5.0})
      if (duree / (p10 * m) <= 10) {
        pas = p10 * m;
        break;
      }
    const int decimales = std::max(0, -static_cast<int>(std::floor(std::log10(pas) + 1e-9)));
    for (auto k = static_cast<long long>(std::ceil(t.t0 / pas - 1e-9));
         static_cast<double>(k) * pas <= t.t1 + pas * 1e-9; ++k) {
      const double v = static_cast<double>(k) * pas, x = gauche + (v - t.t0) / duree * colonnes_trace;
      r += "<line x1=\"" + n2(x) + "\" y1=\"" + n2(ya) + "\" x2=\"" + n2(x) + "\" y2=\"" + n2(ya + 5) +
           "\" stroke=\"#333\"/>\n";
      r += "<text x=\"" + n2(x) + "\" y=\"" + n2(ya + 18) + "\" text-anchor=\"middle\">" +
           format("%.*f", decimales, v) + "</text>\n";
    }
  }
  r += "<text x=\"" + n2(gauche + colonnes_trace / 2.0) + "\" y=\"" + n2(ya + 36) +
       "\" text-anchor=\"middle\">time (s)</text>\n";
  return r + "</svg>\n";
}

}  // namespace commun
