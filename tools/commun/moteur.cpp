#include "moteur.h"

#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "cadence.h"
#include "colonnes.h"
#include "evenements.h"
#include "horloge.h"
#include "libelles.h"

namespace commun {
namespace {

constexpr double jamais = std::numeric_limits<double>::infinity();
constexpr std::size_t points_gardes = 20000;  // unread by the front end, the oldest go first

// A run on the engine's thread: its deadlines, its trigger, its file's time origin.
struct run_actif {
  run demande;
  declencheur d;
  cadence c;
  suivi_evenements suivi;
  std::optional<double> origine;  // the session time at which the file's time column is zero
  etat_run etat;

  bool en_cours() const { return !etat.fin; }
  double prochaine() const { return etat.arme + echeance(c); }
};

run_actif armer_run(run r, double t, const moment& mur, std::uint64_t numero) {
  run_actif a;
  a.etat.numero = numero;
  a.demande = std::move(r);
  a.d = armer(a.demande.r);
  a.c.periode = 1.0 / a.demande.r.frequence;
  a.etat.r = a.demande.r;
  a.etat.evenements = a.demande.evenements;
  a.etat.arme = t;
  if (a.demande.j) {
    const journal& j = *a.demande.j;
    a.etat.chemin = j.chemin;
    a.etat.ajout = j.rangs_avant > 0 || j.premier_utc;
    a.etat.rangs_avant = j.rangs_avant;
    // Appended rows count from the file's first row, as its timestamp says.
    if (j.premier_utc) a.origine = *j.premier_utc - static_cast<double>(mur.utc_100ns) / 1e7;
  }
  return a;
}

void finir(run_actif& a, fin_run f, const std::string& erreur = {}) {
  if (!a.en_cours()) return;
  a.etat.fin = f;
  a.etat.erreur = erreur;
  a.etat.phase = phase_run::finie;
  a.etat.valeur_attente.reset();
  if (a.demande.j) fermer_journal(*a.demande.j);
}

// The rows the trigger gave, written in one go, and counted as far as they
// were written. The trigger gives the run's first row no misses.
void ecrire(run_actif& a, const std::vector<rang_run>& rangs, const moment& mur) {
  if (rangs.empty()) return;
  std::size_t ecrits = rangs.size();
  std::optional<std::string> erreur;
  if (a.demande.j) {
    journal& j = *a.demande.j;
    if (!a.origine) {
      // A file without rows starts its time at its first row; one whose first
      // timestamp cannot be read goes on one period after its last row.
      a.origine = rangs.front().e.t - (j.dernier_temps ? *j.dernier_temps + a.c.periode : 0);
    }
    std::string texte;
    double plancher = j.dernier_temps.value_or(0);
    for (const rang_run& r : rangs) {
      // Never back, even where the clock of an earlier run was ahead.
      const double temps = std::max(plancher, r.e.t - *a.origine);
      plancher = temps;
      texte += ligne_csv(r.e, temps, iso8601(mur, r.e.t), j.f);
    }
    j.dernier_temps = plancher;
    const long long avant = j.rangs;
    erreur = ecrire_rangs(j, texte, static_cast<long long>(rangs.size()));
    ecrits = static_cast<std::size_t>(j.rangs - avant);
  }
  etat_run& e = a.etat;
  for (std::size_t i = 0; i < ecrits; ++i) {
    if (e.rangs++ == 0) e.premier = rangs[i].e.t;
    e.manques += rangs[i].manques;
    e.dernier = rangs[i].e.t;
  }
  if (erreur) finir(a, fin_run::ecriture, *erreur);
}

// What the front end sees of the analog inputs at a sample.
point point_de(const echantillon& e) {
  point p;
  p.t = e.t;
  p.repond = e.p.repond;
  for (int c = 0; c < nombre_ea; ++c) {
    p.ead[c] = e.r.ead[c];
    p.lue[c] = c == canal_chapeau ? direction(e) : lue(e, c);
  }
  return p;
}

void etendre(extremes& x, const point& p) {
  for (int c = 0; c < nombre_ea; ++c) {
    if (!p.lue[c]) continue;
    const double v = p.ead[c];
    x.min[c] = x.vus[c] ? std::min(x.min[c], v) : v;
    x.max[c] = x.vus[c] ? std::max(x.max[c], v) : v;
    x.vus[c] = true;
  }
}

// The thread's own state between samples.
struct boucle_t {
  explicit boucle_t(moteur& m_) : m(m_) {}
  moteur& m;
  std::optional<run_actif> run;
  extremes x;
  std::vector<point> points;
  std::vector<ligne_evenement> evenements;
  std::vector<avis> avis_;
  bool run_change = false;         // the run started, changed phase or ended since the last publication
  bool change_en_attente = false;  // a sample changed since the last publication (one for the run alone, say)
  double prochaine_vue = 0, dernier_changement = 0, derniere_publication = -jamais;
  echantillon precedent;
  bool vu = false;
};

void executer(boucle_t& b, commande& c) {
  session& s = b.m.s;
  switch (c.o) {
    case ordre::basculer_sortie: b.avis_.push_back(basculer_binaire(s, c.canal)); return;
    case ordre::pas_analogique: b.avis_.push_back(pas_analogique(s, c.pas)); return;
    case ordre::saisir_analogique: b.avis_.push_back(saisir_analogique(s, c.texte)); return;
    case ordre::simuler: b.avis_.push_back(choisir_simulation(s, c.oui)); return;
    case ordre::brancher: b.avis_.push_back(basculer_simulee(s)); return;
    case ordre::remettre_extremes:
      b.x = extremes{};
      b.avis_.push_back({"minimum and maximum reset"});
      return;
    case ordre::demarrer_run:
      if (!c.nouveau) return;
      if (b.run && b.run->en_cours()) {
        if (c.nouveau->j) fermer_journal(*c.nouveau->j);
        b.avis_.push_back({"a run is already going", true});
        return;
      }
      b.run = armer_run(std::move(*c.nouveau), temps_session(b.m), b.m.mur, b.run ? b.run->etat.numero + 1 : 1);
      b.run_change = true;
      return;
    case ordre::arreter_run:
      if (b.run && b.run->en_cours()) {
        finir(*b.run, c.raison);
        b.run_change = true;
      }
      return;
  }
}

// One sample of the run's rate: what the trigger makes of it, the rows, the events.
void echantillon_run(boucle_t& b, const echantillon& e) {
  run_actif& a = *b.run;
  const long long manques = noter_prise(a.c, e.t - a.etat.arme);
  const double echeance_ = a.etat.arme + static_cast<double>(a.c.prochain - 1) * a.c.periode;
  const phase_run avant = a.d.phase;
  std::vector<rang_run> rangs;
  const bool fin = etape(a.d, e, echeance_, manques, rangs);
  a.etat.phase = a.d.phase == phase_run::finie ? phase_run::enregistrement : a.d.phase;
  if (avant == phase_run::attente && a.d.phase != phase_run::attente) {
    b.run_change = true;
    a.etat.commence = true;
    a.etat.debut = e.t;
    a.etat.gardes_avant = a.d.gardes_avant;
    a.etat.valeur_attente.reset();
  }
  if (a.etat.phase == phase_run::attente && a.demande.r.debut) a.etat.valeur_attente = valeur(e, a.demande.r.debut->c);
  if (a.demande.evenements) {
    const bool commence = avant == phase_run::attente && a.d.phase != phase_run::attente;
    std::vector<std::string> l = evenements(a.suivi, b.m.s.n, e, a.demande.seuil);
    if (a.d.phase != phase_run::attente) {
      // What the start sample brings with it, said once: a change of joystick
      // (the loop says those only once the run has started), or none there.
      if (commence && e.c != changement::aucun)
        l.insert(l.begin(), annonce(e.c, b.m.s.caps, e.p));
      else if (commence && !e.p.repond)
        l.insert(l.begin(), absence(e.p));
      for (std::string& t : l) b.evenements.push_back({e.t, std::move(t)});
    }
  }
  ecrire(a, rangs, b.m.mur);
  if (fin) finir(a, fin_run::condition);
  if (!a.en_cours()) b.run_change = true;
}

bool change(const echantillon& a, const echantillon& b) {
  return !(a.r == b.r) || !(a.a == b.a) || a.p.repond != b.p.repond || a.simulee != b.simulee;
}

void publier(boucle_t& b, const echantillon& e) {
  moteur& m = b.m;
  {
    std::lock_guard<std::mutex> g(m.m);
    publication& p = m.pub;
    p.e = e;
    p.caps = m.s.caps;
    p.branchee = simulation::branchee();
    p.x = b.x;
    if (b.run) p.run = b.run->etat;
    if (m.s.simulee && p.nombre_appels != simulation::nombre_appels()) {
      p.appels = simulation::journal();
      p.nombre_appels = simulation::nombre_appels();
    }
    if (!m.s.simulee && !p.appels.empty()) {
      // Read again whole once the simulation is back.
      p.appels.clear();
      p.nombre_appels = 0;
    }
    if (m.points) {
      for (point& x : b.points) p.points.push_back(x);
      if (p.points.size() > points_gardes)
        p.points.erase(p.points.begin(), p.points.end() - static_cast<std::ptrdiff_t>(points_gardes));
    }
    for (ligne_evenement& l : b.evenements) p.evenements.push_back(std::move(l));
    for (avis& a : b.avis_) p.avis.push_back(std::move(a));
    ++p.numero;
  }
  b.points.clear();
  b.evenements.clear();
  b.avis_.clear();
  b.run_change = false;
  b.change_en_attente = false;
  SetEvent(m.signal);
  if (m.prevenir) m.prevenir();
}

void boucle(moteur& m) {
  timeBeginPeriod(1);  // waits to the millisecond
  boucle_t b{m};
  // Armed when the thread is up, not at the session's zero: a run armed
  // earlier would take its first row off the grid of the rows that follow.
  b.run =
      m.initial ? std::optional<run_actif>(armer_run(std::move(*m.initial), temps_session(m), m.mur, 1)) : std::nullopt;
  m.initial.reset();
  while (!m.arret) {
    std::vector<commande> a_faire;
    {
      std::lock_guard<std::mutex> g(m.m);
      a_faire.swap(m.a_faire);
    }
    for (commande& c : a_faire) executer(b, c);

    // The next look or row, whichever comes first; a command wakes the
    // thread at once. Rows come on time to the millisecond, a look may come a
    // little early.
    const bool run_en_cours = b.run && b.run->en_cours();
    const double due_run = run_en_cours ? b.run->prochaine() : jamais;
    if (run_en_cours && duree_ecoulee(b.run->d, due_run)) {
      finir(*b.run, fin_run::duree);
      b.run_change = true;
    }
    const bool attendre_rang = b.run && b.run->en_cours() && due_run <= b.prochaine_vue;
    const double due = std::min(b.prochaine_vue, b.run && b.run->en_cours() ? due_run : jamais);
    constexpr double avance = 0.002;
    const bool nouvelles_en_attente = !b.avis_.empty() || b.run_change;
    if (!nouvelles_en_attente) {
      const double reste = due - temps_session(m);
      if (reste > avance) {
        // At most a second at a time: a far deadline is looked at again.
        const auto ms = static_cast<DWORD>(std::min(reste - 0.0015, 1.0) * 1000);
        if (WaitForSingleObject(m.reveil, ms) != WAIT_TIMEOUT) continue;  // a command, or the stop
        if (temps_session(m) < due - avance) continue;
      }
      if (attendre_rang && !attendre(m.depart + due_run, m.arret)) break;
    }

    const double t = temps_session(m);
    const echantillon e = prendre(m.s, t);
    if (e.c != changement::aucun) {
      const std::string a = annonce(e.c, m.s.caps, e.p);
      b.avis_.push_back({a});
      if (b.run && b.run->en_cours() && b.run->demande.evenements && b.run->d.phase != phase_run::attente)
        b.evenements.push_back({t, a});
    }
    if (b.run && b.run->en_cours() && t >= due_run) echantillon_run(b, e);
    const point p = point_de(e);
    etendre(b.x, p);
    b.points.push_back(p);

    const bool nouveau = !b.vu || change(e, b.precedent) || e.c != changement::aucun;
    if (nouveau) {
      b.dernier_changement = t;
      b.change_en_attente = true;
    }
    const bool vue = t >= b.prochaine_vue - avance;
    if (vue) {
      const double pas = !e.p.repond ? m.ry.absente : t - b.dernier_changement > 0.5 ? m.ry.immobile : m.ry.mobile;
      b.prochaine_vue = t - b.prochaine_vue > pas ? t + pas : b.prochaine_vue + pas;
    }
    const bool nouvelles = !b.avis_.empty() || !b.evenements.empty() || b.run_change;
    const double pas_battement = b.run && b.run->en_cours() ? m.ry.battement_run : m.ry.battement;
    const bool battement = pas_battement <= 0 || t - b.derniere_publication >= pas_battement;
    b.precedent = e;
    b.vu = true;
    if (nouvelles || (vue && (b.change_en_attente || battement))) {
      publier(b, e);
      b.derniere_publication = t;
    }
  }
  // The commands sent before the stop, the run's end with its reason among
  // them, are carried out, and the end is published for the front end.
  std::vector<commande> restantes;
  {
    std::lock_guard<std::mutex> g(m.m);
    restantes.swap(m.a_faire);
  }
  for (commande& c : restantes) executer(b, c);
  if (b.run) finir(*b.run, fin_run::arret);  // a run still going; one that ended keeps its reason
  publier(b, b.precedent);
  timeEndPeriod(1);
}

}  // namespace

std::variant<run, echec_run> preparer(const noms& n, const demande_run& d) {
  run r;
  r.r.frequence = d.frequence;
  r.r.duree = d.duree;
  r.r.avant = d.avant;
  r.evenements = d.fichier.empty();
  r.seuil = d.seuil;
  for (auto [lue, cible] : {std::pair{&d.debut, &r.r.debut}, std::pair{&d.fin, &r.r.fin}}) {
    if (!*lue) continue;
    resolution_condition c = resoudre(**lue, n);
    if (!c.c) return echec_run{c.erreur, lue == &d.debut, std::nullopt};
    *cible = std::move(c.c);
  }
  if (r.evenements) return r;
  journal j;
  if (auto e = ouvrir_journal(j, d.fichier, d.mode, n, d.f)) return echec_run{{}, false, *e};
  r.j = std::move(j);
  return r;
}

double frequence_atteinte(const etat_run& r) {
  return r.rangs < 2 || r.dernier <= r.premier ? 0 : static_cast<double>(r.rangs - 1) / (r.dernier - r.premier);
}

double temps_session(const moteur& m) { return secondes() - m.depart; }

std::optional<echec_session> ouvrir(moteur& m, const std::string& dll, choix_manette choix,
                                    std::optional<double> instant) {
  return commun::ouvrir(m.s, dll, choix, instant);
}

echantillon instantane(moteur& m) { return prendre(m.s, 0); }

void demarrer(moteur& m, const rythme& r, std::optional<run> initial, std::function<void()> prevenir) {
  m.ry = r;
  m.prevenir = std::move(prevenir);
  m.initial = std::move(initial);
  m.reveil = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  m.signal = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  m.mur = maintenant();
  m.depart = secondes();
  m.fin_sonde = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m.s.sonde = &m.sonde;
  m.fil_sonde = std::thread([&m] {
    do sonder(m.sonde);
    while (WaitForSingleObject(m.fin_sonde, static_cast<DWORD>(intervalle_sonde * 1000)) == WAIT_TIMEOUT);
  });
  m.fil = std::thread(boucle, std::ref(m));
}

void envoyer(moteur& m, commande c) {
  {
    std::lock_guard<std::mutex> g(m.m);
    m.a_faire.push_back(std::move(c));
  }
  SetEvent(m.reveil);
}

publication prendre_publication(moteur& m) {
  std::lock_guard<std::mutex> g(m.m);
  publication p = m.pub;
  m.pub.points.clear();
  m.pub.evenements.clear();
  m.pub.avis.clear();
  return p;
}

void arreter(moteur& m, fin_run raison) {
  if (m.fil.joinable()) {
    // The run's end with its reason, which the thread applies and publishes
    // before it goes, with any command still waiting.
    commande c = ordonner(ordre::arreter_run);
    c.raison = raison;
    envoyer(m, std::move(c));
    m.arret = true;
    SetEvent(m.reveil);
    m.fil.join();
  }
  if (m.fil_sonde.joinable()) {
    SetEvent(m.fin_sonde);
    m.fil_sonde.join();
    m.s.sonde = nullptr;
  }
  for (HANDLE* h : {&m.reveil, &m.signal, &m.fin_sonde})
    if (*h) CloseHandle(*h), *h = nullptr;
}

}  // namespace commun
