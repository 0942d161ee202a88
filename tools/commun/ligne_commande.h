#pragma once
// Command lines, for both front ends: each gives its table of options to one
// parser. An option is --name VALUE or --name=VALUE, given once; the options
// that choose a mode exclude each other, and an option given in a mode it
// does not apply to says what it needs. The acquisition options (the DLL, the
// simulation, the log and its conditions) are one table both front ends share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "acquisition.h"
#include "codes.h"
#include "condition.h"
#include "journal_csv.h"
#include "moteur.h"

namespace commun {

struct option_ligne {
  std::string nom;
  bool prend_valeur = false;
  std::function<std::string(const std::string&)> appliquer;  // an error, or empty
  unsigned modes = ~0u;                                      // the modes it applies to, one bit each
  std::string besoin;                                        // what it needs, said when it is given elsewhere
  int mode = -1;                                             // the mode it chooses, if any
};

// An entry of a table, its where and its mode left out when it applies everywhere and chooses none.
inline option_ligne option(std::string nom, bool prend_valeur, std::function<std::string(const std::string&)> appliquer,
                           unsigned modes = ~0u, std::string besoin = {}, int mode = -1) {
  return {std::move(nom), prend_valeur, std::move(appliquer), modes, std::move(besoin), mode};
}

struct lecture_ligne {
  int mode = 0;
  std::vector<std::string> vues;  // the options given, in their order
  std::string erreur;             // not empty: the command line is wrong, and this says why
};

// Reads the arguments against the table; mode_defaut when no option chooses one.
lecture_ligne lire_ligne(const std::vector<option_ligne>& table, const std::vector<std::string>& arguments,
                         int mode_defaut);
// The modes: two options that choose one, an option outside its modes.
std::string verifier_modes(const std::vector<option_ligne>& table, const lecture_ligne& l);
bool donnee(const lecture_ligne& l, const char* nom);

// A switch, a text that may not be empty, and a number within bounds in the library's syntax.
std::function<std::string(const std::string&)> drapeau(bool& cible);
std::function<std::string(const std::string&)> texte_option(const char* option, std::string& cible);
std::string borne(const std::string& texte, const char* option, bool zero_permis, double max, double& cible);
std::function<std::string(const std::string&)> nombre(const char* option, bool zero_permis, double max,
                                                      std::optional<double>& cible);

inline constexpr double frequence_max = 1000;

// What both front ends take on their command line for an acquisition.
struct reglages_acquisition {
  std::string dll;
  choix_manette simulation = choix_manette::selon_manette;
  std::optional<double> instant;  // --sim-time
  std::string fichier;            // --log
  bool ajout = false, remplacement = false;
  format_csv f;
  std::optional<double> frequence, duree, avant;
  std::optional<condition_lue> debut, fin;  // --start-when, --stop-when, their names still to be found
};

// The masks of the modes each group of options applies to.
struct modes_acquisition {
  unsigned dll;      // --dll and the simulation
  unsigned journal;  // --log's companions: --append, --force, --sep, --bom, --pretrigger
  unsigned run;      // --rate, --duration, --start-when, --stop-when
  int mode_journal;  // the mode --log chooses
  std::string besoin_journal, besoin_run;
};

std::vector<option_ligne> options_acquisition(reglages_acquisition& r, const modes_acquisition& m);
// The combinations that make no sense, once every option is read.
std::string verifier_acquisition(const reglages_acquisition& r, const lecture_ligne& l);

// The run these options ask for, at this rate unless --rate says otherwise.
demande_run demande(const reglages_acquisition& r, double frequence_defaut, double seuil = 1);

// --help, -h and --version, as both front ends take them.
std::vector<option_ligne> options_aide(bool& aide, bool& version);

// A front end's whole command line: its table read, the simulation --sim-time
// implies, then, unless help or the version was asked, the modes and the
// acquisition's combinations checked.
lecture_ligne lire_commande(const std::vector<option_ligne>& table, const std::vector<std::string>& arguments,
                            int mode_defaut, reglages_acquisition& r, const bool& aide, const bool& version);

// The help of the shared options, and its end: the numbers' syntax and the
// exit codes that front end gives.
std::string aide_acquisition(const std::string& defaut_dll, const std::string& defaut_simulation);
std::string aide_pied(outil o);

}  // namespace commun
