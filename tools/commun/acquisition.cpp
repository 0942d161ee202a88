/*
 * Keeps one session supplied with samples, from either the real joystick or the simulation. ouvrir
 * loads the DLL and settles the first source, then each prendre follows the joystick, reads every
 * channel and decides the states. The session's simulee, p and caps describe the source in use,
 * while reelle and caps_reelles go on tracking the real device, so a switch has current data
 * ready. sonder may fill a shared probe from another thread, and its mutex covers that exchange.
 */
#include "acquisition.h"

namespace commun {
namespace {

// An empty result means success. A failed installation is undone at once and clears simulable,
// which stops suivre from trying again at each disappearance of the joystick.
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

// Leaves choix alone: under the default choice suivre may come back to the simulation later, while
// simuler sets choix itself before calling.
void vers_systeme(session& s) {
  simulation::retirer(s.d.module);
  s.simulee = false;
  s.p = s.reelle;
  s.caps = s.caps_reelles;
}

// The real joystick's latest answer: the probe's if it asked again, or the
// system's on this thread when its time came. True when it is a new answer.
bool sonder_reelle(session& s, double t) {
  if (s.sonde) {
    std::lock_guard<std::mutex> g(s.sonde->m);
    // An unchanged count means no question was asked since the last look, so the stored answer is
    // not news.
    if (s.sonde->vue == s.sonde_vue) return false;
    s.sonde_vue = s.sonde->vue;
    s.reelle = s.sonde->p;
    s.caps_reelles = s.sonde->caps;
    return true;
  }
  if (t < s.prochaine_sonde) return false;
  // Counted from t rather than from the missed deadline: a look at 0.73 s puts the next at 1.23 s.
  s.prochaine_sonde = t + intervalle_sonde;
  s.reelle = sonder_systeme();
  if (s.reelle.repond) s.caps_reelles = capacites_systeme();
  return true;
}

// Follows joystick 1 between samples; says what changed.
changement suivre(session& s, double t) {
  changement c = changement::aucun;
  // Asked even while simulated, because that is how a real joystick's arrival is noticed.
  const bool sonde = sonder_reelle(s, t);
  if (s.simulee) {
    const presence p = simulation::presence();
    if (p.repond != s.p.repond) c = p.repond ? changement::revenue : changement::absente;
    s.p = p;
    // By default a real joystick that appears takes over from the simulation.
    if (s.choix != choix_manette::selon_manette || !sonde || !s.reelle.repond) return c;
    vers_systeme(s);
    return changement::vers_reelle;
  }
  if (!sonde) return c;
  const bool avant = s.p.repond;
  s.p = s.reelle;
  if (s.p.repond == avant) return c;
  if (s.p.repond) {
    s.caps = s.caps_reelles;
    return changement::revenue;
  }
  // installer comes last because it has side effects: it runs only when the choice allows it, and
  // on success it has already replaced p and caps.
  if (s.choix == choix_manette::selon_manette && s.simulable && installer(s).empty())
    return changement::vers_simulation;
  return changement::absente;
}

}  // namespace

void sonder(sonde_systeme& s) {
  // The system is asked before the lock is taken, so a sampling thread never waits on the mutex
  // for a slow device query.
  const presence p = sonder_systeme();
  const capacites caps = p.repond ? capacites_systeme() : capacites{};
  std::lock_guard<std::mutex> g(s.m);
  s.p = p;
  if (p.repond) s.caps = caps;
  ++s.vue;
}

std::optional<echec_session> ouvrir(session& s, const std::string& dll, choix_manette choix,
                                    std::optional<double> instant) {
  if (auto e = charger(dll, s.d))
    return echec_session{e->chargement ? echec_session::chargement : echec_session::export_absent, e->message,
                         e->erreur};
  s.choix = choix;
  s.instant = instant;
  s.n = lire_noms(s.d);
  // The system is asked just below, so the first repeat is due only at 0.5 s.
  s.prochaine_sonde = intervalle_sonde;
  s.reelle = sonder_systeme();
  s.caps_reelles = capacites_systeme();
  if (choix != choix_manette::simulee) {
    s.p = s.reelle;
    s.caps = s.caps_reelles;
    if (s.p.repond || choix == choix_manette::reelle) return std::nullopt;
    s.simulation_choisie = true;
  }
  // Reached when the simulation was asked for, or by default when no joystick answered; in both
  // cases a failed installation fails the opening.
  if (std::string manque = installer(s); !manque.empty())
    return echec_session{echec_session::interception, non_simulable(s, manque)};
  return std::nullopt;
}

echantillon prendre(session& s, double t) {
  echantillon e;
  e.t = t;
  // The source must be settled first: the simulated state is then served for this instant before
  // lire reads the DLL, and decider needs the finished sample with the matching caps.
  e.c = suivre(s, t);
  if (s.simulee) {
    simulation::servir(simulation::a_l_instant(s.instant.value_or(t)));
    e.servie = simulation::servie();
  }
  e.r = lire(s.d);
  e.a = s.simulee ? simulation::etat() : appareils_systeme();
  e.simulee = s.simulee;
  e.p = s.p;
  e.reelle = s.reelle;
  decider(e, s.caps);
  return e;
}

void basculer_branchement(session& s) {
  if (s.simulee) simulation::brancher(!simulation::branchee());
}

std::optional<std::string> simuler(session& s, bool oui) {
  if (oui == s.simulee) return std::nullopt;
  if (!oui) {
    // With the choice fixed on the real joystick, suivre will not reinstall the simulation when
    // the device goes silent.
    s.choix = choix_manette::reelle;
    vers_systeme(s);
    return std::nullopt;
  }
  if (std::string manque = installer(s); !manque.empty()) return non_simulable(s, manque);
  s.choix = choix_manette::simulee;
  return std::nullopt;
}

}  // namespace commun
