#include "mise_a_jour.h"

#include <commctrl.h>

#include <algorithm>

#include "controles.h"
#include "controle_dessine.h"
#include "horloge.h"
#include "manette.h"
#include "pinceaux.h"
#include "plateforme.h"
#include "bilan_journal.h"
#include "libelles_panneau.h"
#include "texte.h"

namespace panneau {
namespace {

using namespace commun;

lecture lecture_de(const etat_panneau& e, int canal) {
  switch (e.vue.e.ea[canal]) {
    case etat_lecture::lue: return lecture::normale;
    case etat_lecture::muette: return lecture::muette;
    case etat_lecture::absente: return lecture::absente;
  }
  return lecture::muette;
}

void cocher(const etat_panneau& e, int id, bool oui) {
  HWND c = GetDlgItem(e.h, id);
  const WPARAM voulu = oui ? BST_CHECKED : BST_UNCHECKED;
  if (SendMessageW(c, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(voulu)) SendMessageW(c, BM_SETCHECK, voulu, 0);
}

void activer(const etat_panneau& e, int id, bool oui) {
  HWND c = GetDlgItem(e.h, id);
  if ((IsWindowEnabled(c) != FALSE) != oui) EnableWindow(c, oui);
}

// Whether the trail of the last seconds still moves: then the crosshair is redrawn at every frame.
bool trainee_mobile(const croix& x) {
  if (!x.points || x.points->empty()) return false;
  const point& dernier = x.points->back();
  for (auto i = x.points->rbegin(); i != x.points->rend() && i->t >= x.maintenant - x.trainee - 0.1; ++i)
    if (i->ead[0] != dernier.ead[0] || i->ead[1] != dernier.ead[1] || i->lue[0] != dernier.lue[0]) return true;
  return false;
}

// Drawn at once rather than invalidated: under Wine a paint the system
// dispatches costs several trips to its server, and a frame holds a dozen.
void redessiner(etat_panneau& e, int id) { peindre_maintenant(GetDlgItem(e.h, id)); }

// The status bar: the log's state, its file's path shortened in the middle
// when the part has no room for it, and the figures it has (none while no
// log runs, the time while one waits for its start), whose parts widen for a
// text wider than they are.
void montrer_journal(etat_panneau& e) {
  const etat_run& j = e.vue.run;
  const bool actif = j.existe() && !j.fin;
  if (actif != e.journal_actif) {
    e.journal_actif = actif;
    if (!actif && e.renouveler_nom) proposer_nom_journal(e);
    for (int id : ids_reglages_journal) activer(e, id, !actif);
    activer(e, id_arreter, actif);
  }
  const etat_barre b = barre_etat(j, e.vue.e.t, e.dernier_journal);
  unsigned figures = 0;
  for (int k = 1; k < parties_etat; ++k) figures |= b.parties[k].empty() ? 0u : 1u << k;
  if (figures != e.figures) {
    e.figures = figures;
    poser_parties(e);
  }
  HWND barre = GetDlgItem(e.h, id_etat);
  bool elargir = false;
  for (int k = 0, partie = 0; k < parties_etat; ++k) {
    if (k && !(figures & 1u << k)) continue;
    std::wstring t = en_utf16(b.parties[k]);
    std::wstring& avant = e.textes[id_etat * 100 + k];
    if (t != avant) {
      avant = t;
      if (k == 0) {
        t = raccourcir_chemin(e.mesure, e.police, t, en_utf16(j.chemin), e.place_etat);
      } else if (const int l = largeur_texte(e.mesure, e.police, t) + mise_a_l_echelle(12, e.dpi); l > e.parties[k]) {
        e.parties[k] = l;
        elargir = true;
      }
      SendMessageW(barre, SB_SETTEXTW, static_cast<WPARAM>(partie), reinterpret_cast<LPARAM>(t.c_str()));
    }
    ++partie;
  }
  if (elargir) poser_parties(e);
}

}  // namespace

void terminer_run(etat_panneau& e, const etat_run& r) {
  if (r.fin == commun::fin_run::ecriture)
    MessageBoxW(e.h, en_utf16("The log stopped: " + echec_ecriture(r) + ".").c_str(), L"gameport panel: log stopped",
                MB_OK | MB_ICONERROR);
  // A log from the command line ends the program when it ends, with the monitor's code for that end.
  if (!e.run_de_lancement) return;
  e.run_de_lancement = false;
  const commun::issue_run i = commun::issue_de_run(r, "Stop log");
  e.bilan_lancement = i.texte;
  e.code = i.code;
  if (r.fin == commun::fin_run::duree || r.fin == commun::fin_run::condition || r.fin == commun::fin_run::ecriture)
    PostMessageW(e.h, WM_CLOSE, 0, 0);
}

void proposer_nom_journal(etat_panneau& e) {
  SYSTEMTIME maintenant;
  GetLocalTime(&maintenant);
  e.nom_propose = nom_journal(dossier_documents(), maintenant);
  e.renouveler_nom = false;
  poser_texte(e, id_journal_fichier, e.nom_propose);
}

void dire(etat_panneau& e, const std::string& texte, bool refus) {
  const bool couleur = refus != e.avis_refus;
  e.avis_refus = refus;
  if (poser_texte(e, id_avis, texte))
    revoir_disposition(e);
  else if (couleur)
    InvalidateRect(GetDlgItem(e.h, id_avis), nullptr, TRUE);
}

void poser_parties(etat_panneau& e) {
  HWND barre = GetDlgItem(e.h, id_etat);
  RECT r;
  GetClientRect(barre, &r);
  // From the right, the figures shown; the last part holds the size grip too.
  int bords[parties_etat];
  int n = 1;
  for (int k = 1; k < parties_etat; ++k) n += e.figures & 1u << k ? 1 : 0;
  int x = r.right - metrique(SM_CXVSCROLL, e.dpi);
  for (int k = parties_etat - 1, partie = n - 1; k >= 1; --k)
    if (e.figures & 1u << k) {
      x -= e.parties[k];
      bords[--partie] = x;
    }
  bords[n - 1] = -1;
  SendMessageW(barre, SB_SETPARTS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(bords));
  // The parts' texts set again at the next sample, the first one for its room.
  e.place_etat = x - mise_a_l_echelle(12, e.dpi);
  for (int k = 0; k < parties_etat; ++k) e.textes.erase(id_etat * 100 + k);
}

// Returns true when the text was sent. An id not yet in the map is sent even if its text is empty.
bool poser_texte(etat_panneau& e, int id, const std::string& utf8) {
  std::wstring t = en_utf16(utf8);
  auto i = e.textes.find(id);
  if (i != e.textes.end() && i->second == t) return false;
  SetDlgItemTextW(e.h, id, t.c_str());
  e.textes[id] = std::move(t);
  return true;
}

barre donnees_barre(const etat_panneau& e, int canal) {
  barre b;
  b.valeur = e.vue.e.r.ead[canal];
  b.extremes = e.vue.x.vus[canal];
  b.min = e.vue.x.min[canal];
  b.max = e.vue.x.max[canal];
  b.l = lecture_de(e, canal);
  b.serie = canal;
  b.cochee = e.cochees[canal];
  return b;
}

voyant donnees_voyant(const etat_panneau& e, int bouton) {
  const etat_lecture l = e.vue.e.eb[bouton];
  return {bouton, l == etat_lecture::lue && e.vue.e.r.eb[bouton] != 0, l != etat_lecture::absente};
}

courbes donnees_courbes(const etat_panneau& e) {
  courbes g;
  // Borrowed, not copied: the result must not outlive the state's history.
  g.points = &e.histoire.points;
  g.maintenant = e.maintenant;
  std::copy(std::begin(e.cochees), std::end(e.cochees), g.cochees);
  return g;
}

croix donnees_croix(const etat_panneau& e) {
  croix x;
  x.points = &e.histoire.points;
  x.maintenant = e.maintenant;
  x.x = e.vue.e.r.ead[0];
  x.y = e.vue.e.r.ead[1];
  x.l = lecture_de(e, 0) != lecture::normale ? lecture_de(e, 0) : lecture_de(e, 1);
  x.extremes = e.vue.x.vus[0] && e.vue.x.vus[1];
  x.xmin = e.vue.x.min[0];
  x.xmax = e.vue.x.max[0];
  x.ymin = e.vue.x.min[1];
  x.ymax = e.vue.x.max[1];
  return x;
}

boussole donnees_boussole(const etat_panneau& e) {
  boussole b;
  b.l = lecture_de(e, canal_chapeau);
  b.centre = !direction(e.vue.e);
  b.degres = e.vue.e.h.degres;
  return b;
}

void defiler(etat_panneau& e) {
  e.maintenant = std::max(e.maintenant, temps_session(*e.m));
  const bool graphique = !courbes_immobiles(donnees_courbes(e)), trainee = trainee_mobile(donnees_croix(e));
  if (graphique || e.graphique_du) redessiner(e, id_graphique);
  if (trainee || e.croix_due) redessiner(e, id_croix);
  e.graphique_du = e.croix_due = false;
  if (!graphique && !trainee && e.defile) {
    KillTimer(e.h, minuterie_defilement);
    e.defile = false;
  }
}

void montrer(etat_panneau& e, publication p) {
  const bool fin_run = p.run.fin && (p.run.numero != e.vue.run.numero || !e.vue.run.fin);
  // The drawings' accessible names follow the readings a few times a second:
  // a screen reader reads no faster, and each name costs a trip to the system.
  const bool noms_dus = !e.vue_recue || p.e.t - e.noms_poses >= periode_noms;
  if (noms_dus) e.noms_poses = p.e.t;
  e.vue = std::move(p);
  e.vue_recue = true;
  e.maintenant = std::max(e.maintenant, e.vue.e.t);
  ajouter(e.histoire, e.vue.points);
  const publication& v = e.vue;
  const noms& n = e.m->s.n;

  // The joystick, the banner and what the layout shows.
  poser_texte(e, id_manette, ligne_manette(v));
  const bool banniere_changee = poser_texte(e, id_banniere, banniere(v, e.m->s.simulation_choisie, e.m->s.instant));
  if (banniere_changee || v.e.simulee != e.appels_montres) {
    e.appels_montres = v.e.simulee;
    revoir_disposition(e);
  }
  cocher(e, id_simuler, v.e.simulee);
  activer(e, id_brancher, v.e.simulee);
  poser_texte(e, id_brancher, v.e.simulee && !v.e.p.repond ? "&Plug in" : "Un&plug");

  // The analog inputs, the buttons, the pictures.
  for (int c = 0; c < nombre_ea; ++c) {
    poser_texte(e, id_valeur + c, valeur(v.e, c));
    poser_texte(e, id_min + c, extreme(v.x, c, false));
    poser_texte(e, id_max + c, extreme(v.x, c, true));
    if (noms_dus) poser_texte(e, id_barre + c, nom_barre(n, v.e, c));
    const barre nouvelle = donnees_barre(e, c);
    if (!(nouvelle == e.barres[c])) {
      e.barres[c] = nouvelle;
      redessiner(e, id_barre + c);
    }
  }
  for (int k = 0; k < nombre_eb; ++k) {
    if (noms_dus) poser_texte(e, id_voyant + k, nom_voyant(n, v.e, k));
    const voyant nouveau = donnees_voyant(e, k);
    if (!(nouveau == e.voyants[k])) {
      e.voyants[k] = nouveau;
      redessiner(e, id_voyant + k);
    }
  }
  // The chart and the trail move with the clock: while they move, their
  // timer redraws them, once a frame; a sample only marks them due.
  const croix x = donnees_croix(e);
  if (x.x != e.manche.x || x.y != e.manche.y || x.l != e.manche.l || x.extremes != e.manche.extremes ||
      x.xmin != e.manche.xmin || x.xmax != e.manche.xmax || x.ymin != e.manche.ymin || x.ymax != e.manche.ymax) {
    e.manche = x;
    e.croix_due = true;
  }
  e.graphique_du = true;
  if (!e.defile) {
    defiler(e);
    if (!courbes_immobiles(donnees_courbes(e)) || trainee_mobile(x))
      e.defile = SetTimer(e.h, minuterie_defilement, static_cast<UINT>(periode_affichage * 1000), nullptr) != 0;
  }
  if (noms_dus) poser_texte(e, id_croix, nom_croix(v.e));
  const boussole cadran = donnees_boussole(e);
  if (!(cadran == e.cadran)) {
    e.cadran = cadran;
    redessiner(e, id_boussole);
  }
  const std::string hat = panneau::chapeau(v.e);
  poser_texte(e, id_chapeau, hat);
  if (noms_dus) poser_texte(e, id_boussole, hat);

  // The outputs as read back.
  for (int k = 0; k < nombre_sb; ++k) {
    cocher(e, id_bascule + k, v.e.r.rsb[k] == 1);
    poser_texte(e, id_relu + k, relu(v.e, k));
  }
  poser_texte(e, id_sa_relu, relu_analogique(v.e));
  HWND table = GetDlgItem(e.h, id_emplacements);
  for (int k = 0; k < nombre_emplacements; ++k) {
    std::wstring t = std::to_wstring(v.e.r.emplacements[k]);
    std::wstring& avant = e.textes[id_emplacements * 100 + k];
    if (t == avant) continue;
    LVITEMW it{};
    it.iSubItem = k + 1;
    it.pszText = t.data();
    SendMessageW(table, LVM_SETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&it));
    avant = std::move(t);
  }
  if (v.e.simulee) {
    std::string appels;
    for (const std::string& a : v.appels) appels += (appels.empty() ? "" : "\r\n") + a;
    // The newest call in view: the caret after the last one, and the list scrolled to it.
    if (poser_texte(e, id_appels, appels.empty() ? "none yet" : appels)) {
      HWND liste = GetDlgItem(e.h, id_appels);
      const WPARAM fin = static_cast<WPARAM>(GetWindowTextLengthW(liste));
      SendMessageW(liste, EM_SETSEL, fin, static_cast<LPARAM>(fin));
      SendMessageW(liste, EM_SCROLLCARET, 0, 0);
    }
  }

  // What happened, and the log: in the status bar in short, in the notice line in full.
  if (!v.avis.empty()) dire(e, v.avis.back().texte, v.avis.back().refus);
  if (fin_run) {
    const etat_run& r = v.run;
    // How it started and ended in the status bar, its rows, its file and its rate in the notice line.
    e.dernier_journal = resume_journal(r);
    const bool erreur = r.fin == commun::fin_run::ecriture;
    dire(e, "last log: " + (erreur ? echec_ecriture(r) : bilan_rangs(r)), erreur);
  }
  montrer_journal(e);
  if (fin_run) terminer_run(e, v.run);
}

}  // namespace panneau
