/*
 * Records samples to a CSV log on one thread while the calling thread reads the keys and redraws
 * the progress. The two threads meet in one partage: the sampling thread publishes each result
 * there under its mutex, the display loop copies it out under the same mutex, and the stop request
 * goes the other way through the atomic arret. The sampling thread sets fini as its last act,
 * which ends the display loop. Only after the join are the journal and the shared fields read
 * without the lock, for the closing message and the exit code.
 */
#include "enregistrement.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "bilan_journal.h"
#include "cadence.h"
#include "console.h"
#include "historique.h"
#include "horloge.h"
#include "horodatage.h"
#include "journal_csv.h"
#include "nombres.h"
#include "tableau.h"
#include "texte.h"

namespace moniteur {
namespace {

using namespace commun;

constexpr double periode_affichage = 0.2;

// What the sampling thread hands to the one that shows it.
struct partage {
  // Guards every field below except arret, which is atomic so that a wait can watch it without the
  // lock.
  std::mutex m;
  std::atomic<bool> arret{false};
  bool fini = false;
  echantillon dernier;
  session etat;  // the session as the display may show it, copied when the joystick changed
  bool vu = false;
  cadence c;
  std::optional<std::string> erreur;  // the write that failed, and why
  std::string annonce;                // the last change of joystick
};

// The sampling thread: the only one that calls the DLL while recording.
void echantillonner(session& s, journal& j, const reglages& r, partage& p) {
  const format_csv f{r.separateur};
  cadence c;
  c.periode = 1.0 / frequence(r);
  timeBeginPeriod(1);  // sleeps to the millisecond
  const moment debut_mur = maintenant();
  const double depart = secondes();
  for (;;) {
    const double due = echeance(c);
    // A deadline equal to the duration already ends the recording, so no sample is due at the very
    // end.
    if (r.duree && due >= *r.duree) break;
    if (!attendre(depart + due, p.arret)) break;
    // The row carries the time measured after the wait, not the deadline it was due at.
    const double t = secondes() - depart;
    const echantillon e = prendre(s, t);
    const std::optional<std::string> erreur = ecrire_rang(j, ligne_csv(e, iso8601(debut_mur, t), f));
    // A row that failed to be written is not counted, so the totals shown match the rows in the
    // file.
    if (!erreur) noter_prise(c, t);
    // Locked only after the sample and the write, so the display never waits for the DLL or the
    // disk.
    std::lock_guard<std::mutex> g(p.m);
    // Must come before vu is set: the first sample has to copy the session even when nothing
    // changed.
    if (!p.vu || e.c != changement::aucun) p.etat = s;
    p.dernier = e;
    p.vu = true;
    p.c = c;
    if (e.c != changement::aucun) p.annonce = annonce(s, e.c);
    if (erreur) {
      p.erreur = erreur;
      // Leaving the loop body releases g, which the lock after the loop needs, since the mutex is
      // not recursive.
      break;
    }
  }
  timeEndPeriod(1);
  std::lock_guard<std::mutex> g(p.m);
  p.fini = true;
}

std::string duree_texte(double secondes_) { return format("%.1f s", secondes_); }

std::string resume(const cadence& c, const reglages& r) { return resume_cadence(c, frequence(r)); }

std::vector<ligne> image(const session& s, const echantillon& e, const cadence& c, const historique& h,
                         const std::string& annonce_, const reglages& r, taille t) {
  const contexte_vue cv{s, e, &h, nullptr, r.ascii};
  std::vector<bloc> b = blocs_entete(cv);
  const double ecoule = c.pris ? c.dernier : 0;
  std::string ligne_etat = "recording " + r.fichier + ": " + pluriel(c.pris, "sample", "samples") + ", " +
                           duree_texte(ecoule) + (r.duree ? " of " + afficher(*r.duree) + " s" : "") +
                           " (q, Esc or Ctrl+C stops)";
  b.push_back({{{rang::etat, {ligne(ligne_etat)}}}});
  if (r.duree) {
    const double part = std::clamp(ecoule / *r.duree, 0.0, 1.0);
    // The bar takes what 30 columns of text leave, from 10 to 50 cells: 60 columns give 30. The
    // test before the subtraction keeps a narrow window from wrapping the unsigned value.
    const std::size_t n = std::clamp<std::size_t>(t.colonnes > 30 ? t.colonnes - 30 : 10, 10, 50);
    // With 3 s gone of 12 and 50 cells, part is 0.25 and 12.5 rounds to 13 full cells.
    const auto plein = static_cast<std::size_t>(std::lround(part * static_cast<double>(n)));
    std::string barre;
    for (std::size_t i = 0; i < n; ++i) barre += i < plein ? (r.ascii ? "#" : "█") : (r.ascii ? "." : "·");
    b.push_back({{{rang::touches,
                   {ligne("[" + barre + format("] %3.0f%%  ", part * 100) +
                          duree_texte(std::max(0.0, *r.duree - ecoule)) + " left")}}}});
  }
  b.push_back({{{rang::sorties_resume, {ligne(resume(c, r))}}}});
  if (!annonce_.empty()) b.push_back({{{rang::avis_court, {ligne(annonce_, style::alerte)}}}});
  for (bloc& x : blocs_tableau(cv, t.colonnes)) b.push_back(std::move(x));
  return disposer(b, t.lignes);
}

}  // namespace

code_sortie enregistrer(session& s, const reglages& r) {
  journal j;
  // Appending wins when both options are set.
  const mode_ouverture m = r.ajout          ? mode_ouverture::ajout
                           : r.remplacement ? mode_ouverture::remplacement
                                            : mode_ouverture::nouveau;
  // Opened before the console and the thread are set up, so a failure here has nothing to undo.
  if (auto e = ouvrir_journal(j, r.fichier, m, entete_csv(s.n, {r.separateur}))) {
    console::erreur("gameport-monitor: " + e->message + "\n");
    return e->genre == echec_journal::systeme ? fichier_journal : journal_existant;
  }
  for (const std::string& texte :
       {s.simulee ? s.raison : std::string(), banniere(s), s.p.repond ? std::string() : absence(s.p)})
    if (!texte.empty()) console::erreur(texte + "\n");

  partage p;
  console::cadre cadre;
  const bool couleurs = std::getenv("NO_COLOR") == nullptr || *std::getenv("NO_COLOR") == '\0';
  // When this is false the loop below still reads the keys and waits for the end, but draws
  // nothing.
  const bool affichage = console::ouvrir(cadre, GetStdHandle(STD_ERROR_HANDLE), r.dimensions, couleurs);
  console::clavier_brut();
  std::thread fil(echantillonner, std::ref(s), std::ref(j), std::cref(r), std::ref(p));
  bool ctrl_c = false;
  historique h;
  session vue;  // the display's copy: the sampling thread alone touches s
  // The pass that reads fini as true still draws, so the last sample reaches the screen.
  for (bool fini = false; !fini;) {
    for (const console::touche& t : console::touches(static_cast<DWORD>(periode_affichage * 1000))) {
      if (console::arret(t)) p.arret = true;
      if (console::ctrl_c(t)) ctrl_c = true;
    }
    if (console::interrompu()) p.arret = ctrl_c = true;
    // A copy under the lock, drawn without it: the sampling thread never waits for the console.
    echantillon e;
    cadence c;
    std::string annonce_;
    bool vu = false;
    {
      std::lock_guard<std::mutex> g(p.m);
      fini = p.fini;
      vu = p.vu;
      e = p.dernier;
      c = p.c;
      annonce_ = p.annonce;
      if (vu) vue = p.etat;
    }
    if (affichage && vu) {
      // One sample per pass: those recorded between two passes go to the file but not to the
      // charts' history.
      ajouter(h, e);
      console::dessiner(cadre, image(vue, e, c, h, annonce_, r, console::mesurer(cadre)));
    }
  }
  fil.join();
  console::clavier_rendu();
  if (affichage) console::fermer(cadre);
  fermer_journal(j);
  if (p.erreur) {
    console::erreur("gameport-monitor: " + echec_ecriture(j, *p.erreur) + "\n");
    return fichier_journal;
  }
  console::erreur(bilan_journal(j, p.c, frequence(r), r.ajout) + "\n");
  // A write failure has returned before this, so it takes precedence over Ctrl+C in the exit code.
  return ctrl_c ? interrompu : succes;
}

}  // namespace moniteur
