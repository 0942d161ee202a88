#include "echantillonneur.h"

#include <mmsystem.h>

#include <algorithm>

#include "bilan_journal.h"
#include "commandes.h"
#include "horloge.h"
#include "horodatage.h"
#include "nombres.h"
#include "texte.h"

namespace panneau {
namespace {

using namespace commun;

// The thread's own state: the log being written, if any.
struct enregistrement {
  std::optional<journal> j;
  cadence c;
  double debut = 0;  // secondes() at its start
  moment mur;        // the wall clock at its start
  format_csv f;
  double frequence = 0;
  bool ajout = false;  // appended to an existing file
};

// Carries out one command; says what it did.
std::string executer(session& s, enregistrement& r, commande& c, double instant, std::string& dernier) {
  switch (c.o) {
    case ordre::sortie_binaire: return basculer_binaire(s, c.canal);
    case ordre::sortie_analogique: return saisir_analogique(s, c.texte);
    case ordre::simuler:
      if (auto e = commun::simuler(s, c.oui)) return *e;
      return c.oui ? "simulated joystick on: the keyboard and CD tray calls are shown, not carried out"
                   : "simulation off: the real devices serve the DLL";
    case ordre::brancher: return basculer_simulee(s);
    case ordre::demarrer_journal:
      if (r.j) {
        fermer_journal(c.j);
        return "a log is already running";
      }
      r = enregistrement{};
      r.j = std::move(c.j);
      r.c.periode = 1.0 / c.frequence;
      r.frequence = c.frequence;
      r.f.separateur = c.separateur;
      r.ajout = c.ajout;
      r.debut = instant;
      r.mur = commun::maintenant();
      return "logging to " + r.j->chemin + " at " + afficher(c.frequence) + " samples per second";
    case ordre::arreter_journal: {
      if (!r.j) return {};
      fermer_journal(*r.j);
      dernier = bilan_journal(*r.j, r.c, r.frequence, r.ajout);
      r.j.reset();
      return dernier;
    }
  }
  return {};
}

etat_journal decrire(const enregistrement& r, double depart) {
  etat_journal e;
  if (!r.j) return e;
  e.actif = true;
  e.chemin = r.j->chemin;
  e.frequence = r.frequence;
  e.c = r.c;
  e.rangs_avant = r.j->rangs_avant;
  e.debut = r.debut - depart;
  return e;
}

// What the window shows of a sample: published only when it changes.
struct vu {
  releve r{};
  appareils a;
  bool repond = false, simulee = false;
  std::string appel;  // the simulated devices' last call
  std::int32_t emplacements[nombre_emplacements] = {};
  bool journal = false;
  bool operator==(const vu&) const = default;
};

// How often to look: at the display's rate while the joystick moves, twenty
// times a second once it has been still for half a second, four while no
// joystick answers.
double pas(const echantillon& e, double immobile) {
  if (!e.p.repond) return 0.25;
  return immobile > 0.5 ? 0.05 : periode_affichage;
}

void boucle(echantillonneur& x) {
  session& s = *x.s;
  timeBeginPeriod(1);  // waits to the millisecond
  const double depart = x.depart;
  enregistrement r;
  double prochaine_vue = depart, dernier_changement = depart, derniere_publication = -1;
  vu precedent;
  std::vector<std::string> messages;
  std::string dernier;  // how the last log ended
  while (!x.arret) {
    std::vector<commande> a_faire;
    {
      std::lock_guard<std::mutex> g(x.m);
      a_faire.swap(x.a_faire);
    }
    for (commande& c : a_faire)
      if (std::string m = executer(s, r, c, secondes(), dernier); !m.empty()) messages.push_back(std::move(m));

    // Wait for the next look or log row, whichever comes first; a command
    // wakes the thread at once. Rows are taken on time to the millisecond; a
    // look may come a little early.
    constexpr double avance = 0.002;
    const double ligne = r.j ? r.debut + echeance(r.c) : prochaine_vue;
    const double reste = std::min(prochaine_vue, ligne) - secondes();
    if (messages.empty() && reste > avance &&
        WaitForSingleObject(x.reveil, static_cast<DWORD>((reste - 0.0015) * 1000)) == WAIT_OBJECT_0)
      continue;
    if (messages.empty() && r.j && ligne < prochaine_vue && !attendre(ligne, x.arret)) break;

    const double maintenant = secondes();
    echantillon e = prendre(s, maintenant - depart);
    vu v{e.r, e.a, e.p.repond, e.simulee, {}, {}, r.j.has_value()};
    if (s.simulee && !simulation::journal().empty()) v.appel = simulation::journal().back();
    for (int k = 0; k < nombre_emplacements; ++k) v.emplacements[k] = s.d.stdrsb(premier_emplacement + k);
    if (e.c != changement::aucun) messages.push_back(annonce(s, e.c));
    const bool change = !(v == precedent) || e.c != changement::aucun;
    if (change) dernier_changement = maintenant;

    std::optional<std::string> erreur;
    if (r.j && maintenant >= ligne) {
      echantillon rang = e;
      rang.t = maintenant - r.debut;
      erreur = ecrire_rang(*r.j, ligne_csv(rang, iso8601(r.mur, rang.t), r.f));
      if (!erreur) {
        noter_prise(r.c, rang.t);
      } else {
        fermer_journal(*r.j);
        erreur = echec_ecriture(*r.j, *erreur);
        messages.push_back("log stopped: " + *erreur);
        dernier = "stopped by a write error";
        r.j.reset();
      }
    }
    if (maintenant < prochaine_vue - avance && messages.empty() && !erreur) continue;
    const double p_vue = pas(e, maintenant - dernier_changement);
    prochaine_vue = maintenant - prochaine_vue > p_vue ? maintenant + p_vue : prochaine_vue + p_vue;
    // Nothing new: the window is told now and then only (the log's figures ten times a second).
    const double battement = r.j ? 0.1 : 1.0;
    if (!change && messages.empty() && !erreur && maintenant - derniere_publication < battement) continue;
    {
      std::lock_guard<std::mutex> g(x.m);
      publication& p = x.pub;
      p.e = e;
      std::copy(std::begin(v.emplacements), std::end(v.emplacements), p.emplacements);
      p.caps = s.caps;
      p.banniere = banniere(s);
      if (s.simulee)
        p.appels = simulation::journal();
      else
        p.appels.clear();
      p.journal = decrire(r, depart);
      for (std::string& m : messages) p.messages.push_back(std::move(m));
      if (erreur) p.erreur_journal = erreur;
      p.dernier_journal = dernier;
      ++p.numero;
    }
    precedent = std::move(v);
    derniere_publication = maintenant;
    messages.clear();
    if (!x.poste.exchange(true)) PostMessageW(x.fenetre, x.message, 0, 0);
  }
  if (r.j) fermer_journal(*r.j);
  timeEndPeriod(1);
}

}  // namespace

void demarrer(echantillonneur& e, session& s, HWND fenetre, UINT message) {
  e.s = &s;
  e.fenetre = fenetre;
  e.message = message;
  e.reveil = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  e.depart = secondes();
  e.fil = std::thread(boucle, std::ref(e));
}

void envoyer(echantillonneur& e, commande c) {
  {
    std::lock_guard<std::mutex> g(e.m);
    e.a_faire.push_back(std::move(c));
  }
  SetEvent(e.reveil);
}

publication prendre_publication(echantillonneur& e) {
  e.poste = false;
  std::lock_guard<std::mutex> g(e.m);
  publication p = e.pub;
  e.pub.messages.clear();
  e.pub.erreur_journal.reset();
  return p;
}

void arreter(echantillonneur& e) {
  e.arret = true;
  if (e.reveil) SetEvent(e.reveil);
  if (e.fil.joinable()) e.fil.join();
  if (e.reveil) CloseHandle(e.reveil);
  e.reveil = nullptr;
}

}  // namespace panneau
