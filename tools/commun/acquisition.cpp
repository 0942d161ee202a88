/*
 * Runs a session in which the DLL is served either by the real devices or by the simulation, and
 * can change from one to the other between samples. ouvrir must succeed first; it loads the DLL
 * and picks the source. Each prendre then lets suivre probe and perhaps switch before the channels
 * are read. installer and vers_systeme make the switch, and both update simulee, p and caps
 * together, which the rest relies on to describe the current source.
 */
#include "acquisition.h"

#include "nombres.h"
#include "texte.h"

namespace commun {
namespace {

constexpr double intervalle_sonde = 0.5;  // seconds between two questions to the system

// An empty result means success. On failure any partial redirection is undone, and simulable goes
// false so that suivre does not try again at every loss of the joystick.
std::string installer(session& s) {
  std::string manque = simulation::installer(s.d.module);
  if (!manque.empty()) {
    simulation::retirer(s.d.module);
    s.simulable = false;
    return manque;
  }
  s.simulee = true;
  s.caps = simulation::capacites();
  s.p = simulation::presence();
  return {};
}

std::string non_simulable(const session& s, const std::string& manque) {
  return "cannot simulate: " + s.d.chemin + " does not import " + manque +
         " by name, so its device calls cannot be redirected";
}

void vers_systeme(session& s, const presence& p) {
  simulation::retirer(s.d.module);
  s.simulee = false;
  s.p = p;
  s.caps = capacites_systeme();
}

// Follows joystick 1 between samples; says what changed.
changement suivre(session& s, double t) {
  changement c = changement::aucun;
  if (s.simulee) {
    const presence p = simulation::presence();
    if (p.repond != s.p.repond) c = p.repond ? changement::revenue : changement::absente;
    s.p = p;
    // By default a real joystick that appears takes over from the simulation.
    if (s.choix != choix_manette::selon_manette || t < s.prochaine_sonde) return c;
    // The next probe is counted from this sample, not from the missed deadline: a probe at 12.3 s
    // allows the next from 12.8 s, and a long pause causes no burst of probes.
    s.prochaine_sonde = t + intervalle_sonde;
    const presence reelle = sonder_systeme();
    if (!reelle.repond) return c;
    vers_systeme(s, reelle);
    return changement::vers_reelle;
  }
  if (t < s.prochaine_sonde) return c;
  s.prochaine_sonde = t + intervalle_sonde;
  const presence p = sonder_systeme();
  // The old answer must be saved before s.p is replaced, or no change would ever be seen.
  const bool avant = s.p.repond;
  s.p = p;
  if (p.repond == avant) return c;
  if (p.repond) {
    s.caps = capacites_systeme();
    return changement::revenue;
  }
  // The order of the tests matters because installer acts on the DLL: it runs only in the default
  // choice and while redirection is not known to fail. If it fails here, the loss is reported as a
  // plain absence.
  if (s.choix == choix_manette::selon_manette && s.simulable && installer(s).empty())
    return changement::vers_simulation;
  return changement::absente;
}

}  // namespace

std::optional<echec_session> ouvrir(session& s, const std::string& dll, choix_manette choix,
                                    std::optional<double> instant) {
  if (auto e = charger(dll, s.d))
    return echec_session{e->chargement ? echec_session::chargement : echec_session::export_absent, e->message};
  s.choix = choix;
  s.instant = instant;
  s.n = lire_noms(s.d);
  s.prochaine_sonde = intervalle_sonde;
  if (choix != choix_manette::simulee) {
    s.p = sonder_systeme();
    s.caps = capacites_systeme();
    // With the real joystick imposed, silence is not an error: the session opens and suivre keeps
    // watching for it.
    if (s.p.repond || choix == choix_manette::reelle) return std::nullopt;
    // The reason is composed before installer runs, since installer replaces s.p and the cause
    // would be lost.
    s.raison = "No joystick 1 answers (" + cause(s.p) + "): the built-in simulation stands in.";
  }
  if (std::string manque = installer(s); !manque.empty())
    return echec_session{echec_session::interception, non_simulable(s, manque)};
  return std::nullopt;
}

echantillon prendre(session& s, double t) {
  echantillon e;
  e.t = t;
  e.c = suivre(s, t);
  if (s.simulee) {
    // The simulation is set before lire so that the DLL reads the state for this instant. With a
    // session frozen at 3 s it is served 3 at every sample, while e.t goes on advancing.
    simulation::servir(simulation::a_l_instant(s.instant.value_or(t)));
    e.servie = simulation::servie();
  }
  e.r = lire(s.d);
  e.a = s.simulee ? simulation::etat() : appareils_systeme();
  e.simulee = s.simulee;
  e.p = s.p;
  return e;
}

void basculer_branchement(session& s) {
  if (s.simulee) simulation::brancher(!simulation::branchee());
}

std::optional<std::string> simuler(session& s, bool oui) {
  if (oui == s.simulee) return std::nullopt;
  if (!oui) {
    // Leaving the default choice keeps suivre from bringing the simulation back when no real
    // joystick answers.
    s.choix = choix_manette::reelle;
    vers_systeme(s, sonder_systeme());
    return std::nullopt;
  }
  if (std::string manque = installer(s); !manque.empty()) return non_simulable(s, manque);
  s.choix = choix_manette::simulee;
  return std::nullopt;
}

std::string banniere(const session& s) {
  if (!s.simulee) return {};
  return std::string("SIMULATED JOYSTICK") + (s.instant ? ", frozen at t = " + afficher(*s.instant) + " s" : "") +
         ": keyboard and CD tray calls are shown here, not carried out.";
}

std::string annonce(const session& s, changement c) {
  switch (c) {
    case changement::aucun: return {};
    case changement::absente: return absence(s.p);
    case changement::revenue: return "joystick 1 answers again" + (s.caps.connues ? ": " + s.caps.nom : std::string());
    case changement::vers_simulation: return "joystick 1 stopped answering: the built-in simulation stands in";
    case changement::vers_reelle:
      return "joystick 1 answers" + (s.caps.connues ? " (" + s.caps.nom + ")" : std::string()) +
             ": the real devices replace the simulation";
  }
  return {};
}

}  // namespace commun
