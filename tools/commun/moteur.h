#pragma once
// The acquisition engine under both front ends: one object that owns the
// sampling thread, the only thread that calls the DLL once it runs. It looks
// at the devices at the front end's rhythm, samples a run (a log, or event
// lines) on the run's own absolute deadlines, counts the sample times missed,
// starts and stops the run on its conditions with the samples from before its
// start, carries out the front end's commands to the outputs and the
// simulation between samples, and publishes what a front end shows. Plain
// data goes in (commands) and comes out (publications); the front ends only
// show it and word it.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "acquisition.h"
#include "commandes.h"
#include "declencheur.h"
#include "horodatage.h"
#include "journal_csv.h"

namespace commun {

// How often the engine looks at the devices for the front end, by what the
// joystick does, and how often it publishes a sample that changed nothing.
struct rythme {
  double mobile = 0.1;       // seconds between looks while the joystick moves
  double immobile = 0.1;     // once it has been still for half a second
  double absente = 0.1;      // while no joystick answers
  double battement = 0;      // an unchanged look is published this often; 0: every look
  double battement_run = 0;  // the same while a run goes, for its figures
};

// A run as a front end asks for it, before anything is opened.
struct demande_run {
  std::string fichier;  // the log; empty: event lines only
  mode_ouverture mode = mode_ouverture::nouveau;
  format_csv f;
  double frequence = 10;
  std::optional<double> duree;
  std::optional<condition_lue> debut, fin;
  double avant = 0;  // pretrigger seconds
  double seuil = 1;  // event lines: how far an axis moves before it is reported
};

// A run ready to go: its conditions found among the channels, its log open.
struct run {
  reglages_run r;
  std::optional<journal> j;
  bool evenements = false;  // event lines instead of a log
  double seuil = 1;
};

// Why a run could not be prepared: a condition (a bad command line or field),
// or its log file.
struct echec_run {
  std::string condition;  // not empty: a condition is wrong, and why
  bool debut = false;     // the start condition, else the stop condition
  std::optional<echec_journal> j;
};

// Resolves the conditions against the DLL's names, then opens the log: a bad
// condition creates no file. Callable from any thread.
std::variant<run, echec_run> preparer(const noms& n, const demande_run& d);

// Why a run ended.
enum class fin_run {
  duree,         // its duration ran out
  condition,     // its stop condition held
  arret,         // the front end's stop: a key, a button
  interruption,  // Ctrl+C
  fermeture,     // the window closed
  ecriture,      // a row could not be written
  sortie,        // the event lines' reader went away
};

// A run as the front ends show it.
struct etat_run {
  std::uint64_t numero = 0;  // counts the runs of the session from 1; 0: none asked for yet
  bool existe() const { return numero != 0; }
  bool commence = false;     // its start sample came
  phase_run phase = phase_run::attente;
  reglages_run r;
  bool evenements = false;
  std::string chemin;  // the log, empty for event lines
  bool ajout = false;
  long long rangs = 0, rangs_avant = 0, gardes_avant = 0, manques = 0;
  double arme = 0;                       // the session time it started waiting or recording at
  double debut = 0;                      // the start sample's session time
  double premier = 0, dernier = 0;       // the session times of its first and last row
  std::optional<double> valeur_attente;  // waiting: the start condition's channel now; none: no reading
  std::optional<fin_run> fin;
  std::string erreur;  // fin_run::ecriture: why, from the system
};

// Samples per second achieved between the run's first and last row; 0 before two rows.
double frequence_atteinte(const etat_run& r);

// The lowest and highest reading of each analog input since the start or the
// last reset; a centred hat marks none.
struct extremes {
  bool vus[nombre_ea] = {};
  double min[nombre_ea] = {}, max[nombre_ea] = {};
};

// An analog sample for the charts: each input's reading, and whether it has
// one (the hat only while it points somewhere).
struct point {
  double t = 0;
  double ead[nombre_ea] = {};
  bool lue[nombre_ea] = {};
  bool repond = false;
};

struct ligne_evenement {
  double t;  // session time
  std::string texte;
};

// What a front end shows, as of the latest sample.
struct publication {
  echantillon e;
  capacites caps;
  bool branchee = true;  // the simulated joystick plugged in
  extremes x;
  etat_run run;
  std::deque<std::string> appels;  // the simulated devices' last calls, oldest first
  std::uint64_t nombre_appels = 0;
  // Since the front end last took a publication, oldest first:
  std::vector<point> points;                // every sample, for the charts
  std::vector<ligne_evenement> evenements;  // the run's event lines
  std::vector<avis> avis;                   // what commands did, what changed with the joystick
  std::uint64_t numero = 0;                 // counts publications
};

enum class ordre {
  basculer_sortie,    // canal
  pas_analogique,     // pas
  saisir_analogique,  // texte
  simuler,            // oui
  brancher,
  remettre_extremes,
  demarrer_run,  // nouveau
  arreter_run,   // raison
};

struct commande {
  ordre o = ordre::brancher;
  int canal = 0;
  double pas = 0;
  std::string texte;
  bool oui = false;
  std::optional<run> nouveau;
  fin_run raison = fin_run::arret;
};

inline commande ordonner(ordre o) {
  commande c;
  c.o = o;
  return c;
}

struct moteur {
  // Once opened, what opening chose may be read from any thread (the names,
  // the DLL's path, simulation_choisie, instant); the rest of the session
  // belongs to the engine's thread.
  session s;
  moment mur;         // the wall clock at the session's time zero
  double depart = 0;  // secondes() at the session's time zero
  rythme ry;
  bool points = true;              // publish the samples for charts
  std::function<void()> prevenir;  // called on the thread after each publication

  std::mutex m;
  publication pub;
  std::vector<commande> a_faire;
  std::optional<run> initial;
  std::atomic<bool> arret{false};
  HANDLE reveil = nullptr;  // wakes the thread for a command
  HANDLE signal = nullptr;  // set after each publication
  std::thread fil;
  // The real joystick, asked twice a second on a thread of its own.
  sonde_systeme sonde;
  HANDLE fin_sonde = nullptr;
  std::thread fil_sonde;
};

// Loads the DLL and chooses the joystick (on the front end's thread, before the engine runs).
std::optional<echec_session> ouvrir(moteur& m, const std::string& dll, choix_manette choix,
                                    std::optional<double> instant);
// One sample now, without the thread: a snapshot.
echantillon instantane(moteur& m);
// Starts the thread at time zero, with a run from the start if given.
void demarrer(moteur& m, const rythme& r, std::optional<run> initial = {}, std::function<void()> prevenir = {});
void envoyer(moteur& m, commande c);
// The latest publication; what happened since the last one is handed over once.
publication prendre_publication(moteur& m);
// Stops the thread; a run still going ends with raison.
void arreter(moteur& m, fin_run raison = fin_run::arret);

// The session's time of now, in seconds.
double temps_session(const moteur& m);

}  // namespace commun
