#pragma once
// The sampling thread: the only thread that calls the DLL once the window is
// up. It looks at the joystick forty times a second while it moves (less
// often when it is still or absent), and samples a log on the log's own
// absolute deadlines; it carries out the window's writes in between, so that
// a slow device (a CD tray that moves) never freezes the window. The window
// gets a copy of the latest sample through a message, when something changed.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "acquisition.h"
#include "cadence.h"
#include "controles.h"
#include "journal_csv.h"

namespace panneau {

// What the window asks of the thread.
enum class ordre { sortie_binaire, sortie_analogique, simuler, brancher, demarrer_journal, arreter_journal };

struct commande {
  ordre o = ordre::brancher;
  int canal = 0;      // sortie_binaire: the output toggled
  std::string texte;  // sortie_analogique: the value as typed
  bool oui = false;   // simuler: on or off
  // demarrer_journal: an opened log, its rate and separator, and whether it was appended to.
  commun::journal j;
  double frequence = 10;
  char separateur = ',';
  bool ajout = false;
};

inline commande ordonner(ordre o) {
  commande c;
  c.o = o;
  return c;
}

// A log as the window shows it.
struct etat_journal {
  bool actif = false;
  std::string chemin;
  double frequence = 0;       // asked
  commun::cadence c;          // rows taken, achieved rate, missed sample times
  long long rangs_avant = 0;  // rows already in an appended file
  double debut = 0;           // session time of its start
};

// What the window shows, as of the latest sample.
struct publication {
  commun::echantillon e;
  std::int32_t emplacements[nombre_emplacements] = {};  // the readback of binary output slots 4 to 8
  commun::capacites caps;
  std::string banniere;
  std::deque<std::string> appels;  // the simulated devices' calls, oldest first
  etat_journal journal;
  std::vector<std::string> messages;          // what happened since the window last looked, oldest first
  std::optional<std::string> erreur_journal;  // a log stopped by a write error: why, and what is safe
  std::string dernier_journal;                // how the last log ended
  std::uint64_t numero = 0;                   // counts publications
};

struct echantillonneur {
  commun::session* s = nullptr;
  HWND fenetre = nullptr;
  UINT message = 0;  // posted to the window when a new publication is there

  std::mutex m;
  publication pub;
  std::vector<commande> a_faire;
  std::atomic<bool> arret{false}, poste{false};
  HANDLE reveil = nullptr;
  std::thread fil;
  double depart = 0;  // secondes() when sampling started: the session's time zero
};

// Forty frames a second while the joystick moves: smooth, with room above the
// thirty that the panel must keep, at half the cost of sixty under Wine.
inline constexpr double periode_affichage = 1.0 / 40;

void demarrer(echantillonneur& e, commun::session& s, HWND fenetre, UINT message);
void envoyer(echantillonneur& e, commande c);
// The latest publication; its messages and log error are handed over once.
publication prendre_publication(echantillonneur& e);
void arreter(echantillonneur& e);

}  // namespace panneau
