/*
 * Turns a sample and the session's settings into blocks, each holding one or more forms of the
 * same content, from terse to full, with a rank on every form. blocs_entete and blocs_tableau
 * build lists of blocks for a view to join and hand to disposer with the height available;
 * instantane does both for a snapshot. Widths are counted in displayed characters, so the column
 * sums must follow the text pieces they measure.
 */
#include "tableau.h"

#include <algorithm>
#include <cmath>

#include "libelles.h"
#include "machine.h"
#include "manette.h"
#include "nombres.h"
#include "texte.h"

namespace moniteur {
namespace {

using namespace commun;

constexpr std::size_t largeur_nom = 14;

bloc unique(int r, ligne l) { return {{{r, {std::move(l)}}}}; }

// A block whose fuller forms add a section title, then a blank line above it.
bloc section(const std::vector<ligne>& corps, const ligne& titre, int r_corps, int r_titre) {
  // Each form holds the whole section, so one can replace another instead of being added to it.
  std::vector<ligne> avec_titre{titre};
  avec_titre.insert(avec_titre.end(), corps.begin(), corps.end());
  std::vector<ligne> avec_espace{ligne()};
  avec_espace.insert(avec_espace.end(), avec_titre.begin(), avec_titre.end());
  return {{{r_corps, corps}, {r_titre, avec_titre}, {rang::espaces, avec_espace}}};
}

// Cell of a value on the 0 to 256 scale: with 32 cells, 128 falls in cell 16 and 200 in cell 25.
// The clamp puts 256 itself, which computes to 32, in cell 31. n must be at least 1, or the
// clamp's bounds cross.
int cellule(double v, std::size_t n) {
  return std::clamp(static_cast<int>(std::floor(v / 256.0 * static_cast<double>(n))), 0, static_cast<int>(n) - 1);
}

std::size_t colonne_nom(const noms& n) {
  std::size_t l = largeur_nom;
  for (const std::string& nom : n.ea) l = std::max(l, largeur(nom) + 1);
  return l;
}

// A row of the analog inputs; jauge_vue: set when the row has a gauge.
ligne entree(const contexte_vue& c, int canal, std::size_t largeur_totale, bool& jauge_vue) {
  const echantillon& e = c.p.e;
  const releve& r = e.r;
  const std::string debut = format("  %d ", canal) + cadrer(c.n.ea[canal], colonne_nom(c.n)) +
                            a_droite(std::to_string(r.ea[canal]), 8) + a_droite(texte_lecture(r.ead[canal]), 16) + "  ";
  ligne l(debut);
  const extremes* x = c.h ? &c.p.x : nullptr;
  if (!lue(e, canal)) {
    l += morceau{texte_sans_lecture(e.ea[canal]), style::attenue};
  } else if (canal == canal_chapeau) {
    l += "hat " + texte_chapeau(e.h);
  } else {
    // The 3 covers the gauge's two brackets and a spare column. With a 14-column name debut takes
    // 44, so a width of 100 leaves 53: a gauge of 32 cells but no extremes, which need 58. Under 8
    // cells the gauge is dropped.
    const std::size_t pris = largeur(debut) + 3;
    const std::size_t reste = largeur_totale > pris ? largeur_totale - pris : 0;
    const bool avec_extremes = x && x->vus[canal] && reste >= 32 + 26;
    const std::size_t n = std::min<std::size_t>(32, avec_extremes ? reste - 26 : reste);
    if (n >= 8) {
      jauge_vue = true;
      for (const morceau& m : jauge(r.ead[canal], x, canal, n, c.ascii).morceaux) l += m;
      if (avec_extremes)
        l += morceau{
            "  min " + a_droite(texte_court(x->min[canal]), 6) + "  max " + a_droite(texte_court(x->max[canal]), 6),
            style::attenue};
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

// The texts of the four outcomes are 8 characters wide, so the second column of buttons lines up
// whatever the states.
ligne case_bouton(const contexte_vue& c, int canal) {
  const echantillon& e = c.p.e;
  ligne l(cadrer(c.n.eb[canal], 12));
  switch (e.eb[canal]) {
    case etat_lecture::lue: l += e.r.eb[canal] ? morceau{"PRESSED ", style::fort} : morceau{"released"}; break;
    case etat_lecture::muette: l += morceau{"-       ", style::attenue}; break;
    case etat_lecture::absente: l += morceau{"absent  ", style::attenue}; break;
  }
  return l;
}

std::string marque(bool ascii) { return ascii ? "#" : "█"; }

}  // namespace

// The range and background symbols are chosen again in jauge, so the two must change together.
std::string legende_jauge(bool ascii, std::size_t largeur_totale, bool extremes) {
  const std::string m = marque(ascii), plage = ascii ? "-" : "─", fond = ascii ? "." : "·";
  if (!extremes) return "  Gauges from 0 to 256: " + m + " reading  | middle  " + fond + " the scale";
  const std::string longue = "  Gauges from 0 to 256: " + m + " reading  | middle  < > lowest and highest seen  " +
                             plage + " range seen  " + fond + " the rest";
  if (largeur(longue) < largeur_totale) return longue;
  return "  " + m + " reading  | middle  < > lowest, highest seen  " + plage + " between  " + fond + " the rest";
}

// Later layers hide earlier ones: background, range, its ends, centre, then the reading. With 32
// cells, a range of 64 to 192 and a reading of 160, the ends land in cells 8 and 24, the centre in
// 16 and the reading in 20. Cells are strings because the non-ASCII symbols take several bytes.
ligne jauge(double v, const extremes* x, int canal, std::size_t n, bool ascii) {
  const char* fond = ascii ? "." : "·";
  const char* plage = ascii ? "-" : "─";
  std::vector<std::string> cases(n, fond);
  if (x && x->vus[canal]) {
    const int a = cellule(x->min[canal], n), b = cellule(x->max[canal], n);
    for (int i = a; i <= b; ++i) cases[static_cast<std::size_t>(i)] = plage;
    cases[static_cast<std::size_t>(a)] = "<";
    // When both ends share a cell, this one stays.
    cases[static_cast<std::size_t>(b)] = ">";
  }
  cases[n / 2] = "|";
  const auto p = static_cast<std::size_t>(cellule(v, n));
  ligne l("[");
  std::string avant, apres;
  for (std::size_t i = 0; i < p; ++i) avant += cases[i];
  for (std::size_t i = p + 1; i < n; ++i) apres += cases[i];
  l += avant;
  l += morceau{marque(ascii), style::marque};
  l += apres + "]";
  return l;
}

// The joystick line and the no-answer notice exclude each other; the banner can come with either.
std::vector<bloc> blocs_entete(const contexte_vue& c) {
  const echantillon& e = c.p.e;
  std::vector<bloc> b;
  b.push_back(unique(rang::titre, ligne("gameport monitor: " + c.n.titre)));
  b.push_back(unique(rang::detail, ligne(c.n.detail)));
  b.push_back(unique(rang::chemin, ligne("DLL: " + texte_dll(c.dll), style::attenue)));
  if (c.simulation_choisie && e.simulee) b.push_back(unique(rang::raison, ligne(raison_simulation(e.reelle))));
  if (e.simulee)
    b.push_back({{{rang::banniere_courte, {ligne("SIMULATED JOYSTICK: calls shown, not carried out", style::alerte)}},
                  {rang::banniere, {ligne(banniere(c.instant), style::alerte)}}}});
  if (!e.p.repond) {
    b.push_back({{{rang::avis_court, {ligne(titre_sans_reponse(e.simulee), style::alerte)}},
                  {rang::avis, {ligne(sans_reponse(e.p, e.simulee), style::alerte)}}}});
  } else {
    b.push_back(unique(rang::manette, ligne(description(c.p.caps))));
  }
  return b;
}

bloc bloc_sorties_resume(const contexte_vue& c) {
  std::string t = "Outputs  analog 0: " + afficher(c.p.e.r.rsad) + "  binary 0-3:";
  for (std::int32_t v : c.p.e.r.rsb) t += " " + std::to_string(v);
  return unique(rang::sorties_resume, ligne(t));
}

// Each button keeps its place: an absent one leaves a blank, and a released one looks the same as
// one in the muette state.
bloc bloc_boutons_resume(const contexte_vue& c) {
  const echantillon& e = c.p.e;
  ligne l("Buttons 0-9 ");
  for (int b = 0; b < nombre_eb; ++b) {
    l += " ";
    if (e.eb[b] == etat_lecture::lue && e.r.eb[b])
      l += morceau{std::to_string(b), style::fort};
    else
      l += morceau{e.eb[b] == etat_lecture::absente ? " " : (c.ascii ? "." : "·"), style::attenue};
  }
  return unique(rang::boutons_resume, l);
}

std::vector<bloc> blocs_tableau(const contexte_vue& c, std::size_t largeur_totale) {
  const noms& n = c.n;
  const echantillon& e = c.p.e;
  const releve& r = e.r;
  std::vector<bloc> b;
  std::vector<ligne> entrees;
  bool jauges = false;
  // The rows come first because they set jauges: the legend is added only when at least one gauge
  // found room.
  for (int canal = 0; canal < nombre_ea; ++canal) entrees.push_back(entree(c, canal, largeur_totale, jauges));
  const std::size_t debut = 4 + colonne_nom(n);
  b.push_back(section(entrees, ligne(cadrer("Analog inputs", debut) + a_droite("integer", 8) + a_droite("real", 16)),
                      rang::entrees, rang::entrees_titre));
  if (jauges)
    b.push_back(unique(rang::legende, ligne(legende_jauge(c.ascii, largeur_totale, c.h != nullptr), style::attenue)));
  if (e.simulee) {
    const intercept::position_manette& m = e.servie;
    const std::string t = e.p.repond ? format("Served: X %lu Y %lu Z %lu R %lu U %lu V %lu POV %lu buttons 0x%04lX",
                                              m.x, m.y, m.z, m.r, m.u, m.v, m.pov, m.boutons)
                                     : "Served: nothing, the simulated joystick is unplugged";
    b.push_back(unique(rang::servi, ligne(t, style::attenue)));
  }
  std::vector<ligne> boutons;
  // Buttons 0 to 4 go left and 5 to 9 right; the fixed 5 fits nombre_eb only while it is 10.
  for (int canal = 0; canal < nombre_eb / 2; ++canal) {
    ligne l("  ");
    for (const morceau& m : case_bouton(c, canal).morceaux) l += m;
    l += "        ";
    for (const morceau& m : case_bouton(c, canal + 5).morceaux) l += m;
    boutons.push_back(l);
  }
  // The summary row is the shortest form of the same block, so the grid replaces it rather than
  // appearing beside it.
  bloc resume = bloc_boutons_resume(c);
  std::vector<ligne> avec_titre{ligne("Buttons")};
  avec_titre.insert(avec_titre.end(), boutons.begin(), boutons.end());
  std::vector<ligne> avec_espace{ligne()};
  avec_espace.insert(avec_espace.end(), avec_titre.begin(), avec_titre.end());
  resume.formes.push_back({rang::boutons, avec_titre});
  resume.formes.push_back({rang::espaces, avec_espace});
  b.push_back(resume);

  const std::size_t cs = colonne_sortie(n);
  // Both row prefixes are 12 columns wide, which the title's 12 + cs relies on.
  std::vector<ligne> sorties{
      ligne("  analog 0  " + cadrer(n.sa, cs) + "real " + afficher(r.rsad) + "   integer " + std::to_string(r.rsa))};
  for (int canal = 0; canal < nombre_sb; ++canal)
    sorties.push_back(ligne(format("  binary %d  ", canal) + cadrer(n.sb[canal], cs) +
                            a_droite(std::to_string(r.rsb[canal]), 4) + "   " +
                            texte_appareil(canal, e.a.sorties[canal])));
  bloc s_bloc = section(sorties, ligne(cadrer("Outputs", 12 + cs) + "readback"), rang::sorties, rang::sorties_titre);
  // Put in front to keep the forms in rising order of rank.
  s_bloc.formes.insert(s_bloc.formes.begin(), bloc_sorties_resume(c).formes.front());
  b.push_back(s_bloc);

  if (c.appels && e.simulee) {
    const std::deque<std::string>& appels = c.p.appels;
    bloc a;
    // Forms with the last 1, 3 and 5 calls, each complete with its heading. With 7 calls and k at
    // 3, premier is 4 and the entries 4 to 6 are shown.
    for (const auto& [k, r_forme] :
         {std::pair{1, rang::appels_1}, std::pair{3, rang::appels_3}, std::pair{5, rang::appels_5}}) {
      std::vector<ligne> l;
      if (k == 5) l.push_back(ligne());
      l.push_back(ligne("Calls the DLL made to the simulated keyboard and tray (not carried out):"));
      if (appels.empty()) l.push_back(ligne("  none yet", style::attenue));
      const std::size_t premier = appels.size() > static_cast<std::size_t>(k) ? appels.size() - k : 0;
      for (std::size_t i = premier; i < appels.size(); ++i) l.push_back(ligne("  " + appels[i]));
      a.formes.push_back({r_forme, l});
    }
    b.push_back(a);
  }
  return b;
}

std::vector<std::string> instantane(const contexte_vue& c) {
  // A height of 1000 lines leaves room for the fullest forms, and the width is fixed at 100
  // whatever the console.
  std::vector<bloc> b = blocs_entete(c);
  for (bloc& x : blocs_tableau(c, 100)) b.push_back(std::move(x));
  std::vector<std::string> r;
  for (const ligne& l : disposer(b, 1000)) {
    std::string t = texte(l);
    // On a blank line find_last_not_of gives npos, and adding 1 wraps to 0, so the whole line is
    // erased.
    t.erase(t.find_last_not_of(' ') + 1);
    r.push_back(t);
  }
  return r;
}

}  // namespace moniteur
