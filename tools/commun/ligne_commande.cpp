/*
 * Turns a front end's arguments into filled settings or one error text, and turns those settings
 * into a demande_run. The option tables carry closures that write straight into the caller's
 * variables, so reading the line is what sets them; lecture_ligne keeps only the mode, the names
 * seen and the first error. lire_commande runs lire_ligne, then verifier_modes, then
 * verifier_acquisition: the two checks come last because they need all the options, in whatever
 * order they were given. For setters and checks alike, an empty string means no error. The
 * remaining functions lay out the help text.
 */
#include "ligne_commande.h"

#include <algorithm>

#include "codes.h"
#include "declencheur.h"
#include "nombres.h"
#include "texte.h"

namespace commun {
namespace {

// The result points into table, or is null for an unknown name; it is good only while the table
// stays alive and unchanged.
const option_ligne* chercher(const std::vector<option_ligne>& table, const std::string& nom) {
  for (const option_ligne& o : table)
    if (o.nom == nom) return &o;
  return nullptr;
}

// The closure keeps the option pointer and a reference to cible, so both must outlive the table
// that holds it. Column names are not looked up here: the condition stays as read until preparer
// resolves it.
std::function<std::string(const std::string&)> condition_(const char* option, std::optional<condition_lue>& cible) {
  return [option, &cible](const std::string& v) {
    const lecture_condition l = lire_condition(v);
    if (!l.c) return std::string("bad value for ") + option + ": '" + v + "': " + l.erreur;
    cible = l.c;
    return std::string();
  };
}

// Lines of help: the option and its value in a column, then its text.
std::string ligne_aide(const std::string& option, const std::string& texte_) {
  std::string t = "  " + option;
  // Texts start at column 23: "  --pretrigger SECONDS" is 22 characters and gets one space, while
  // an entry of 23 or more puts its text on the next line.
  t += t.size() < 23 ? std::string(23 - t.size(), ' ') : "\n" + std::string(23, ' ');
  for (std::size_t i = 0; i < texte_.size(); ++i) {
    t += texte_[i];
    if (texte_[i] == '\n') t += std::string(23, ' ');
  }
  return t + "\n";
}

}  // namespace

lecture_ligne lire_ligne(const std::vector<option_ligne>& table, const std::vector<std::string>& arguments,
                         int mode_defaut) {
  lecture_ligne l;
  l.mode = mode_defaut;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string nom = arguments[i], valeur;
    const std::size_t egal = nom.find('=');
    // Only names beginning with "--" are split, and at their first '=', so "--start-when=bouton 3
    // = 1" gives the value "bouton 3 = 1" with its own '=' intact. "-h=1" is looked up whole.
    const bool jointe = nom.rfind("--", 0) == 0 && egal != std::string::npos;
    if (jointe) {
      valeur = nom.substr(egal + 1);
      nom.resize(egal);
    }
    const option_ligne* o = chercher(table, nom);
    if (o == nullptr) {
      l.erreur = nom.rfind("-", 0) == 0 ? "unknown option '" + nom + "'" : "unexpected argument '" + nom + "'";
      return l;
    }
    if (o->prend_valeur && !jointe) {
      if (i + 1 >= arguments.size()) {
        l.erreur = nom + " needs a value";
        return l;
      }
      // The next argument is the value whatever it looks like: "--log --force" gives --log the
      // value "--force". The increment keeps it from being read again as an option.
      valeur = arguments[++i];
    } else if (!o->prend_valeur && jointe) {
      l.erreur = nom + " takes no value";
      return l;
    }
    // nom has lost its "=value" by now, so "--rate=5 --rate 7" counts as a repeat. Testing before
    // appliquer keeps the second value from overwriting the first.
    if (donnee(l, nom.c_str())) {
      l.erreur = nom + " is given twice";
      return l;
    }
    l.vues.push_back(nom);
    // With two mode options the last one wins here; verifier_modes refuses the pair afterwards.
    if (o->mode >= 0) l.mode = o->mode;
    l.erreur = o->appliquer(valeur);
    // Options read before the error have already written their targets, so a caller must look at
    // erreur before using them.
    if (!l.erreur.empty()) return l;
  }
  return l;
}

bool donnee(const lecture_ligne& l, const char* nom) {
  return std::find(l.vues.begin(), l.vues.end(), nom) != l.vues.end();
}

// Expects l to come from lire_ligne on this same table, since chercher's result is dereferenced
// without a test. The first loop ends before the second begins, so two conflicting modes are
// reported as such, not as an option that does not apply.
std::string verifier_modes(const std::vector<option_ligne>& table, const lecture_ligne& l) {
  const std::string* premier_mode = nullptr;
  for (const std::string& v : l.vues) {
    if (chercher(table, v)->mode < 0) continue;
    if (premier_mode) return *premier_mode + " and " + v + " exclude each other";
    premier_mode = &v;
  }
  for (const std::string& v : l.vues) {
    const option_ligne* o = chercher(table, v);
    // Mode 2 tests bit 1u << 2, which is 4: a mask of 5 (modes 0 and 2) accepts it, a mask of 3
    // does not. The mode must therefore lie between 0 and 31.
    if (o->modes & (1u << l.mode)) continue;
    return !o->besoin.empty() ? v + " needs " + o->besoin
                              : v + " does not apply to " + (premier_mode ? *premier_mode : std::string("this mode"));
  }
  return {};
}

std::function<std::string(const std::string&)> texte_option(const char* option, std::string& cible) {
  return [option, &cible](const std::string& v) {
    cible = v;
    return v.empty() ? std::string(option) + " needs a value" : std::string();
  };
}

std::function<std::string(const std::string&)> drapeau(bool& cible) {
  return [&cible](const std::string&) {
    cible = true;
    return std::string();
  };
}

// cible is written only when the value is accepted. max itself is allowed, zero only with
// zero_permis: for --rate, 1000 passes while 0 and 1000.5 are refused.
std::string borne(const std::string& texte_, const char* option, bool zero_permis, double max, double& cible) {
  const lecture_nombre l = lire_nombre(texte_);
  const bool dedans = l.valide && l.valeur >= 0 && (l.valeur > 0 || zero_permis) && l.valeur <= max;
  if (dedans) {
    cible = l.valeur;
    return {};
  }
  const std::string plage = std::string("a number ") + (zero_permis ? "from 0" : "above 0") + " up to " + afficher(max);
  return std::string("bad value for ") + option + ": '" + texte_ + "' (" +
         (l.valide ? plage : l.raison + "; " + plage) + ")";
}

std::function<std::string(const std::string&)> nombre(const char* option, bool zero_permis, double max,
                                                      std::optional<double>& cible) {
  // x holds the number until borne accepts it, so cible stays empty unless a good value was given.
  // demande's value_or and lire_commande's test of r.instant rely on that.
  return [=, &cible](const std::string& v) {
    double x = 0;
    std::string e = borne(v, option, zero_permis, max, x);
    if (e.empty()) cible = x;
    return e;
  };
}

// Each closure refers to r or one of its fields, so r must stay in place as long as the table is
// used. --log has a full mask because it chooses its mode itself; its companions are held to
// m.journal.
std::vector<option_ligne> options_acquisition(reglages_acquisition& r, const modes_acquisition& m) {
  auto choix = [&r](choix_manette c) {
    return [&r, c](const std::string&) {
      r.simulation = c;
      return std::string();
    };
  };
  return {
      option("--dll", true, texte_option("--dll", r.dll), m.dll),
      option("--simulate", false, choix(choix_manette::simulee), m.dll),
      option("--no-simulate", false, choix(choix_manette::reelle), m.dll),
      option("--sim-time", true, nombre("--sim-time", true, 1e6, r.instant), m.dll),
      option("--log", true, texte_option("--log", r.fichier), ~0u, {}, m.mode_journal),
      option("--append", false, drapeau(r.ajout), m.journal, m.besoin_journal),
      option("--force", false, drapeau(r.remplacement), m.journal, m.besoin_journal),
      option(
          "--sep", true,
          [&r](const std::string& v) {
            // Comparing whole one-character strings also refuses an empty value, so v[0] exists
            // below.
            if (v != "," && v != ";") return "bad value for --sep: '" + v + "' (',' or ';')";
            choisir_separateur(r.f, v[0]);
            return std::string();
          },
          m.journal, m.besoin_journal),
      option("--bom", false, drapeau(r.f.bom), m.journal, m.besoin_journal),
      option("--rate", true, nombre("--rate", false, frequence_max, r.frequence), m.run, m.besoin_run),
      option("--duration", true, nombre("--duration", false, 1e6, r.duree), m.run, m.besoin_run),
      option("--start-when", true, condition_("--start-when", r.debut), m.run, m.besoin_run),
      option("--stop-when", true, condition_("--stop-when", r.fin), m.run, m.besoin_run),
      option("--pretrigger", true, nombre("--pretrigger", false, pretrigger_max, r.avant), m.journal, m.besoin_journal),
  };
}

// Goes by the names given because r.simulation keeps only the last choice: after "--simulate
// --no-simulate" it reads reelle, and the conflict would be lost.
std::string verifier_acquisition(const reglages_acquisition& r, const lecture_ligne& l) {
  auto a = [&](const char* nom) { return donnee(l, nom); };
  if (a("--simulate") && a("--no-simulate")) return "--simulate and --no-simulate exclude each other";
  if (a("--sim-time") && a("--no-simulate")) return "--sim-time needs the simulation, not --no-simulate";
  if (a("--append") && a("--force")) return "--append and --force exclude each other";
  if (a("--pretrigger") && !r.debut) return "--pretrigger needs --start-when";
  return {};
}

demande_run demande(const reglages_acquisition& r, double frequence_defaut, double seuil) {
  demande_run d;
  d.fichier = r.fichier;
  // Once verifier_acquisition has passed, at most one of the two flags is set, so the order of
  // these tests decides nothing.
  d.mode = r.ajout ? mode_ouverture::ajout : r.remplacement ? mode_ouverture::remplacement : mode_ouverture::nouveau;
  d.f = r.f;
  d.frequence = r.frequence.value_or(frequence_defaut);
  d.duree = r.duree;
  d.debut = r.debut;
  d.fin = r.fin;
  d.avant = r.avant.value_or(0);
  d.seuil = seuil;
  return d;
}

// The texts carry their own line breaks: ligne_aide indents after each one but does not wrap.
std::string aide_acquisition(const std::string& defaut_dll, const std::string& defaut_simulation) {
  return ligne_aide("--log FILE",
                    "record the channels to a CSV file: a time column in\n"
                    "seconds since the file's first row, an ISO 8601\n"
                    "timestamp, then one column per channel named by its\n"
                    "name text (the hat also in degrees); UTF-8; each row\n"
                    "written whole as it is taken. An existing file is\n"
                    "refused unless one of these two is given:") +
         ligne_aide("--append",
                    "add rows to an existing log of the same columns; their\n"
                    "time goes on from the file's first row, never back") +
         ligne_aide("--force", "replace an existing file") +
         ligne_aide("--sep SEP", "',' (default) or ';', which also writes decimal commas\nand a byte-order mark") +
         ligne_aide("--bom", "start a new log with a UTF-8 byte-order mark, for\nspreadsheets") +
         ligne_aide("--start-when COND",
                    "record from the first sample at which COND holds:\n"
                    "NAME OP VALUE, NAME a column of the log, OP one of\n"
                    ">= <= != > < =, VALUE a number, as 'bouton 3 = 1' or\n"
                    "'joystick POV (deg) >= 90'. It never holds on a\n"
                    "channel without a reading") +
         ligne_aide("--stop-when COND", "end at the first sample after the start at which COND\nholds: its last row") +
         ligne_aide("--pretrigger SECONDS",
                    "with --start-when: begin with the samples of the\n"
                    "SECONDS before the start (at most 60)") +
         ligne_aide("--dll PATH", "the DLL to load (" + defaut_dll + ")") +
         ligne_aide("--simulate",
                    "serve the DLL a simulated joystick, and show the\n"
                    "keyboard and CD tray calls it makes instead of\n"
                    "carrying them out. " +
                        defaut_simulation) +
         ligne_aide("--no-simulate", "use the real devices even without a joystick") +
         ligne_aide("--sim-time SECONDS", "freeze the simulation at this time (implies --simulate)");
}

std::vector<option_ligne> options_aide(bool& aide, bool& version) {
  return {option("--help", false, drapeau(aide)), option("-h", false, drapeau(aide)),
          option("--version", false, drapeau(version))};
}

// aide and version must be the variables given to options_aide for this table. They are references
// because lire_ligne sets them before they are tested here.
lecture_ligne lire_commande(const std::vector<option_ligne>& table, const std::vector<std::string>& arguments,
                            int mode_defaut, reglages_acquisition& r, const bool& aide, const bool& version) {
  lecture_ligne l = lire_ligne(table, arguments, mode_defaut);
  if (!l.erreur.empty()) return l;
  // Applied after the whole line is read, so it holds wherever --sim-time stood.
  if (r.instant) r.simulation = choix_manette::simulee;
  // "--append --help" thus gives help without a complaint about modes, but an error met while
  // reading, such as an unknown option, still comes first.
  if (aide || version) return l;
  l.erreur = verifier_modes(table, l);
  if (l.erreur.empty()) l.erreur = verifier_acquisition(r, l);
  return l;
}

std::string aide_pied(outil o) {
  std::string t =
      "\nNumbers are decimal: digits with an optional '.' and exponent, as 2.5 or 1e3.\n"
      "\n"
      "Exit codes:\n";
  for (const sens_code& c : sens_codes) {
    const char* sens_outil = o == outil::moniteur ? c.moniteur : c.panneau;
    // A null meaning leaves that code out of this tool's list.
    if (!sens_outil) continue;
    const std::string sens = sens_outil;
    // Long meanings wrap under themselves.
    std::string ligne = format("  %-4d ", c.code);
    // The prefix is 7 characters for codes of up to four digits, which matches the indent of the
    // wrapped lines.
    std::size_t colonne = ligne.size();
    for (std::size_t i = 0; i < sens.size();) {
      const std::size_t fin = sens.find(' ', i);
      const std::string mot = sens.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
      // At column 70 a word of 9 letters still fits, ending at 79, and one of 10 wraps. The test
      // on 7 keeps an overlong first word from leaving an empty line before it.
      if (colonne + mot.size() > 79 && colonne > 7) {
        ligne.pop_back();
        ligne += "\n       ";
        colonne = 7;
      }
      ligne += mot + " ";
      colonne += mot.size() + 1;
      i = fin == std::string::npos ? sens.size() : fin + 1;
    }
    ligne.pop_back();
    t += ligne + "\n";
  }
  return t;
}

}  // namespace commun
