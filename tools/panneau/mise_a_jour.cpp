/*
 * Brings the window's controls into line with the latest publication, sending a text, state or
 * redraw when it differs from what was last shown. montrer stores the publication, adds its sample
 * to the history, then derives texts and drawing data from both; the last values shown are kept in
 * the shared state for comparison. When the chart or the trail still moves, it starts a timer.
 * defiler advances the clock, redraws those two pictures and stops the timer once both are still,
 * so the defile flag has to match the timer's real state.
 */
#include "mise_a_jour.h"

#include <commctrl.h>

#include <algorithm>

#include "horloge.h"
#include "manette.h"
#include "plateforme.h"
#include "textes.h"
#include "texte.h"

namespace panneau {
namespace {

using namespace commun;

// Silence wins over absence: while the joystick does not answer, an axis it lacks also reads as
// muette.
lecture lecture_de(const etat_panneau& e, int canal) {
  return !e.vue.e.p.repond ? lecture::muette : !axe_present(e.vue.caps, canal) ? lecture::absente : lecture::normale;
}

void cocher(HWND h, int id, bool oui) {
  HWND c = GetDlgItem(h, id);
  const WPARAM voulu = oui ? BST_CHECKED : BST_UNCHECKED;
  if (SendMessageW(c, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(voulu)) SendMessageW(c, BM_SETCHECK, voulu, 0);
}

// IsWindowEnabled may return any nonzero value for true, so it is compared with FALSE before it
// meets a bool.
void activer(HWND h, int id, bool oui) {
  HWND c = GetDlgItem(h, id);
  if ((IsWindowEnabled(c) != FALSE) != oui) EnableWindow(c, oui);
}

// Whether the trail of the last seconds still moves: then the crosshair is redrawn at every frame.
bool trainee_mobile(const croix& x) {
  if (!x.points || x.points->empty()) return false;
  const point& dernier = x.points->back();
  // Walks back from the newest point and stops at the first one too old, which relies on points
  // being in time order. With a trail of 3 s at time 20, points down to 16.9 count; the extra 0.1
  // s keeps the redraws going until a differing point has left the trail.
  for (auto i = x.points->rbegin(); i != x.points->rend() && i->t >= x.maintenant - x.trainee - 0.1; ++i)
    if (i->ead[0] != dernier.ead[0] || i->ead[1] != dernier.ead[1] || i->repond != dernier.repond) return true;
  return false;
}

void redessiner(etat_panneau& e, int id) { InvalidateRect(GetDlgItem(e.h, id), nullptr, FALSE); }

void montrer_journal(etat_panneau& e) {
  const etat_journal& j = e.vue.journal;
  const etat_barre b = barre_etat(j, e.vue.e.t, e.vue.dernier_journal);
  HWND barre = GetDlgItem(e.h, id_etat);
  for (int k = 0; k < parties_etat; ++k) {
    const std::wstring t = en_utf16(b.parties[k]);
    // The parts share one window, so each has its own key, the id times 100 plus its index.
    // Control ids must stay clear of these keys, as poser_texte uses plain ids in the same map.
    std::wstring& avant = e.textes[id_etat * 100 + k];
    if (t != avant) {
      SendMessageW(barre, SB_SETTEXTW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(t.c_str()));
      avant = t;
    }
  }
  // What follows runs just when logging starts or stops, not at every sample.
  if (j.actif == e.journal_actif) return;
  e.journal_actif = j.actif;
  if (!j.actif && e.renouveler_nom) proposer_nom_journal(e);
  for (int id : {id_journal_fichier, id_journal_parcourir, id_frequence, id_existant, id_point_virgule, id_demarrer})
    activer(e.h, id, !j.actif);
  activer(e.h, id_arreter, j.actif);
}

}  // namespace

void proposer_nom_journal(etat_panneau& e) {
  SYSTEMTIME maintenant;
  GetLocalTime(&maintenant);
  e.nom_propose = nom_journal(dossier_documents(), maintenant);
  e.renouveler_nom = false;
  poser_texte(e, id_journal_fichier, e.nom_propose);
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
  b.extremes = e.histoire.vus[canal];
  b.min = e.histoire.min[canal];
  b.max = e.histoire.max[canal];
  b.l = lecture_de(e, canal);
  b.serie = canal;
  b.cochee = e.cochees[canal];
  return b;
}

// The lamp needs both an answering joystick and a nonzero input, so a value held while it is
// silent lights nothing.
voyant donnees_voyant(const etat_panneau& e, int bouton) {
  return {bouton, e.vue.e.p.repond && e.vue.e.r.eb[bouton] != 0, bouton_present(e.vue.caps, bouton)};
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
  // The first axis that is not normal decides for the whole picture: X normal and Y absent gives
  // absente.
  x.l = lecture_de(e, 0) != lecture::normale ? lecture_de(e, 0) : lecture_de(e, 1);
  x.extremes = e.histoire.vus[0] && e.histoire.vus[1];
  x.xmin = e.histoire.min[0];
  x.xmax = e.histoire.max[0];
  x.ymin = e.histoire.min[1];
  x.ymax = e.histoire.max[1];
  return x;
}

boussole donnees_boussole(const etat_panneau& e) {
  const double v = e.vue.e.r.ead[canal_chapeau];
  boussole b;
  b.l = lecture_de(e, canal_chapeau);
  // A field of 36000 or more is no direction and counts as centred; below that, 9000 gives 90
  // degrees.
  b.centre = chapeau_centre(v) || champ_chapeau(v) >= 36000;
  b.degres = champ_chapeau(v) / 100;
  return b;
}

void defiler(etat_panneau& e) {
  // Set first, because both stillness tests below measure their span back from this time.
  e.maintenant = secondes() - e.ech.depart;
  const bool graphique = !courbes_immobiles(donnees_courbes(e)), trainee = trainee_mobile(donnees_croix(e));
  if (graphique) redessiner(e, id_graphique);
  if (trainee) redessiner(e, id_croix);
  if (!graphique && !trainee) {
    KillTimer(e.h, minuterie_defilement);
    e.defile = false;
  }
}

void montrer(etat_panneau& e, publication p) {
  // Taken out before p is moved into e.vue, which would carry them away.
  std::vector<std::string> messages = std::move(p.messages);
  const std::optional<std::string> erreur = std::move(p.erreur_journal);
  e.vue = std::move(p);
  e.vue_recue = true;
  // defiler may already have run past this sample: at 12.03 with a sample of 12.01, the time stays
  // 12.03 and the pictures do not jump back.
  e.maintenant = std::max(e.maintenant, e.vue.e.t);
  // Must come before the donnees_ calls, which read the extremes and points from the history.
  ajouter(e.histoire, e.vue.e);
  const publication& v = e.vue;
  const noms& n = e.s->n;

  // The joystick, the banner and what the layout shows.
  poser_texte(e, id_manette, ligne_manette(v));
  const std::string b = banniere(v);
  poser_texte(e, id_banniere, b);
  const options_disposition o{!b.empty(), v.e.simulee};
  if (o.banniere != e.disposition.banniere || o.appels != e.disposition.appels) {
    // Stored before the message, since SendMessageW runs the window's handler before it returns.
    e.disposition = o;
    SendMessageW(e.h, WM_SIZE, 0, 0);
  }
  cocher(e.h, id_simuler, v.e.simulee);
  activer(e.h, id_brancher, v.e.simulee);
  poser_texte(e, id_brancher, v.e.simulee && !v.e.p.repond ? "&Plug in" : "Un&plug");

  // The analog inputs, the buttons, the pictures.
  for (int c = 0; c < nombre_ea; ++c) {
    poser_texte(e, id_valeur + c, valeur(v.e, c));
    poser_texte(e, id_min + c, extreme(e.histoire, c, false));
    poser_texte(e, id_max + c, extreme(e.histoire, c, true));
    poser_texte(e, id_barre + c, nom_barre(n, v.caps, v.e, c));
    const barre nouvelle = donnees_barre(e, c);
    if (!(nouvelle == e.barres[c])) {
      e.barres[c] = nouvelle;
      redessiner(e, id_barre + c);
    }
  }
  for (int k = 0; k < nombre_eb; ++k) {
    poser_texte(e, id_voyant + k, nom_voyant(n, v.caps, v.e, k));
    const voyant nouveau = donnees_voyant(e, k);
    if (!(nouveau == e.voyants[k])) {
      e.voyants[k] = nouveau;
      redessiner(e, id_voyant + k);
    }
  }
  // The chart moves with the clock, its timer redraws it.
  const bool graphique_mobile = !courbes_immobiles(donnees_courbes(e));
  // Compared field by field, without the time: it changes with nearly every sample and would force
  // a redraw each time. The trail's movement is tested apart.
  const croix x = donnees_croix(e);
  if (x.x != e.manche.x || x.y != e.manche.y || x.l != e.manche.l || x.extremes != e.manche.extremes ||
      x.xmin != e.manche.xmin || x.xmax != e.manche.xmax || x.ymin != e.manche.ymin || x.ymax != e.manche.ymax ||
      trainee_mobile(x)) {
    e.manche = x;
    redessiner(e, id_croix);
  }
  // A timer already running is left alone, as setting it again would restart its wait. If SetTimer
  // fails, defile stays false and the next sample tries again.
  if ((graphique_mobile || trainee_mobile(x)) && !e.defile)
    e.defile = SetTimer(e.h, minuterie_defilement, static_cast<UINT>(periode_affichage * 1000), nullptr) != 0;
  poser_texte(e, id_croix, nom_croix(v.e, v.caps));
  const boussole cadran = donnees_boussole(e);
  if (!(cadran == e.cadran)) {
    e.cadran = cadran;
    redessiner(e, id_boussole);
  }
  const std::string hat = panneau::chapeau(v.e, v.caps);
  poser_texte(e, id_chapeau, hat);
  poser_texte(e, id_boussole, hat);

  // The outputs as read back.
  for (int k = 0; k < nombre_sb; ++k) {
    cocher(e.h, id_bascule + k, v.e.r.rsb[k] == 1);
    poser_texte(e, id_relu + k, relu(v.e, k));
  }
  poser_texte(e, id_sa_relu, relu_analogique(v.e));
  HWND table = GetDlgItem(e.h, id_emplacements);
  for (int k = 0; k < nombre_emplacements; ++k) {
    std::wstring t = std::to_wstring(v.emplacements[k]);
    std::wstring& avant = e.textes[id_emplacements * 100 + k];
    if (t == avant) continue;
    LVITEMW it{};
    // Column 0 is left untouched: the value at index 0 goes to column 1 of the first row.
    it.iSubItem = k + 1;
    it.pszText = t.data();
    SendMessageW(table, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&it));
    avant = std::move(t);
  }
  if (v.e.simulee) {
    std::string appels;
    for (const std::string& a : v.appels) appels += (appels.empty() ? "" : "\r\n") + a;
    // The list is scrolled just when its text changed, so it stays where the user left it while no
    // new call comes.
    if (poser_texte(e, id_appels, appels.empty() ? "none yet" : appels)) {
      HWND liste = GetDlgItem(e.h, id_appels);
      SendMessageW(liste, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      SendMessageW(liste, EM_SCROLLCARET, 0, 0);
    }
  }

  // The log and what happened.
  if (!messages.empty()) poser_texte(e, id_avis, messages.back());
  montrer_journal(e);
  // Kept last because MessageBoxW runs its own message loop: another publication may be shown
  // before it returns and replace e.vue, which v refers to.
  if (erreur)
    MessageBoxW(e.h, en_utf16("The log stopped: " + *erreur + ".").c_str(), L"gameport panel: log stopped",
                MB_OK | MB_ICONERROR);
}

}  // namespace panneau
