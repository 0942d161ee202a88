/*
 * Turns the argument vector into a filled reglages or an error text. The options[] table gives
 * each name its storing function, whether it takes a value and the modes it applies to.
 * lire_options walks the arguments in order, looks each up and stores it at once, while verifier
 * judges the combinations only after the last one, so --json may come before --once. An empty
 * string means success throughout, and the first error ends the reading.
 */
#include "options.h"

#include <algorithm>
#include <set>

#include "nombres.h"
#include "texte.h"

namespace moniteur {

// Limits and defaults stand here as plain text, apart from the values in force: 1000 and the other
// bounds in options[], 10 and 100 in frequence(), the threshold of 1 in reglages. A change to one
// of them has to be made in both places.
const char* const texte_aide =
    "Usage: gameport-monitor [options]\n"
    "Shows gameport.dll at work: its title and description, the seven analog\n"
    "inputs, the ten buttons and the outputs, read through the DLL's exports as a\n"
    "host does.\n"
    "\n"
    "  (no option)          live view, refreshed 10 times a second. Keys: 0-3\n"
    "                       toggle a binary output, + and - step the analog\n"
    "                       output by 1, a types a value for it, v switches\n"
    "                       between the table and the graphs (c there picks the\n"
    "                       charted axis), r resets the minimum and maximum\n"
    "                       markers, j unplugs or plugs in the simulated joystick,\n"
    "                       Ctrl+L redraws the screen, q or Esc quits.\n"
    "  --size COLSxROWS     draw in at most this size, for consoles that do not\n"
    "                       report their own (or report it wrong after a resize)\n"
    "  --ascii              draw the gauges and graphs in ASCII characters only\n"
    "  --once               print one snapshot as plain text and exit\n"
    "  --json               with --once: the snapshot as one JSON object\n"
    "  --log FILE           record the channels to a CSV file: a time column in\n"
    "                       seconds from the start, an ISO 8601 timestamp, then\n"
    "                       one column per channel named by its name text (the\n"
    "                       hat also in degrees); UTF-8; each row written whole\n"
    "                       as it is taken. An existing file is refused unless\n"
    "                       one of these two is given:\n"
    "  --append             add rows to an existing log of the same columns\n"
    "  --force              replace an existing file\n"
    "  --sep SEP            ',' (default) or ';', which also writes decimal commas\n"
    "  --rate HZ            samples per second for --log (default 10) or --events\n"
    "                       (default 100), at most 1000\n"
    "  --duration SECONDS   how long --log or --events runs (default: until q,\n"
    "                       Esc or Ctrl+C)\n"
    "  --events             print one line per change: TIMESTAMP bouton 3 pressed,\n"
    "                       TIMESTAMP joystick X 128.00 -> 140.25\n"
    "  --threshold X        with --events: how far an analog input moves before\n"
    "                       it is reported, in its own units (default 1; the hat\n"
    "                       reports every change of direction)\n"
    "  --plot LOG           draw every channel of a log against time as an SVG\n"
    "  --out FILE.svg       picture, written to FILE.svg (replaced if it exists)\n"
    "  --dll PATH           the DLL to load (default gameport.dll, found as\n"
    "                       Windows finds DLLs: first beside the monitor)\n"
    "  --simulate           serve the DLL a simulated joystick, and show the\n"
    "                       keyboard and CD tray calls it makes instead of\n"
    "                       carrying them out. Chosen by itself while no\n"
    "                       joystick 1 answers.\n"
    "  --no-simulate        use the real devices even without a joystick\n"
    "  --sim-time SECONDS   freeze the simulation at this time (implies --simulate)\n"
    "  --version            the monitor's version\n"
    "  -h, --help           this text\n"
    "\n"
    "Numbers are decimal: digits with an optional '.' and exponent, as 2.5 or 1e3.\n"
    "\n"
    "Exit codes:\n"
    "  0    done\n"
    "  1    console trouble\n"
    "  2    bad option or value\n"
    "  3    the DLL cannot be loaded\n"
    "  4    the DLL lacks an export\n"
    "  5    a file cannot be created or written (the CSV log, the SVG picture)\n"
    "  6    the simulation cannot redirect the DLL's device imports\n"
    "  7    the log file exists (give --append or --force), or --append finds\n"
    "       other columns or a cut-off last row in it\n"
    "  8    the log given to --plot cannot be read or holds no rows\n"
    "  130  stopped by Ctrl+C\n";

namespace {

// Which modes an option applies to.
constexpr unsigned bit(mode m) { return 1u << static_cast<unsigned>(m); }
// Has to name every mode of the enum: verifier refuses an option whose mask lacks the current
// mode, so a new mode left out here would refuse even --dll.
constexpr unsigned tous =
    bit(mode::direct) | bit(mode::instantane) | bit(mode::enregistrement) | bit(mode::evenements) | bit(mode::trace);
// A plot is drawn from a log, so the options about the DLL and its simulation do not apply to it.
constexpr unsigned avec_dll = tous & ~bit(mode::trace);

// Accepts a number up to and including max, and 0 only if zero_permis. cible is written on success
// alone, so a default such as the threshold's survives a bad value. With --rate 0 the text is a
// valid number outside the range, and the message gives the range only; for text that is no
// number, the parser's reason comes before the range.
std::string borne(const std::string& texte, const char* option, bool zero_permis, double max, double& cible) {
  const commun::lecture_nombre l = commun::lire_nombre(texte);
  // Written as conditions to meet, not to avoid, so that a NaN, which fails every comparison,
  // would be refused too.
  const bool dedans = l.valide && l.valeur >= 0 && (l.valeur > 0 || zero_permis) && l.valeur <= max;
  if (dedans) {
    cible = l.valeur;
    return {};
  }
  const std::string plage =
      std::string("a number ") + (zero_permis ? "from 0" : "above 0") + " up to " + commun::afficher(max);
  return std::string("bad value for ") + option + ": '" + texte + "' (" + (l.valide ? plage : l.raison + "; " + plage) +
         ")";
}

// Goes through a local so that the optional is set by a good value only: an empty optional keeps
// meaning that the option was not given, which frequence() and the --duration test depend on.
std::string reel(const std::string& v, const char* option, bool zero_permis, double max, std::optional<double>& cible) {
  double x = 0;
  std::string e = borne(v, option, zero_permis, max, x);
  if (e.empty()) cible = x;
  return e;
}

// An empty value can come from --log= or from an empty quoted argument. cible is overwritten even
// then, which does no harm because the error ends the reading.
std::string non_vide(const std::string& texte, const char* option, std::string& cible) {
  cible = texte;
  return texte.empty() ? std::string(option) + " needs a value" : std::string();
}

using appliquer_t = std::string (*)(reglages&, const std::string&);

// One row of the table. appliquer is a plain function pointer, so the lambdas below cannot capture
// anything; each returns an error text, empty when the value is accepted.
struct option_t {
  const char* nom;
  bool prend_valeur;
  appliquer_t appliquer;
  unsigned modes;      // where it applies
  // Null for options that apply everywhere or everywhere but --plot; verifier then names the mode
  // option in its message instead.
  const char* besoin;  // what it needs, said when it is given elsewhere
  // Must be true for each option that sets r.m: verifier uses it to find two modes on one line and
  // to name the one in force.
  bool fixe_mode;      // it chooses the mode
};

// Names are matched whole, so abbreviations are unknown options. -h has its own row beside --help
// and counts as a different name when duplicates are looked for.
const option_t options[] = {
    {"--help", false,
     [](reglages& r, const std::string&) {
       r.aide = true;
       return std::string();
     },
     tous, nullptr, false},
    {"-h", false,
     [](reglages& r, const std::string&) {
       r.aide = true;
       return std::string();
     },
     tous, nullptr, false},
    {"--version", false,
     [](reglages& r, const std::string&) {
       r.version = true;
       return std::string();
     },
     tous, nullptr, false},
    {"--once", false,
     [](reglages& r, const std::string&) {
       r.m = mode::instantane;
       return std::string();
     },
     tous, nullptr, true},
    {"--log", true,
     [](reglages& r, const std::string& v) {
       r.m = mode::enregistrement;
       return non_vide(v, "--log", r.fichier);
     },
     tous, nullptr, true},
    {"--events", false,
     [](reglages& r, const std::string&) {
       r.m = mode::evenements;
       return std::string();
     },
     tous, nullptr, true},
    {"--plot", true,
     [](reglages& r, const std::string& v) {
       r.m = mode::trace;
       return non_vide(v, "--plot", r.trace);
     },
     tous, nullptr, true},
    {"--out", true, [](reglages& r, const std::string& v) { return non_vide(v, "--out", r.image); }, bit(mode::trace),
     "--plot", false},
    {"--json", false,
     [](reglages& r, const std::string&) {
       r.json = true;
       return std::string();
     },
     bit(mode::instantane), "--once", false},
    {"--append", false,
     [](reglages& r, const std::string&) {
       r.ajout = true;
       return std::string();
     },
     bit(mode::enregistrement), "--log", false},
    {"--force", false,
     [](reglages& r, const std::string&) {
       r.remplacement = true;
       return std::string();
     },
     bit(mode::enregistrement), "--log", false},
    {"--sep", true,
     [](reglages& r, const std::string& v) {
       // The whole value is compared, so ",," is refused instead of being cut to its first
       // character.
       if (v != "," && v != ";") return "bad value for --sep: '" + v + "' (',' or ';')";
       r.separateur = v[0];
       return std::string();
     },
     bit(mode::enregistrement), "--log", false},
    {"--rate", true, [](reglages& r, const std::string& v) { return reel(v, "--rate", false, 1000, r.frequence); },
     bit(mode::enregistrement) | bit(mode::evenements), "--log or --events", false},
    {"--duration", true, [](reglages& r, const std::string& v) { return reel(v, "--duration", false, 1e6, r.duree); },
     bit(mode::enregistrement) | bit(mode::evenements), "--log or --events", false},
    {"--threshold", true, [](reglages& r, const std::string& v) { return borne(v, "--threshold", true, 1e6, r.seuil); },
     bit(mode::evenements), "--events", false},
    {"--size", true,
     [](reglages& r, const std::string& v) {
       r.dimensions = lire_taille(v);
       return r.dimensions ? std::string() : "bad value for --size: '" + v + "' (COLSxROWS, at least 20x4, as 100x30)";
     },
     bit(mode::direct) | bit(mode::enregistrement), "the live view or --log", false},
    {"--ascii", false,
     [](reglages& r, const std::string&) {
       r.ascii = true;
       return std::string();
     },
     bit(mode::direct) | bit(mode::enregistrement), "the live view or --log", false},
    {"--dll", true, [](reglages& r, const std::string& v) { return non_vide(v, "--dll", r.dll); }, avec_dll, nullptr,
     false},
    {"--simulate", false,
     [](reglages& r, const std::string&) {
       r.simulation = commun::choix_manette::simulee;
       return std::string();
     },
     avec_dll, nullptr, false},
    {"--no-simulate", false,
     [](reglages& r, const std::string&) {
       r.simulation = commun::choix_manette::reelle;
       return std::string();
     },
     avec_dll, nullptr, false},
    {"--sim-time", true, [](reglages& r, const std::string& v) { return reel(v, "--sim-time", true, 1e6, r.instant); },
     avec_dll, nullptr, false},
};

// Null for an unknown name. verifier uses the result without a test because vues only receives
// names that were already found here.
const option_t* chercher(const std::string& nom) {
  for (const option_t& o : options)
    if (nom == o.nom) return &o;
  return nullptr;
}

// Combinations that make no sense, found once every option is read; vues in the order given.
std::string verifier(const reglages& r, const std::vector<std::string>& vues) {
  // Asks whether an option was given, whatever value it left in r.
  auto a = [&](const char* nom) { return std::find(vues.begin(), vues.end(), nom) != vues.end(); };
  // Points into vues, which does not change during the check. It stays null in the live view, the
  // one mode reached without an option.
  const std::string* premier_mode = nullptr;
  for (const std::string& v : vues) {
    if (!chercher(v)->fixe_mode) continue;
    if (premier_mode) return *premier_mode + " and " + v + " exclude each other";
    premier_mode = &v;
  }
  if (a("--simulate") && a("--no-simulate")) return "--simulate and --no-simulate exclude each other";
  // Has to look at the names given: lire_options has already forced r.simulation to simulee for
  // --sim-time, so the field no longer shows the conflict.
  if (a("--sim-time") && a("--no-simulate")) return "--sim-time needs the simulation, not --no-simulate";
  if (a("--append") && a("--force")) return "--append and --force exclude each other";
  for (const std::string& v : vues) {
    const option_t* o = chercher(v);
    if (o->modes & bit(r.m)) continue;
    // --ascii with --once gives "--ascii needs the live view or --log"; --dll with --plot gives
    // "--dll does not apply to --plot". premier_mode is set in the second case because a null
    // besoin goes with a mask that lacks at most the plot mode, and only --plot selects that. A
    // new option that excludes the live view therefore needs a besoin.
    return o->besoin ? v + " needs " + o->besoin : v + " does not apply to " + *premier_mode;
  }
  // non_vide has refused an empty --out before this, so an empty image means the option was left
  // out.
  if (r.m == mode::trace && r.image.empty()) return "--plot needs --out FILE.svg";
  return {};
}

}  // namespace

// Splits at the first x or X: "100x30" gives 100 columns and 30 rows, while "100x30x2" leaves
// "30x2" for the rows, which is not all digits and is refused.
std::optional<taille> lire_taille(const std::string& texte) {
  const std::size_t x = texte.find_first_of("xX");
  auto nombre = [](const std::string& t, std::size_t& v) {
    // Digits only, one to four of them: stoul can then neither throw nor accept the leading blanks
    // and signs it would otherwise let through.
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::stoul(t);
    return true;
  };
  taille t;
  // The test for a missing x comes first because npos + 1 wraps to 0. With the x in last place,
  // substr(x + 1) is empty and nombre refuses it.
  if (x == std::string::npos || !nombre(texte.substr(0, x), t.colonnes) || !nombre(texte.substr(x + 1), t.lignes))
    return std::nullopt;
  if (t.colonnes < 20 || t.lignes < 4) return std::nullopt;
  return t;
}

// --rate wins in every mode. The result is above 0, since --rate refuses 0, so callers may divide
// by it to get a period.
double frequence(const reglages& r) { return r.frequence.value_or(r.m == mode::evenements ? 100.0 : 10.0); }

// On an error r is only partly filled, so erreur has to be looked at before r is used.
lecture_options lire_options(const std::vector<std::string>& arguments) {
  lecture_options l;
  std::vector<std::string> vues;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string nom = arguments[i];
    std::string valeur;
    bool valeur_jointe = false;
    // rfind at position 0 tests the prefix. Only the first '=' splits, so --log=a=b.csv gives the
    // value "a=b.csv"; a single-dash name is not split, and -h=1 is looked up whole and found
    // unknown.
    if (std::size_t egal = nom.find('='); nom.rfind("--", 0) == 0 && egal != std::string::npos) {
      valeur = nom.substr(egal + 1);
      nom.resize(egal);
      valeur_jointe = true;
    }
    const option_t* o = chercher(nom);
    if (o == nullptr) {
      l.erreur = nom.rfind("-", 0) == 0 ? "unknown option '" + nom + "'" : "unexpected argument '" + nom + "'";
      return l;
    }
    if (o->prend_valeur && !valeur_jointe) {
      if (i + 1 >= arguments.size()) {
        l.erreur = nom + " needs a value";
        return l;
      }
      // Taken as the value whatever it looks like, so --threshold -1 reaches borne and is refused
      // there as a value, not as an unknown option. The increment keeps the loop from reading it
      // again as a name.
      valeur = arguments[++i];
    } else if (!o->prend_valeur && valeur_jointe) {
      l.erreur = nom + " takes no value";
      return l;
    }
    // Without this test the later of two equal options would silently win. nom has lost its
    // "=value" by now, so both spellings of an option count as the same.
    if (std::find(vues.begin(), vues.end(), nom) != vues.end()) {
      l.erreur = nom + " is given twice";
      return l;
    }
    vues.push_back(nom);
    l.erreur = o->appliquer(l.r, valeur);
    if (!l.erreur.empty()) return l;
  }
  // Done after the loop so that the place of --sim-time on the command line does not matter.
  if (l.r.instant) l.r.simulation = commun::choix_manette::simulee;
  // Help and version skip the combination checks, but an unknown option or a bad value anywhere on
  // the line has already returned an error.
  if (l.r.aide || l.r.version) return l;
  l.erreur = verifier(l.r, vues);
  return l;
}

}  // namespace moniteur
