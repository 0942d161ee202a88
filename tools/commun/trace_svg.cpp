#include "trace_svg.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "colonnes.h"
#include "horodatage.h"
#include "journal_csv.h"
#include "nombres.h"
#include "texte.h"

namespace commun {
namespace {

// The lines of a file, read in blocks: a log may be far larger than memory.
struct lecteur {
  // The handle is borrowed: ouvert closes it, and reading goes on from wherever its file pointer
  // stands.
  explicit lecteur(HANDLE f) : h(f) {}
  HANDLE h;
  std::string tampon;
  std::size_t pos = 0;
  bool fin = false;

  // Reads another block only when no line end follows pos, so a line cut by a block boundary is
  // joined before it is returned. Text after the last line end still counts as a line; false comes
  // once the file has ended and nothing is left.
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
      // Dropping the lines already handed out first keeps the buffer down to one unfinished line
      // plus one block.
      tampon.erase(0, pos);
      pos = 0;
      char bloc[1 << 16];
      DWORD lus = 0;
      if (!ReadFile(h, bloc, sizeof bloc, &lus, nullptr) || lus == 0) fin = true;
      tampon.append(bloc, lus);
    }
  }
};

// The fields of a row, quotes as RFC 4180 has them: a field that starts with
// a quote ends at the next quote alone, and "" inside it is one quote; a quote
// elsewhere is a character of its field.
std::vector<std::string> champs(const std::string& l, char sep) {
  std::vector<std::string> r(1);
  bool cite = false, debut = true;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const char c = l[i];
    if (cite) {
      if (c != '"')
        r.back() += c;
      else if (i + 1 < l.size() && l[i + 1] == '"')
        r.back() += l[++i];
      else
        cite = false;
    } else if (c == '"' && debut) {
      cite = true;
    } else if (c == sep) {
      r.emplace_back();
      debut = true;
      continue;
    } else {
      r.back() += c;
    }
    debut = false;
  }
  return r;
}

// The first field of a header and the character after it, before the separator is known.
std::string premier_champ(const std::string& l, std::size_t& fin) {
  if (!l.empty() && l[0] == '"') {
    std::string r;
    for (fin = 1; fin < l.size(); ++fin) {
      if (l[fin] != '"')
        r += l[fin];
      else if (fin + 1 < l.size() && l[fin + 1] == '"')
        r += l[++fin];
      else
        break;
    }
    ++fin;  // past the closing quote
    return r;
  }
  fin = std::min(l.find_first_of(",;"), l.size());
  return l.substr(0, fin);
}

double valeur(const std::string& t, char decimal) { return lire_cellule(t, decimal).value_or(NAN); }

// A text for XML: valid UTF-8, the five characters XML reserves escaped, the
// line ends and tabs as references (so that attributes keep them), and the
// characters XML 1.0 cannot hold at all (other controls, U+FFFE, U+FFFF) as U+FFFD.
std::string echapper(const std::string& brut) {
  const std::string t = utf8_valide(brut);
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      case '\t': r += "&#9;"; break;
      case '\n': r += "&#10;"; break;
      case '\r': r += "&#13;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          r += "\xEF\xBF\xBD";
        } else if (t.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < t.size() && (t[i + 2] == '\xBE' || t[i + 2] == '\xBF')) {
          r += "\xEF\xBF\xBD";
          i += 2;
        } else {
          r += c;
        }
    }
  }
  return r;
}

// One decimal keeps column centres exact, such as 200.5 for the first column.
std::string n2(double x) { return format("%.1f", x); }

// Seconds for people: at most three decimals, no trailing zeros.
std::string secondes(double s) {
  std::string t = format("%.3f", s);
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t == "-0" ? "0" : t;
}

// Where a row sits in time: its time column, shifted by where its run began.
// Rows added with --append by earlier versions start their time column again;
// the timestamps place each run after the last, so that runs never draw over
// each other.
struct abscisse {
  bool premier = true;
  double precedent = 0, decalage = 0, origine = 0;
  // Rows must come in file order, since a time below the previous one is what marks a new run. If
  // the first run starts at 0 stamped 1000 s, origine is 1000; a second run restarting at 0
  // stamped 1060 s gets decalage 60, so its row at time 2 lands on 62. The first run's own shift
  // is zero, and a run start with an unreadable timestamp keeps the shift in force.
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

// The log's sample period as its recent intervals show it, and whether an
// interval is a gap: longer than periodes_pause times their median. A gap
// starts afresh, since the run after it may have another rate; the first
// intervals of a run are taken as they come.
struct rythme {
  std::array<double, 15> vus{};
  std::size_t n = 0, suivant = 0;
  bool pause(double dt) {
    if (dt < 0) {  // back in time: a run drawn over another
      n = suivant = 0;
      return true;
    }
    if (dt == 0) return false;
    if (n >= 3) {
      std::array<double, 15> tri = vus;
      std::nth_element(tri.begin(), tri.begin() + n / 2, tri.begin() + n);
      if (dt > periodes_pause * tri[n / 2]) {
        n = suivant = 0;
        return true;
      }
    }
    vus[suivant] = dt;
    suivant = (suivant + 1) % vus.size();
    n = std::min(n + 1, vus.size());
    return false;
  }
};

// Closes the file on each way out of lire_trace, the early error returns included.
struct ouvert {
  HANDLE h;
  ~ouvert() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

bool finit_par(const std::string& t, const std::string& fin) {
  return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
}

// A field quoted in a message: valid UTF-8, no control characters, at most 40 columns.
std::string citer(const std::string& champ) {
  std::string t = utf8_valide(champ);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "'" + (largeur(t) > 40 ? cadrer(t, 39) + "\xE2\x80\xA6" : t) + "'";
}

// Why a first row is not a log's header, or nothing when it is one.
std::optional<std::string> refus_entete(const std::string& chemin, const std::string& l, bool seule) {
  if (l.empty() && seule) return chemin + " is empty";
  if (l.rfind("\xFF\xFE", 0) == 0 || l.rfind("\xFE\xFF", 0) == 0)
    return chemin + " is UTF-16 text; a log is UTF-8 (save it as CSV in UTF-8)";
  if (l.empty()) return chemin + " has no header: its first line is empty";
  std::size_t fin = 0;
  const std::string premier = premier_champ(l, fin);
  if (premier != "time") {
    if (lire_cellule(premier, ','))
      return chemin + " has no header: its first row is data, where a log's names its columns (time,timestamp,...)";
    return chemin + " is not a gameport log: its first column is " + citer(premier) + ", where a log's is time";
  }
  if (fin >= l.size() || (l[fin] != ',' && l[fin] != ';'))
    return chemin + " holds no channels: its header has no column after time";
  return std::nullopt;
}

// Which columns are drawn, and as what. A whole log of this tool is read by
// its layout: the analog inputs, the hat in degrees in place of its library
// value. Any other header (columns removed in a spreadsheet, say) by its
// names: a column "NAME (deg)" is the hat in degrees, and NAME beside it its
// library value, not drawn.
std::vector<std::pair<std::size_t, genre_serie>> colonnes_dessinees(const std::vector<std::string>& entete) {
  std::vector<std::pair<std::size_t, genre_serie>> r;
  const std::vector<colonne> journal = colonnes_canaux();
  auto rang = [&](genre_colonne g, int canal) {
    const auto i =
        std::find_if(journal.begin(), journal.end(), [&](const colonne& c) { return c.g == g && c.canal == canal; });
    return 2 + static_cast<std::size_t>(i - journal.begin());
  };
  const std::size_t chapeau = rang(genre_colonne::entree_analogique, canal_chapeau),
                    degres = rang(genre_colonne::chapeau_degres, canal_chapeau);
  if (entete.size() == 2 + journal.size() && entete[1] == "timestamp" && entete[degres] == entete[chapeau] + " (deg)") {
    for (std::size_t k = 0; k < journal.size(); ++k) {
      const colonne& c = journal[k];
      if (2 + k == chapeau) continue;
      r.emplace_back(2 + k, c.g == genre_colonne::entree_analogique ? genre_serie::entree_analogique
                            : c.g == genre_colonne::chapeau_degres  ? genre_serie::degres
                                                                    : genre_serie::autre);
    }
    return r;
  }
  for (std::size_t i = 1; i < entete.size(); ++i) {
    const std::string& nom = entete[i];
    if (nom == "timestamp" || std::find(entete.begin(), entete.end(), nom + " (deg)") != entete.end()) continue;
    r.emplace_back(i, finit_par(nom, " (deg)") && nom.size() > 6 ? genre_serie::degres : genre_serie::autre);
  }
  return r;
}

// The time range the picture spans: the log's, or a second around a single instant.
std::pair<double, double> etendue(const trace& t) {
  return t.t1 > t.t0 ? std::pair(t.t0, t.t1) : std::pair(t.t0 - 0.5, t.t0 + 0.5);
}

// The value of a cell, a gap where there is none; counted when it cannot be read.
void placer(serie& s, bool& rompue, int x, const std::string& cellule, char decimal, long long& illisibles) {
  if (s.g == genre_serie::degres && cellule.find_first_not_of(' ') == std::string::npos) {  // centred
    rompue = true;
    return;
  }
  const double v = valeur(cellule, decimal);
  if (std::isnan(v)) {
    ++s.illisibles;
    ++illisibles;
    rompue = true;
    return;
  }
  if (!s.pleine[x]) {
    s.pleine[x] = true;
    s.coupure[x] = rompue;
    s.premier[x] = s.bas[x] = s.haut[x] = v;
  }
  rompue = false;
  s.bas[x] = std::min(s.bas[x], v);
  s.haut[x] = std::max(s.haut[x], v);
  s.dernier[x] = v;
  s.min = s.vue ? std::min(s.min, v) : v;
  s.max = s.vue ? std::max(s.max, v) : v;
  s.vue = true;
}

}  // namespace

std::optional<std::string> lire_trace(const std::string& chemin, trace& t) {
  ouvert f{CreateFileW(en_utf16(chemin).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (f.h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    return "cannot read " + chemin + ": " + raison_fichier(e, chemin);
  }
  std::string l, suite;
  lecteur a(f.h);
  const bool lue = a.ligne(l);
  if (lue && l.rfind(bom_utf8, 0) == 0) l.erase(0, 3);  // the mark spreadsheets want first
  if (auto refus = refus_entete(chemin, l, !lue || !a.ligne(suite))) return refus;
  std::size_t fin = 0;
  premier_champ(l, fin);
  const char sep = l[fin], decimal = sep == ';' ? ',' : '.';
  const std::vector<std::string> entete = champs(l, sep);
  const std::size_t col_horodatage =
      static_cast<std::size_t>(std::find(entete.begin(), entete.end(), "timestamp") - entete.begin());
  auto horodatage = [&](const std::vector<std::string>& c) {
    return col_horodatage < c.size() ? c[col_horodatage] : std::string();
  };
  const auto canaux = colonnes_dessinees(entete);
  for (const auto& [i, g] : canaux) {
    serie s;
    s.nom = utf8_valide(entete[i], &t.remplacees);
    s.g = g;
    t.series.push_back(std::move(s));
  }
  // A row of the log: as many fields as the header, a time that reads.
  std::vector<std::string> c;
  auto rang = [&](const std::string& ligne, double& temps) {
    c = champs(ligne, sep);
    temps = c.size() == entete.size() ? valeur(c[0], decimal) : NAN;
    return !std::isnan(temps);
  };
  // First pass: the time range.
  LARGE_INTEGER zero{};
  SetFilePointerEx(f.h, zero, nullptr, FILE_BEGIN);
  lecteur b(f.h);
  b.ligne(l);
  abscisse x1;
  for (double temps = 0; b.ligne(l);) {
    if (!rang(l, temps)) {
      ++t.ignores;
      continue;
    }
    temps = x1.x(temps, horodatage(c));
    t.t0 = t.rangs == 0 ? temps : std::min(t.t0, temps);
    t.t1 = t.rangs == 0 ? temps : std::max(t.t1, temps);
    ++t.rangs;
  }
  if (t.rangs == 0)
    return chemin + " holds no rows to draw" +
           (t.ignores ? ": " + pluriel(t.ignores, "row is", "rows are") + " malformed" : std::string());
  // Second pass: each value into its pixel column, the lines broken where samples are missing.
  for (serie& s : t.series) {
    s.pleine.assign(colonnes_trace, false);
    s.coupure.assign(colonnes_trace, false);
    for (auto* v : {&s.premier, &s.bas, &s.haut, &s.dernier}) v->assign(colonnes_trace, 0);
  }
  SetFilePointerEx(f.h, zero, nullptr, FILE_BEGIN);
  lecteur d(f.h);
  d.ligne(l);
  const auto [debut, bout] = etendue(t);
  abscisse x2;
  rythme r;
  std::vector<bool> rompues(t.series.size(), false);
  bool premier = true;
  double avant = 0;
  for (double temps = 0; d.ligne(l);) {
    if (!rang(l, temps)) continue;
    temps = x2.x(temps, horodatage(c));
    if (!premier && r.pause(temps - avant)) {
      ++t.pauses;
      rompues.assign(rompues.size(), true);
    }
    premier = false;
    avant = temps;
    const int x =
        static_cast<int>(std::clamp((temps - debut) / (bout - debut) * colonnes_trace, 0.0, colonnes_trace - 1.0));
    for (std::size_t k = 0; k < canaux.size(); ++k) {
      bool rompue = rompues[k];
      placer(t.series[k], rompue, x, c[canaux[k].first], decimal, t.illisibles);
      rompues[k] = rompue;
    }
  }
  return std::nullopt;
}

std::vector<std::string> remarques(const trace& t) {
  std::vector<std::string> r;
  if (t.pauses)
    r.push_back("the lines break at " + pluriel(t.pauses, "gap", "gaps") + " in time of more than " +
                format("%g", periodes_pause) + " sample periods");
  if (t.illisibles)
    r.push_back(pluriel(t.illisibles, "cell holds", "cells hold") +
                " no number that can be drawn (empty, not a number or beyond the reals): the lines break there");
  if (t.ignores) r.push_back(pluriel(t.ignores, "malformed row", "malformed rows") + " left out");
  if (t.remplacees)
    r.push_back("the header holds " + pluriel(static_cast<long long>(t.remplacees), "byte sequence", "byte sequences") +
                " that " + (t.remplacees == 1 ? "is" : "are") + " not UTF-8, shown as U+FFFD");
  return r;
}

namespace {

// A point of a path, in tenths of a pixel, so that equal points compare equal as they are written.
struct point {
  long x, y;
  bool operator==(const point&) const = default;
};

// B lies on the straight line from A to C, between them, across or along a panel.
bool entre(const point& a, const point& b, const point& c) {
  auto dedans = [](long u, long v, long w) { return (u <= v && v <= w) || (w <= v && v <= u); };
  return (a.y == b.y && b.y == c.y && dedans(a.x, b.x, c.x)) || (a.x == b.x && b.x == c.x && dedans(a.y, b.y, c.y));
}

// One piece of a line: its points less repeats and the points inside a
// straight stretch, which draw nothing more; a piece of one point is a short
// dash, so that a lone sample shows.
void morceau(std::string& d, std::vector<point>& p) {
  std::vector<point> q;
  for (const point& o : p) {
    if (!q.empty() && q.back() == o) continue;
    if (q.size() >= 2 && entre(q[q.size() - 2], q.back(), o)) q.pop_back();
    q.push_back(o);
  }
  p.clear();
  if (q.empty()) return;
  auto dixiemes = [](long v) { return format("%.1f", static_cast<double>(v) / 10); };
  if (q.size() == 1) {
    d += "M" + dixiemes(q[0].x - 15) + "," + dixiemes(q[0].y) + "h3";
    return;
  }
  d += "M" + dixiemes(q[0].x) + "," + dixiemes(q[0].y);
  for (std::size_t i = 1; i < q.size(); ++i) {
    if (q[i].y == q[i - 1].y)
      d += "H" + dixiemes(q[i].x);
    else if (q[i].x == q[i - 1].x)
      d += "V" + dixiemes(q[i].y);
    else
      d += "L" + dixiemes(q[i].x) + "," + dixiemes(q[i].y);
  }
}

}  // namespace

std::string svg(const trace& t, bool ajuster) {
  constexpr double gauche = 200, hauteur_panneau = 44, ecart = 14, bas = 48, interligne = 14;
  constexpr double largeur = gauche + colonnes_trace + 30;
  // Each remark on a line of its own under the subtitle: joined, they ran off the picture.
  const std::vector<std::string> notes = remarques(t);
  const double haut_titre = 56 + interligne * static_cast<double>(notes.size());
  const double total = haut_titre + static_cast<double>(t.series.size()) * (hauteur_panneau + ecart) + bas;
  static constexpr const char* couleurs[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                             "#ff7f0e", "#17becf", "#8c564b"};
  std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  r += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n2(largeur) + "\" height=\"" + n2(total) +
       "\" viewBox=\"0 0 " + n2(largeur) + " " + n2(total) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  r += "<title>" + echapper(t.titre) + "</title>\n";
  r += "<rect x=\"0\" y=\"0\" width=\"" + n2(largeur) + "\" height=\"" + n2(total) + "\" fill=\"white\"/>\n";
  r += "<text x=\"10\" y=\"22\" font-size=\"15\">" + echapper(t.titre) + "</text>\n";
  std::vector<std::string> lignes{
      pluriel(t.rangs, "row", "rows") + ", " +
      (t.t1 > t.t0 ? secondes(t.t0) + " s to " + secondes(t.t1) + " s" : "at " + secondes(t.t0) + " s")};
  lignes.insert(lignes.end(), notes.begin(), notes.end());
  for (std::size_t i = 0; i < lignes.size(); ++i)
    r += "<text x=\"10\" y=\"" + n2(42 + interligne * static_cast<double>(i)) + "\" fill=\"#555\">" +
         echapper(lignes[i]) + "</text>\n";
  const auto [debut, fin] = etendue(t);
  const double duree = fin - debut;
  for (std::size_t k = 0; k < t.series.size(); ++k) {
    const serie& s = t.series[k];
    const double y0 = haut_titre + static_cast<double>(k) * (hauteur_panneau + ecart);
    // The full range of an analog input or of the hat, widened to any value
    // beyond it; otherwise the values' own, and a flat channel gets a range
    // around its value, so that its line sits in the middle.
    double bas_v = s.min - 1, haut_v = s.max + 1;
    const double plein = s.g == genre_serie::entree_analogique ? 256 : s.g == genre_serie::degres ? 360 : 0;
    const bool fixe = plein > 0 && !ajuster;
    if (fixe) {
      bas_v = s.vue ? std::min(0.0, s.min) : 0;
      haut_v = s.vue ? std::max(plein, s.max) : plein;
    } else if (s.max > s.min) {
      bas_v = s.min;
      haut_v = s.max;
    }
    auto y = [&](double v) { return y0 + hauteur_panneau - (v - bas_v) / (haut_v - bas_v) * hauteur_panneau; };
    r += "<g>\n<text x=\"10\" y=\"" + n2(y0 + hauteur_panneau / 2 + 4) + "\">" + echapper(s.nom) + "</text>\n";
    if (s.illisibles)
      r += "<text x=\"10\" y=\"" + n2(y0 + hauteur_panneau / 2 + 17) + "\" font-size=\"9\" fill=\"#b00\">" +
           pluriel(s.illisibles, "unreadable cell", "unreadable cells") + "</text>\n";
    r += "<rect x=\"" + n2(gauche) + "\" y=\"" + n2(y0) + "\" width=\"" + std::to_string(colonnes_trace) +
         "\" height=\"" + n2(hauteur_panneau) + "\" fill=\"#f7f7f7\" stroke=\"#ccc\"/>\n";
    auto etiquette = [&](double v, double dy) {
      r += "<text x=\"" + n2(gauche - 6) + "\" y=\"" + n2(y(v) + dy) +
           "\" text-anchor=\"end\" font-size=\"9\" fill=\"#777\">" + echapper(format("%.6g", v)) + "</text>\n";
    };
    if (fixe || s.max > s.min) {
      etiquette(haut_v, 8);
      etiquette(bas_v, -1);
    } else if (s.vue) {
      etiquette(s.min, 3);
    }
    if (!s.vue)
      r += "<text x=\"" + n2(gauche + colonnes_trace / 2.0) + "\" y=\"" + n2(y0 + hauteur_panneau / 2 + 4) +
           "\" text-anchor=\"middle\" fill=\"#999\">" +
           (s.g == genre_serie::degres && s.illisibles == 0 ? "centred throughout" : "no value to draw") + "</text>\n";
    // Each value holds until the next row: a step to the column, then its
    // range from the extreme farther from its last value, ending on that
    // value; where the line breaks, it starts again at the column's first value.
    auto dixiemes = [](double v) { return std::lround(v * 10); };
    std::string d;
    std::vector<point> p;
    bool suite = false;
    double avant = 0;
    for (int x = 0; x < colonnes_trace; ++x) {
      if (!s.pleine[x]) continue;
      const long px = dixiemes(gauche + x + 0.5);
      if (suite && s.coupure[x]) morceau(d, p);
      const bool pas = suite && !s.coupure[x];
      const double entree = pas ? avant : s.premier[x], bas_x = std::min(s.bas[x], entree),
                   haut_x = std::max(s.haut[x], entree), sortie = s.dernier[x];
      const bool haut_dabord = sortie - bas_x < haut_x - sortie;
      for (double v : {entree, haut_dabord ? haut_x : bas_x, haut_dabord ? bas_x : haut_x, sortie})
        p.push_back({px, dixiemes(y(v))});
      suite = true;
      avant = sortie;
    }
    morceau(d, p);
    r += "<path data-channel=\"" + echapper(s.nom) + "\" d=\"" + d + "\" fill=\"none\" stroke=\"" +
         couleurs[k % std::size(couleurs)] + "\" stroke-width=\"1.2\" stroke-linecap=\"round\"/>\n</g>\n";
  }
  // The time axis, under the last panel: ticks at round numbers of seconds.
  const double ya = total - bas + 8;
  r += "<line x1=\"" + n2(gauche) + "\" y1=\"" + n2(ya) + "\" x2=\"" + n2(gauche + colonnes_trace) + "\" y2=\"" +
       n2(ya) + "\" stroke=\"#333\"/>\n";
  // At most ten ticks, a step of 1, 2 or 5 times a power of ten.
  const double p10 = std::pow(10, std::floor(std::log10(duree / 10)));
  double pas = p10 * 10;
  for (double m : {1.0, 2.0, 5.0})
    if (duree / (p10 * m) <= 10) {
      pas = p10 * m;
      break;
    }
  const int decimales = std::max(0, -static_cast<int>(std::floor(std::log10(pas) + 1e-9)));
  for (auto k = static_cast<long long>(std::ceil(debut / pas - 1e-9)); static_cast<double>(k) * pas <= fin + pas * 1e-9;
       ++k) {
    const double v = static_cast<double>(k) * pas, x = gauche + (v - debut) / duree * colonnes_trace;
    r += "<line x1=\"" + n2(x) + "\" y1=\"" + n2(ya) + "\" x2=\"" + n2(x) + "\" y2=\"" + n2(ya + 5) +
         "\" stroke=\"#333\"/>\n";
    r += "<text x=\"" + n2(x) + "\" y=\"" + n2(ya + 18) + "\" text-anchor=\"middle\">" + format("%.*f", decimales, v) +
         "</text>\n";
  }
  r += "<text x=\"" + n2(gauche + colonnes_trace / 2.0) + "\" y=\"" + n2(ya + 36) +
       "\" text-anchor=\"middle\">time (s)</text>\n";
  return r + "</svg>\n";
}

}  // namespace commun
