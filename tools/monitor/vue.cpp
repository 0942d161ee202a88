/*
 * Runs the interactive loop: keys become changes to etat_vue or commands sent to the engine, and
 * the engine's publications come back to be drawn. On each turn ecran passes the keys to agir,
 * takes a publication, then has image build the frame from both and hands it to the console. The
 * engine starts only once the display is settled. At the end it is stopped before the last
 * publication is read, and the keyboard and screen are given back before the closing message is
 * written.
 */
#include "vue.h"

#include <algorithm>
#include <cmath>

#include "bilan_journal.h"
#include "console.h"
#include "graphiques.h"
#include "historique.h"
#include "nombres.h"
#include "saisie.h"
#include "tableau.h"
#include "texte.h"
#include "touches.h"

namespace moniteur {
namespace {

using namespace commun;

constexpr double periode = 0.1;  // ten frames a second

// Lasts from one frame to the next within a call of ecran: agir fills it from the keys, image
// reads it.
struct etat_vue {
  std::optional<saisie> valeur;  // a value being typed for the analog output
  avis message;                  // what the last key or command did
  bool taille_douteuse = false;  // the console reports no resize: said until the first message
  bool fin = false;
  std::optional<fin_run> raison;  // why the user ended it
  bool graphes = false;
  int axe = -1;             // the charted axis; -1: all
  bool redessiner = false;  // Ctrl+L
  historique h;
};

void commander(moteur& m, ordre o, int canal = 0, double pas = 0, std::string texte = {}) {
  commande c = ordonner(o);
  c.canal = canal;
  c.pas = pas;
  c.texte = std::move(texte);
  envoyer(m, std::move(c));
}

// Needs e.valeur set. The qualified call names the function of saisie.h rather than this one.
// While the answer is suite the line stays open; either other answer closes it, after commander
// has received its own copy of the text.
void taper(moteur& m, const console::touche& t, etat_vue& e) {
  switch (moniteur::taper(*e.valeur, t.caractere, t.code)) {
    case issue_saisie::suite: return;
    case issue_saisie::annulee: e.message = {"cancelled"}; break;
    case issue_saisie::envoyee: commander(m, ordre::saisir_analogique, 0, 0, e.valeur->texte); break;
  }
  e.valeur.reset();
}

void agir(moteur& m, const publication& p, const console::touche& t, etat_vue& e) {
  if (t.redimension) return;
  // Tested before the typed value, so that Ctrl+C still ends the view while a number is being
  // entered.
  if (console::ctrl_c(t)) {
    e.fin = true;
    e.raison = fin_run::interruption;
    return;
  }
  if (t.ctrl && t.code == 'L') {
    e.redessiner = true;
    return;
  }
  // From here a value being typed takes the key, so digits, signs and the stop keys go to the line
  // instead of acting on the view.
  if (e.valeur) return taper(m, t, e);
  const wchar_t c = t.caractere;
  if (console::arret(t)) {
    e.fin = true;
    e.raison = fin_run::arret;
  } else if (c >= L'0' && c <= L'3') {
    commander(m, ordre::basculer_sortie, c - L'0');
  } else if (c == L'+' || c == L'-') {
    commander(m, ordre::pas_analogique, 0, c == L'+' ? 1 : -1);
  } else if (c == L'a' || c == L'A') {
    e.valeur = saisie{};
  } else if (c == L'v' || c == L'V') {
    e.graphes = !e.graphes;
    e.message = {e.graphes ? "graphs: c picks the axis charted" : "table"};
  } else if ((c == L'c' || c == L'C') && e.graphes) {
    // Goes from -1 through each channel up to nombre_ea - 1, then back to -1, all of them.
    e.axe = e.axe >= nombre_ea - 1 ? -1 : e.axe + 1;
    e.message = {"charting " + (e.axe < 0 ? std::string("every analog input") : m.s.n.ea[e.axe])};
  } else if (c == L'r' || c == L'R') {
    commander(m, ordre::remettre_extremes);
  } else if ((c == L'j' || c == L'J') && p.e.simulee) {
    commander(m, ordre::brancher);
  }
}

// What a console that reports no resize needs said: once, until the first
// message, in as many words as the width allows.
std::string note_taille(std::size_t largeur) {
  const std::string longue =
      "this console does not report resizes: after one, Ctrl+L redraws the screen; for a smaller window, start "
      "again with --size COLSxROWS";
  // The 2 is for the "> " that image puts in front. The text is ASCII, so its size in bytes is its
  // width.
  return largeur > longue.size() + 2 ? longue
                                     : "no resize is reported: Ctrl+L redraws; --size COLSxROWS for a smaller window";
}

std::string duree_texte(double s) { return format("%.1f s", s); }

// What a recording adds above the table: where it goes, how far it is, the rate kept.
void blocs_run(std::vector<bloc>& b, const etat_run& run, bool ascii, taille t) {
  if (!run.existe()) return;
  const std::string attente = attente_run(run);
  if (!attente.empty()) {
    // While the run waits, this line stands alone: there is no progress to show.
    b.push_back({{{rang::etat, {ligne("recording " + run.chemin + ": " + attente + " (q, Esc or Ctrl+C stops)")}}}});
    return;
  }
  const double ecoule = run.rangs ? run.dernier - run.debut : 0;
  const std::string avant =
      run.gardes_avant ? " after " + pluriel(run.gardes_avant, "earlier sample", "earlier samples") : std::string();
  b.push_back({{{rang::etat,
                 {ligne("recording " + run.chemin + ": " + pluriel(run.rangs, "sample", "samples") + ", " +
                        duree_texte(ecoule) + (run.r.duree ? " of " + afficher(*run.r.duree) + " s" : "") + avant +
                        " (q, Esc or Ctrl+C stops)")}}}});
  if (run.r.duree) {
    // With 3 s of 12 gone, part is 0.25; on 80 columns or more n is 50, and 12.5 rounds to 13 full
    // cells. The test on 30 keeps the unsigned subtraction from wrapping on a narrow screen.
    const double part = std::clamp(ecoule / *run.r.duree, 0.0, 1.0);
    const std::size_t n = std::clamp<std::size_t>(t.colonnes > 30 ? t.colonnes - 30 : 10, 10, 50);
    const auto plein = static_cast<std::size_t>(std::lround(part * static_cast<double>(n)));
    std::string barre;
    for (std::size_t i = 0; i < n; ++i) barre += i < plein ? (ascii ? "#" : "█") : (ascii ? "." : "·");
    b.push_back({{{rang::touches,
                   {ligne("[" + barre + format("] %3.0f%%  ", part * 100) +
                          duree_texte(std::max(0.0, *run.r.duree - ecoule)) + " left")}}}});
  }
  b.push_back({{{rang::sorties_resume, {ligne(resume_cadence(run))}}}});
}

// A frame: its lines, and where the cursor stands while a value is typed.
struct image_vue {
  std::vector<ligne> lignes;
  std::optional<console::position> curseur;
};

image_vue image(const contexte_vue& c, etat_vue& e, const reglages& r, taille t) {
  std::vector<bloc> b = blocs_entete(c);
  blocs_run(b, c.p.run, r.ascii, t);
  for (bloc& x : e.graphes ? blocs_graphiques(c, e.axe, t.colonnes) : blocs_tableau(c, t.colonnes))
    b.push_back(std::move(x));
  const bool run = c.p.run.existe();
  // The last figure is garde: 9 keeps the q key when a narrow screen drops the others.
  std::vector<aide_touche> aides{{"0-3", "toggle a binary output", "outputs", 8},
                                 {"+ -", "analog output by 1", "analog", 7},
                                 {"a", "type a value", "value", 6},
                                 {"v", e.graphes ? "table" : "graphs", e.graphes ? "table" : "graphs", 5}};
  if (e.graphes) aides.push_back({"c", "pick the axis", "axis", 3});
  aides.push_back({"r", "reset min/max", "reset", 2});
  if (c.p.e.simulee) aides.push_back({"j", c.p.branchee ? "unplug the joystick" : "plug in the joystick", "plug", 4});
  aides.push_back({"Ctrl+L", "redraw", "redraw", 1});
  aides.push_back({"q", run ? "stop" : "quit", run ? "stop" : "quit", 9});
  const ligne touches(ligne_touches(aides, t.colonnes));
  b.push_back({{{rang::touches, {touches}}, {rang::touches_espace, {ligne(), touches}}}});
  std::optional<std::size_t> colonne;  // the cursor's, on the last line
  if (e.valeur) {
    // Its block is pushed last, so that the cursor's line is the last one disposer returns; the
    // position computed at the end relies on it.
    vue_saisie v = montrer(*e.valeur, t.colonnes - 1, r.ascii);
    colonne = v.colonne;
    b.push_back({{{rang::etat, {v.l}}}});
  } else if (!run || !e.message.texte.empty() || e.taille_douteuse) {
    // A recording already holds the status rank, so its messages take avis_court, and no empty
    // line is added when there is nothing to say.
    const std::string message =
        e.message.texte.empty() && e.taille_douteuse ? note_taille(t.colonnes - 1) : e.message.texte;
    const std::string etat = message.empty() ? std::string() : "> " + message;
    b.push_back(
        {{{run ? rang::avis_court : rang::etat, {ligne(etat, e.message.refus ? style::alerte : style::normal)}}}});
  }
  image_vue i{disposer(b, t.lignes), std::nullopt};
  if (colonne && !i.lignes.empty()) i.curseur = console::position{i.lignes.size() - 1, *colonne};
  return i;
}

}  // namespace

code_sortie ecran(moteur& m, const reglages& r, std::optional<run> a_enregistrer) {
  const bool enregistrement = a_enregistrer.has_value();
  console::cadre cadre;
  // The live view draws on the output; a recording on the error output, so
  // that a script may take the output for itself.
  const bool affichage = console::ouvrir(cadre, GetStdHandle(enregistrement ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE),
                                         r.dimensions, console::couleurs_permises(), r.ascii);
  // A console that keeps its first size garbles the screen after a resize: say so once, and how to mend it.
  const bool taille_douteuse = affichage && !r.dimensions && !console::taille_suivie();
  // A recording can go on without a display, the live view cannot. The keyboard mode and the
  // engine are still untouched, so there is nothing to give back.
  if (!affichage && !enregistrement) return echec;
  console::clavier_brut();
  // The points feed the view's history, which is of use only with a display.
  m.points = affichage;
  demarrer(m, rythme{periode, periode, periode, 0}, std::move(a_enregistrer));
  etat_vue e;
  e.taille_douteuse = taille_douteuse;
  publication p;
  while (!e.fin) {
    for (const console::touche& k : console::touches(static_cast<DWORD>(periode * 1000))) {
      // p is still the previous turn's publication here, an empty one on the first turn.
      agir(m, p, k, e);
      if (e.fin) break;
    }
    if (console::interrompu()) {
      e.fin = true;
      e.raison = fin_run::interruption;
    }
    p = prendre_publication(m);
    // The engine's latest notice replaces the message a key has just set.
    if (!p.avis.empty()) e.message = p.avis.back();
    ajouter(e.h, p.points);
    // When the run ends by itself raison stays empty, and arreter gets the default.
    if (enregistrement && p.run.fin) break;
    // The history has already been fed, so skipping the frame loses no points.
    if (!affichage || p.numero == 0) continue;
    const contexte_vue c{m.s.n, m.s.d.chemin, p, &e.h, true, r.ascii, m.s.simulation_choisie, m.s.instant};
    const taille t = console::mesurer(cadre);
    // The request is cleared only after drawing, so a turn skipped above leaves it standing for
    // the next frame.
    if (e.redessiner) {
      console::effacer(cadre, true);
      e.message = {format("screen redrawn at %zux%zu", t.colonnes, t.lignes) +
                   (taille_douteuse ? ", the size this console reports (it reports no resize: --size COLSxROWS for a "
                                      "smaller window)"
                                    : "")};
    }
    const image_vue i = image(c, e, r, t);
    console::dessiner(cadre, i.lignes, e.redessiner, i.curseur);
    e.redessiner = false;
  }
  arreter(m, e.raison.value_or(fin_run::arret));
  p = prendre_publication(m);
  console::clavier_rendu();
  if (affichage) console::fermer(cadre);
  if (!enregistrement) return e.raison == fin_run::interruption ? interrompu : succes;
  const issue_run i = issue_de_run(p.run, "q or Esc");
  console::erreur((i.code == fichier_journal ? "gameport-monitor: " : "") + i.texte + "\n");
  return i.code;
}

}  // namespace moniteur
