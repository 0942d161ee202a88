/*
 * Formats one sample into blocks, each with one or more forms of the same content, in rising rang
 * from the shortest to the fullest, for disposer to fit to the window. blocs_entete makes the
 * lines at the top, blocs_tableau the inputs, buttons, outputs and simulated calls, and instantane
 * joins both as plain text. Everything comes in through contexte_vue and nothing is kept between
 * calls; a null history or call list leaves its part out.
 */
#include "tableau.h"

#include <algorithm>
#include <cmath>

#include "manette.h"
#include "nombres.h"
#include "texte.h"

namespace moniteur {
namespace {

using namespace commun;

// A minimum: colonne_nom widens the column when a name needs more.
constexpr std::size_t largeur_nom = 14;

bloc unique(int r, ligne l) { return {{{r, {std::move(l)}}}}; }

// A block whose fuller forms add a section title, then a blank line above it.
bloc section(const std::vector<ligne>& corps, const ligne& titre, int r_corps, int r_titre) {
  std::vector<ligne> avec_titre{titre};
  avec_titre.insert(avec_titre.end(), corps.begin(), corps.end());
  std::vector<ligne> avec_espace{ligne()};
  avec_espace.insert(avec_espace.end(), avec_titre.begin(), avec_titre.end());
  // Each form is complete in itself and repeats the lines of the one before, because a form is
  // shown in place of another, not added to it.
  return {{{r_corps, corps}, {r_titre, avec_titre}, {rang::espaces, avec_espace}}};
}

// Maps 0..256 onto cells 0 to n - 1. With n = 32 a cell spans 8 units: 128 falls in cell 16, and
// 256 would give 32 and is held at 31. n must be at least 1, or the bounds of clamp would cross.
int cellule(double v, std::size_t n) {
  return std::clamp(static_cast<int>(std::floor(v / 256.0 * static_cast<double>(n))), 0, static_cast<int>(n) - 1);
}

std::size_t colonne_nom(const noms& n) {
  std::size_t l = largeur_nom;
  for (const std::string& nom : n.ea) l = std::max(l, largeur(nom) + 1);
  return l;
}

// The number, name and both values are shown in every case; only the end of the row depends on the
// state. A joystick that does not answer is tested first, so its notice replaces the one for an
// absent axis.
ligne entree(const contexte_vue& c, int canal, std::size_t largeur_totale) {
  const releve& r = c.e.r;
  const std::string debut = format("  %d ", canal) + cadrer(c.s.n.ea[canal], colonne_nom(c.s.n)) +
                            a_droite(std::to_string(r.ea[canal]), 8) + a_droite(format("%.8f", r.ead[canal]), 16) +
                            "  ";
  ligne l(debut);
  if (!c.e.p.repond) {
    l += morceau{"no reading", style::attenue};
  } else if (!axe_present(c.s.caps, canal)) {
    l += morceau{"absent on this joystick", style::attenue};
  } else if (canal == canal_chapeau) {
    l += "hat " + chapeau(r.ead[canal]);
  } else {
    // Two of the 3 columns are the gauge's brackets, one stays free.
    const std::size_t pris = largeur(debut) + 3;
    const std::size_t reste = largeur_totale > pris ? largeur_totale - pris : 0;
    // Minimum and maximum appear only beside a full gauge of 32 cells. With names that fit 14
    // columns, debut is 44 wide and pris 47, so a total width of 105 leaves 58 and is the first to
    // show them; at 104 the gauge stands alone.
    const bool extremes = c.h && c.h->vus[canal] && reste >= 32 + 26;
    const std::size_t n = std::min<std::size_t>(32, extremes ? reste - 26 : reste);
    // Under 8 cells the gauge is left out altogether.
    if (n >= 8) {
      for (const morceau& m : jauge(r.ead[canal], c.h, canal, n, c.ascii).morceaux) l += m;
      if (extremes) l += morceau{format("  min %6.2f  max %6.2f", c.h->min[canal], c.h->max[canal]), style::attenue};
    }
  }
  return l;
}

// The outputs' name column: the longest name and a blank.
std::size_t colonne_sortie(const noms& n) {
  std::size_t l = std::max<std::size_t>(12, largeur(n.sa) + 1);
  for (const std::string& nom : n.sb) l = std::max(l, largeur(nom) + 1);
  return l;
}

std::string etat_bouton(const contexte_vue& c, int canal) {
  // The three texts are all eight characters long, which keeps the second column of buttons
  // aligned.
  return !bouton_present(c.s.caps, canal) ? "absent  " : c.e.r.eb[canal] ? "PRESSED " : "released";
}

ligne case_bouton(const contexte_vue& c, int canal) {
  ligne l(cadrer(c.s.n.eb[canal], 12));
  const std::string t = etat_bouton(c, canal);
  // The 'a' is the first letter of "absent", so rewording the texts of etat_bouton can change the
  // style chosen here.
  l += morceau{t, c.e.r.eb[canal] ? style::fort : t[0] == 'a' ? style::attenue : style::normal};
  return l;
}

std::string appareil(const appareils& a, int canal) {
  // Channels 0 to 2 have an indicator and channel 3 the tray. An empty optional means the state is
  // not known, and the row then ends without a text.
  if (canal < 3) return a.voyants[canal] ? (*a.voyants[canal] ? "indicator on" : "indicator off") : "";
  return a.tiroir ? (*a.tiroir ? "tray open" : "tray closed") : "";  // a real tray cannot be asked
}

}  // namespace

ligne jauge(double v, const historique* h, int canal, std::size_t n, bool ascii) {
  const char* fond = ascii ? "." : "·";
  const char* plage = ascii ? "-" : "─";
  // One string per cell, not one char, because the non-ASCII marks take several bytes each.
  std::vector<std::string> cases(n, fond);
  if (h && h->vus[canal]) {
    const int a = cellule(h->min[canal], n), b = cellule(h->max[canal], n);
    for (int i = a; i <= b; ++i) cases[static_cast<std::size_t>(i)] = plage;
    cases[static_cast<std::size_t>(a)] = "<";
    // Written after "<", so a range that lies within one cell shows as ">" alone.
    cases[static_cast<std::size_t>(b)] = ">";
  }
  // Drawn over the range, ends included. For n = 32 this is cell 16, where cellule puts 128.
  cases[n / 2] = "|";
  // The reading replaces whatever its cell held, the centre mark included: the text is built from
  // the cells before p and those after it.
  const auto p = static_cast<std::size_t>(cellule(v, n));
  ligne l("[");
  std::string avant, apres;
  for (std::size_t i = 0; i < p; ++i) avant += cases[i];
  for (std::size_t i = p + 1; i < n; ++i) apres += cases[i];
  l += avant;
  l += morceau{ascii ? "#" : "█", style::fort};
  l += apres + "]";
  return l;
}

std::vector<bloc> blocs_entete(const contexte_vue& c) {
  const session& s = c.s;
  std::vector<bloc> b;
  b.push_back(unique(rang::titre, ligne("gameport monitor: " + s.n.titre)));
  b.push_back(unique(rang::detail, ligne(s.n.detail)));
  b.push_back(unique(rang::chemin, ligne("DLL: " + s.d.chemin, style::attenue)));
  // The simulation is judged by the sample, not by the session, here and in the banner below.
  if (!s.raison.empty() && c.e.simulee) b.push_back(unique(rang::raison, ligne(s.raison)));
  if (c.e.simulee)
    b.push_back({{{rang::banniere_courte, {ligne("SIMULATED JOYSTICK: calls shown, not carried out", style::alerte)}},
                  {rang::banniere, {ligne(banniere(s), style::alerte)}}}});
  if (!c.e.p.repond) {
    const std::string quoi = c.e.simulee ? "THE SIMULATED JOYSTICK 1 DOES NOT ANSWER" : "JOYSTICK 1 DOES NOT ANSWER";
    b.push_back({{{rang::avis_court, {ligne(quoi, style::alerte)}},
                  {rang::avis,
                   {ligne(quoi + (" (" + cause(c.e.p) + "): the readings are what a host sees without one"),
                          style::alerte)}}}});
  } else {
    b.push_back(unique(rang::manette, ligne(description(s.caps))));
  }
  return b;
}

bloc bloc_sorties_resume(const contexte_vue& c) {
  std::string t = "Outputs  analog 0: " + afficher(c.e.r.rsad) + "  binary 0-3:";
  for (std::int32_t v : c.e.r.rsb) t += " " + std::to_string(v);
  return unique(rang::sorties_resume, ligne(t));
}

bloc bloc_boutons_resume(const contexte_vue& c) {
  ligne l("Buttons 0-9 ");
  for (int b = 0; b < nombre_eb; ++b) {
    // Each button takes a blank and one column in every state, so its place gives its number even
    // where only a dot or a blank stands for it.
    l += " ";
    if (c.e.r.eb[b])
      l += morceau{std::to_string(b), style::fort};
    else
      l += morceau{bouton_present(c.s.caps, b) ? (c.ascii ? "." : "·") : " ", style::attenue};
  }
  return unique(rang::boutons_resume, l);
}

std::vector<bloc> blocs_tableau(const contexte_vue& c, std::size_t largeur_totale) {
  const session& s = c.s;
  const noms& n = s.n;
  const releve& r = c.e.r;
  std::vector<bloc> b;
  std::vector<ligne> entrees;
  for (int canal = 0; canal < nombre_ea; ++canal) entrees.push_back(entree(c, canal, largeur_totale));
  // 4 is the width of the "  %d " that starts each row of entree; the 8 and 16 of the headings
  // repeat its column widths too, so they change together.
  const std::size_t debut = 4 + colonne_nom(n);
  b.push_back(section(entrees, ligne(cadrer("Analog inputs", debut) + a_droite("integer", 8) + a_droite("real", 16)),
                      rang::entrees, rang::entrees_titre));
  if (c.e.simulee) {
    const simulation::manette& m = c.e.servie;
    const std::string t = c.e.p.repond
                              ? format("Served: X %lu Y %lu Z %lu R %lu U %lu V %lu POV %lu buttons 0x%04lX", m.axes[0],
                                       m.axes[1], m.axes[2], m.axes[3], m.axes[4], m.axes[5], m.pov, m.boutons)
                              : "Served: nothing, the simulated joystick is unplugged";
    b.push_back(unique(rang::servi, ligne(t, style::attenue)));
  }
  std::vector<ligne> boutons;
  // Five rows of two: button 0 beside 5, up to 4 beside 9. The 5 added below is half of nombre_eb
  // and has to follow it.
  for (int canal = 0; canal < nombre_eb / 2; ++canal) {
    ligne l("  ");
    for (const morceau& m : case_bouton(c, canal).morceaux) l += m;
    l += "        ";
    for (const morceau& m : case_bouton(c, canal + 5).morceaux) l += m;
    boutons.push_back(l);
  }
  bloc resume = bloc_boutons_resume(c);
  std::vector<ligne> avec_titre{ligne("Buttons")};
  avec_titre.insert(avec_titre.end(), boutons.begin(), boutons.end());
  std::vector<ligne> avec_espace{ligne()};
  avec_espace.insert(avec_espace.end(), avec_titre.begin(), avec_titre.end());
  resume.formes.push_back({rang::boutons, avec_titre});
  resume.formes.push_back({rang::espaces, avec_espace});
  b.push_back(resume);

  const std::size_t cs = colonne_sortie(n);
  std::vector<ligne> sorties{
      ligne("  analog 0  " + cadrer(n.sa, cs) + "real " + afficher(r.rsad) + "   integer " + std::to_string(r.rsa))};
  for (int canal = 0; canal < nombre_sb; ++canal)
    sorties.push_back(ligne(format("  binary %d  ", canal) + cadrer(n.sb[canal], cs) +
                            a_droite(std::to_string(r.rsb[canal]), 4) + "   " + appareil(c.e.a, canal)));
  // 12 is the width of "  analog 0  " and of "  binary 0  ", which puts the heading above the
  // values.
  bloc s_bloc = section(sorties, ligne(cadrer("Outputs", 12 + cs) + "readback"), rang::sorties, rang::sorties_titre);
  // The one-row summary goes in front because its rank is the lowest of the block, keeping the
  // forms in rising order.
  s_bloc.formes.insert(s_bloc.formes.begin(), bloc_sorties_resume(c).formes.front());
  b.push_back(s_bloc);

  if (c.appels != nullptr) {
    bloc a;
    // Three forms with the last 1, 3 and 5 calls; only the largest starts with a blank line.
    for (const auto& [k, r_forme] :
         {std::pair{1, rang::appels_1}, std::pair{3, rang::appels_3}, std::pair{5, rang::appels_5}}) {
      std::vector<ligne> l;
      if (k == 5) l.push_back(ligne());
      l.push_back(ligne("Calls the DLL made to the simulated keyboard and tray (not carried out):"));
      if (c.appels->empty()) l.push_back(ligne("  none yet", style::attenue));
      // Index of the oldest call shown: with 7 calls and k = 3 it is 4, so calls 4 to 6 are
      // listed, the newest last. The comparison keeps the unsigned subtraction from wrapping when
      // there are fewer than k.
      const std::size_t premier = c.appels->size() > static_cast<std::size_t>(k) ? c.appels->size() - k : 0;
      for (std::size_t i = premier; i < c.appels->size(); ++i) l.push_back(ligne("  " + (*c.appels)[i]));
      a.formes.push_back({r_forme, l});
    }
    b.push_back(a);
  }
  return b;
}

std::vector<std::string> instantane(const contexte_vue& c) {
  std::vector<bloc> b = blocs_entete(c);
  for (bloc& x : blocs_tableau(c, 100)) b.push_back(std::move(x));
  std::vector<std::string> r;
  // The height of 1000 rows is far more than the blocks need, so none has to fall back on a
  // shorter form.
  for (const ligne& l : disposer(b, 1000)) {
    std::string t = texte(l);
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line is emptied.
    t.erase(t.find_last_not_of(' ') + 1);
    r.push_back(t);
  }
  return r;
}

}  // namespace moniteur
