#include "options.h"

#include <set>

#include "texte.h"

namespace moniteur {

const char* const texte_aide =
    "Usage: gameport-monitor [options]\n"
    "Shows gameport.dll at work: its title and description, the seven analog inputs,\n"
    "the ten buttons and the outputs, read through the DLL's exports as a host does.\n"
    "\n"
    "  (no option)          live view, refreshed 10 times a second. Keys: 0-3 toggle a\n"
    "                       binary output, + and - step the analog output by 1, a types\n"
    "                       a value for it, q or Esc quits.\n"
    "  --once               print one snapshot as plain text and exit\n"
    "  --log FILE           record the channels to a CSV file: a time column in seconds\n"
    "                       from the start, then one column per channel named by its\n"
    "                       name text; each row is written as it is taken\n"
    "  --rate HZ            samples per second for --log (default 10, at most 1000)\n"
    "  --duration SECONDS   how long --log records (default: until q, Esc or Ctrl+C)\n"
    "  --dll PATH           the DLL to load (default gameport.dll, found as Windows\n"
    "                       finds DLLs: first beside the monitor)\n"
    "  --simulate           serve the DLL a simulated joystick, and show the keyboard\n"
    "                       and CD tray calls it makes instead of carrying them out.\n"
    "                       Chosen by itself when no joystick 1 answers.\n"
    "  --no-simulate        use the real devices even without a joystick\n"
    "  --sim-time SECONDS   freeze the simulation at this time (implies --simulate)\n"
    "  -h, --help           this text\n"
    "\n"
    "Exit codes: 0 done, 1 console trouble, 2 bad option or value, 3 the DLL cannot be\n"
    "loaded, 4 the DLL lacks an export, 5 the CSV file cannot be written, 6 the\n"
    "simulation cannot redirect the DLL's device imports.\n";

namespace {

std::string borne(const std::string& texte, const char* option, bool zero_permis, double max, double& cible) {
  double x = 0;
  if (!lire_nombre(texte, x) || x < 0 || (x == 0 && !zero_permis) || x > max)
    return std::string("bad value for ") + option + ": '" + texte + "' (a number " +
           (zero_permis ? "from 0" : "above 0") + " up to " + std::to_string(static_cast<long>(max)) + ")";
  cible = x;
  return {};
}

std::string non_vide(const std::string& texte, const char* option, std::string& cible) {
  cible = texte;
  return texte.empty() ? std::string(option) + " needs a value" : std::string();
}

struct option_t {
  const char* nom;
  bool prend_valeur;
  std::string (*appliquer)(reglages&, const std::string&);
};

constexpr option_t options[] = {
    {"--help", false, [](reglages& r, const std::string&) { r.aide = true; return std::string(); }},
    {"-h", false, [](reglages& r, const std::string&) { r.aide = true; return std::string(); }},
    {"--once", false, [](reglages& r, const std::string&) { r.m = mode::instantane; return std::string(); }},
    {"--log", true,
     [](reglages& r, const std::string& v) {
       r.m = mode::enregistrement;
       return non_vide(v, "--log", r.fichier);
     }},
    {"--rate", true, [](reglages& r, const std::string& v) { return borne(v, "--rate", false, 1000, r.frequence); }},
    {"--duration", true,
     [](reglages& r, const std::string& v) {
       double d = 0;
       std::string e = borne(v, "--duration", false, 1e6, d);
       if (e.empty()) r.duree = d;
       return e;
     }},
    {"--dll", true, [](reglages& r, const std::string& v) { return non_vide(v, "--dll", r.dll); }},
    {"--simulate", false,
     [](reglages& r, const std::string&) { r.simulation = simulation_voulue::oui; return std::string(); }},
    {"--no-simulate", false,
     [](reglages& r, const std::string&) { r.simulation = simulation_voulue::non; return std::string(); }},
    {"--sim-time", true,
     [](reglages& r, const std::string& v) {
       double t = 0;
       std::string e = borne(v, "--sim-time", true, 1e6, t);
       if (e.empty()) r.instant = t;
       return e;
     }},
};

const option_t* chercher(const std::string& nom) {
  for (const option_t& o : options)
    if (nom == o.nom) return &o;
  return nullptr;
}

// Combinations that make no sense, found once every option is read.
std::string verifier(const std::set<std::string>& vues) {
  auto a = [&](const char* nom) { return vues.count(nom) != 0; };
  if (a("--once") && a("--log")) return "--once and --log exclude each other";
  if (a("--rate") && !a("--log")) return "--rate needs --log";
  if (a("--duration") && !a("--log")) return "--duration needs --log";
  if (a("--simulate") && a("--no-simulate")) return "--simulate and --no-simulate exclude each other";
  if (a("--sim-time") && a("--no-simulate")) return "--sim-time needs the simulation, not --no-simulate";
  return {};
}

}  // namespace

lecture_options lire_options(const std::vector<std::string>& arguments) {
  lecture_options l;
  std::set<std::string> vues;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string nom = arguments[i];
    std::string valeur;
    bool valeur_jointe = false;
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
      valeur = arguments[++i];
    } else if (!o->prend_valeur && valeur_jointe) {
      l.erreur = nom + " takes no value";
      return l;
    }
    if (!vues.insert(nom).second) {
      l.erreur = nom + " is given twice";
      return l;
    }
    l.erreur = o->appliquer(l.r, valeur);
    if (!l.erreur.empty()) return l;
  }
  if (l.r.instant) l.r.simulation = simulation_voulue::oui;
  l.erreur = verifier(vues);
  return l;
}

}  // namespace moniteur
