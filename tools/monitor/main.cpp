// gameport-monitor: shows gameport.dll at work, using it exactly as a host does.
#include <windows.h>
#include <mmsystem.h>

#include "console.h"
#include "journal_csv.h"
#include "liaison.h"
#include "options.h"
#include "simulation.h"
#include "tableau.h"
#include "texte.h"
#include "vue.h"

using namespace moniteur;

namespace {

// A message on the error output, named as the monitor's.
void dire(const std::string& message) { console::erreur("gameport-monitor: " + message + "\n"); }

// The monitor asks the joystick service itself; the DLL never says.
MMRESULT interroger_manette() {
  JOYINFOEX j{};
  j.dwSize = sizeof j;
  j.dwFlags = JOY_RETURNALL;
  return joyGetPosEx(JOYSTICKID1, &j);
}

struct choix_simulation {
  bool simule = false;
  std::string raison, banniere;
};

choix_simulation choisir(const reglages& r) {
  choix_simulation c;
  if (r.simulation == simulation_voulue::non) return c;
  if (r.simulation == simulation_voulue::selon_manette) {
    const MMRESULT m = interroger_manette();
    if (m == JOYERR_NOERROR) return c;
    c.raison = format("No joystick 1 answers (joyGetPosEx error %u): the built-in simulation stands in.", m);
  }
  c.simule = true;
  c.banniere = std::string("SIMULATED JOYSTICK") + (r.instant ? ", frozen at t = " + court(*r.instant) + " s" : "") +
               ": keyboard and CD tray calls are shown here, not carried out.";
  return c;
}

std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const lecture_options l = lire_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!l.erreur.empty()) {
    dire(l.erreur + "\nTry 'gameport-monitor --help'.");
    return mauvaise_option;
  }
  const reglages& r = l.r;
  if (r.aide) {
    console::sortie(texte_aide);
    return succes;
  }

  dll d;
  if (auto e = charger(r.dll, d)) {
    dire(e->message);
    return e->code;
  }
  const choix_simulation choix = choisir(r);
  if (choix.simule) {
    if (std::string manque = simulation::installer(d.module); !manque.empty()) {
      dire("cannot simulate: " + d.chemin + " does not import " + manque +
           " by name, so its device calls cannot be redirected");
      return interception;
    }
  }
  // Before each reading the simulation moves on to the time of that reading.
  const std::function<void(double)> avant = [&](double t) {
    if (choix.simule) simulation::servir(simulation::a_l_instant(r.instant.value_or(t)));
  };
  const noms n = lire_noms(d);
  console::surveiller_interruption();

  contexte c{d.chemin, choix.raison, choix.banniere, choix.simule, nullptr};
  mode m = r.m;
  if (m == mode::direct &&
      !(console::est_console(GetStdHandle(STD_OUTPUT_HANDLE)) && console::est_console(GetStdHandle(STD_INPUT_HANDLE)))) {
    dire("not in a console: printing one snapshot, as --once does");
    m = mode::instantane;
  }
  switch (m) {
    case mode::instantane: {
      avant(0);
      std::vector<std::string> lignes;
      for (const ligne& li : tableau(n, lire(d), c)) lignes.push_back(li.texte);
      console::sortie(joindre(lignes));
      return succes;
    }
    case mode::enregistrement:
      for (const std::string& texte : {choix.raison, choix.banniere})
        if (!texte.empty()) console::erreur(texte + "\n");
      return enregistrer(d, n, r, avant);
    case mode::direct:
      c.journal = choix.simule ? &simulation::journal() : nullptr;
      return vue_directe(d, n, c, avant);
  }
  return echec;
}
