/*
 * Turns the command line into settings by finding each argument in a table and calling the
 * function held in its row. Parsing stops at the first error, whose text goes to erreur; an empty
 * text means success. Callers must test it before using the settings, since those applied before
 * the error remain.
 */
#include "options.h"

#include <algorithm>

#include "nombres.h"

namespace panneau {

const char* const texte_aide =
    "Usage: gameport-panel [options]\n"
    "\n"
    "Shows gameport.dll at work in a window: its texts, the analog inputs with bars\n"
    "and a chart, the buttons as lamps, the outputs as toggles, and a CSV log.\n"
    "The panel loads the gameport.dll beside it, of its own architecture.\n"
    "\n"
    "  --simulate          start with the simulated joystick: the keyboard and CD\n"
    "                      tray calls of the DLL are shown instead of carried out\n"
    "  --sim-time SECONDS  freeze the simulated joystick at this time (implies\n"
    "                      --simulate)\n"
    "  --version           the panel's version\n"
    "  -h, --help          this text\n"
    "\n"
    "Exit codes: 0 closed, 2 bad option, 3 the DLL cannot be loaded, 4 the DLL lacks\n"
    "an export, 6 the simulation cannot redirect the DLL's device imports.\n";

namespace {

using appliquer_t = std::string (*)(reglages&, const std::string&);

// appliquer returns an error text, empty on success, and receives an empty value when prend_valeur
// is false.
struct option_t {
  const char* nom;
  bool prend_valeur;
  appliquer_t appliquer;
};

// Both bounds are accepted, and the settings change only once the value has passed. For -1 the
// message gives just the range; for unreadable text it puts the parser's reason first.
std::string instant(reglages& r, const std::string& v) {
  const commun::lecture_nombre l = commun::lire_nombre(v);
  if (l.valide && l.valeur >= 0 && l.valeur <= 1e6) {
    r.instant = l.valeur;
    r.simuler = true;
    return {};
  }
  return "bad value for --sim-time: '" + v + "' (" + (l.valide ? "" : l.raison + "; ") +
         "a number from 0 up to 1000000)";
}

const option_t options[] = {
    {"--simulate", false,
     [](reglages& r, const std::string&) {
       r.simuler = true;
       return std::string();
     }},
    {"--sim-time", true, instant},
    {"--version", false,
     [](reglages& r, const std::string&) {
       r.version = true;
       return std::string();
     }},
    {"--help", false,
     [](reglages& r, const std::string&) {
       r.aide = true;
       return std::string();
     }},
    {"-h", false,
     [](reglages& r, const std::string&) {
       r.aide = true;
       return std::string();
     }},
};

}  // namespace

lecture_options lire_options(const std::vector<std::string>& arguments) {
  lecture_options l;
  std::vector<std::string> vues;
  for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
    std::string nom = arguments[i], valeur;
    const std::size_t egal = nom.find('=');
    // Only names starting with two dashes are split: --sim-time=3 gives the value 3, while -h=1
    // stays whole and is unknown.
    const bool jointe = nom.rfind("--", 0) == 0 && egal != std::string::npos;
    if (jointe) {
      valeur = nom.substr(egal + 1);
      nom.resize(egal);
    }
    const auto o =
        std::find_if(std::begin(options), std::end(options), [&](const option_t& x) { return nom == x.nom; });
    if (o == std::end(options)) {
      l.erreur = nom.rfind("-", 0) == 0 ? "unknown option '" + nom + "'" : "unexpected argument '" + nom + "'";
    } else if (std::find(vues.begin(), vues.end(), nom) != vues.end()) {
      l.erreur = nom + " is given twice";
    } else if (o->prend_valeur && !jointe && i + 1 >= arguments.size()) {
      l.erreur = nom + " needs a value";
    } else if (!o->prend_valeur && jointe) {
      l.erreur = nom + " takes no value";
    } else {
      // The next argument is taken whatever it looks like: in --sim-time --version, the second
      // word becomes the value.
      if (o->prend_valeur && !jointe) valeur = arguments[++i];
      // Recorded without its value, so --sim-time=3 --sim-time 4 is a repeat, while -h and --help
      // count as different names.
      vues.push_back(nom);
      l.erreur = o->appliquer(l.r, valeur);
    }
  }
  return l;
}

}  // namespace panneau
