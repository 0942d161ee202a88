#include "disposition.h"

#include <algorithm>

#include "controles.h"
#include "plateforme.h"

namespace panneau {
namespace {

using commun::nombre_ea, commun::nombre_eb, commun::nombre_sb;

// Lays out controls from left to right in a row.
struct rangee {
  std::vector<place>& p;
  int x, y, h, fin, ecart;

  // A control of width w (cut at the row's end), of the row's height or its own, centred in the row.
  void mettre(int id, int w, int hauteur = -1) {
    const int ht = hauteur < 0 ? h : hauteur;
    p.push_back({id, {x, y + (h - ht) / 2, std::min(x + std::max(0, w), fin), y + (h - ht) / 2 + ht}});
    x += std::max(0, w) + ecart;
  }
  // What is left up to the end, less what the controls after it take.
  int reste(int apres = 0) const { return std::max(0, fin - x - apres); }
};

RECT rect(int x, int y, int w, int h) { return {x, y, x + std::max(0, w), y + std::max(0, h)}; }

// The sizes every part of the layout is made of, at the measures' DPI, and
// the smallest size of each part that gives way to the window's.
struct grandeurs {
  const mesures& m;
  int marge, ecart, petit;
  int h;     // buttons, boxes and lists
  int t;     // a line of text
  int r_ea;  // an analog input's row
  int cadran_min, graphique_min, appels_min, champ_min;

  explicit grandeurs(const mesures& me)
      : m(me),
        marge(s(8)),
        ecart(s(6)),
        petit(s(3)),
        h(m.ligne + s(8)),
        t(m.ligne + s(2)),
        r_ea(std::max(m.ligne + s(5), h - s(3))),
        cadran_min(s(64)),
        graphique_min(s(40)),
        appels_min(4 * m.ligne + s(6)),
        champ_min(s(100)) {}

  int s(int v) const { return mise_a_l_echelle(v, m.dpi); }
  // A control's natural width, measured by the window, or guessed from the font.
  int w(int id, int caracteres) const {
    const auto i = m.largeurs.find(id);
    return i != m.largeurs.end() ? i->second : caracteres * m.car + s(16);
  }

  // The log's settings and its file in one row (wide windows), or in two.
  int reglages() const {
    return w(id_frequence_etiquette, 5) + w(id_frequence, 10) + w(id_existant_etiquette, 12) + w(id_existant, 9) +
           w(id_point_virgule, 22) + w(id_bom, 6) + w(id_demarrer, 9) + w(id_arreter, 9) + 8 * ecart;
  }
  int fichier(int champ) const { return w(id_journal_etiquette, 9) + champ + w(id_journal_parcourir, 10) + 2 * ecart; }
  int conditions() const {
    return w(id_debut_etiquette, 11) + w(id_fin_etiquette, 10) + w(id_avant_etiquette, 15) + champ_avant() +
           2 * champ_min + 5 * ecart;
  }
  int champ_avant() const { return 6 * m.car + s(8); }
  bool journal_sur_deux(int interieur) const { return interieur >= reglages() + fichier(s(320)) + s(12); }
  int hauteur_journal(int interieur) const {
    const int rangs = journal_sur_deux(interieur) ? 2 : 3;
    return rangs * h + (rangs - 1) * petit;
  }

  int banniere(int rangs) const { return rangs ? rangs * m.ligne + 2 * marges_de_banniere(m.dpi).haut : 0; }
  int entete(const options_disposition& o) const {
    return marge + t + petit + h + petit + (o.banniere ? banniere(o.banniere) + petit : 0) + ecart - petit;
  }
  int pied(int interieur) const { return ecart + hauteur_journal(interieur) + marge + m.etat; }

  // The left column: what it needs above the notice, and each part's width.
  int gauche_avant_avis() const {
    return (t + petit + nombre_ea * r_ea + petit) + (h + ecart) + (h + s(1) + t + ecart) + (h + petit) + (t + petit);
  }
  int largeur_sortie() const { return std::max(w(id_bascule, 14), w(id_relu, 17)); }
  int gauche_min() const {
    const int entree = w(id_courbe, 14) + s(40) + colonnes() + ecart;
    const int boutons = w(id_boutons_titre, 8) + nombre_eb * (s(14) + s(4)) + ecart + w(id_remettre, 14);
    const int sorties = nombre_sb * largeur_sortie() + (nombre_sb - 1) * ecart;
    const int sa = w(id_sa_nom, 26) + saisie_sa() + w(id_sa_ecrire, 6) + 2 * ecart;
    return std::max({s(360), entree, boutons, sorties, sa, m.relu_sa});
  }
  int colonnes() const { return m.valeur + 2 * m.extreme + 3 * ecart; }
  int saisie_sa() const { return 10 * m.car + s(8); }
  // The slots with their caption, and the call list under them.
  int emplacements() const { return t + petit + m.table + ecart; }
  int appels(bool oui) const { return oui ? t + petit + appels_min : 0; }
  // The right column: the pictures, and the slots and the calls when they are there.
  int droite_min() const {
    return std::max({s(200), 2 * cadran_min + ecart, cadran_min + ecart + m.chapeau, w(id_emplacements_titre, 26),
                     w(id_appels_titre, 31)});
  }
  int images_min() const { return graphique_min + ecart + cadran_min + t + ecart; }

  int largeur_min() const {
    const int entete = s(160) + w(id_simuler, 22) + w(id_brancher, 9) + 2 * ecart;
    const int milieu = gauche_min() + s(12) + droite_min();
    const int journal = std::max({reglages(), fichier(s(160)), conditions()});
    // The status bar's figures beside the file's name it shows while logging.
    return 2 * marge + std::max({entete, milieu, journal, m.figures + s(240) - 2 * marge});
  }
};

}  // namespace

marges_banniere marges_de_banniere(UINT dpi) {
  return {mise_a_l_echelle(9, dpi), mise_a_l_echelle(6, dpi), mise_a_l_echelle(3, dpi)};
}

SIZE client_minimal(const mesures& m, const options_disposition& o) {
  const grandeurs g(m);
  const int largeur = g.largeur_min();
  const int gauche = g.gauche_avant_avis() + rangs_avis_max * m.ligne + g.ecart;
  const int droite = g.images_min() + g.emplacements() + g.appels(o.appels);
  return {largeur, g.entete(o) + std::max(gauche, droite) + g.pied(largeur - 2 * g.marge)};
}

largeurs_texte largeurs_a_remplir(SIZE client, const mesures& m) {
  const grandeurs g(m);
  const int interieur = std::max<int>(client.cx, g.largeur_min()) - 2 * g.marge;
  const marges_banniere b = marges_de_banniere(m.dpi);
  // The left column takes a little more than half, within its bounds, and leaves the right its smallest.
  const int gauche =
      std::max(g.gauche_min(), std::min({interieur * 11 / 20, g.s(560), interieur - g.s(12) - g.droite_min()}));
  return {interieur - b.gauche - b.droite, gauche};
}

std::vector<place> disposer(SIZE client, const mesures& m, const options_disposition& o) {
  const grandeurs g(m);
  auto w = [&](int id, int caracteres) { return g.w(id, caracteres); };
  auto s = [&](int v) { return g.s(v); };
  const int marge = g.marge, ecart = g.ecart, petit = g.petit, h = g.h, t = g.t, r_ea = g.r_ea;
  const SIZE minimum = client_minimal(m, o);
  const int largeur = std::max<int>(client.cx, minimum.cx);
  const int hauteur = std::max<int>(client.cy, minimum.cy);
  const int interieur = largeur - 2 * marge;
  std::vector<place> p;
  p.reserve(160);

  // Header: the library's texts, the joystick, the banner.
  int y = marge;
  {
    rangee r{p, marge, y, t, largeur - marge, s(12)};
    r.mettre(id_titre, std::min(w(id_titre, 20), r.reste() / 3));
    r.mettre(id_detail, std::min(w(id_detail, 60), r.reste() * 2 / 3));
    r.mettre(id_dll, r.reste());
    y += t + petit;
  }
  {
    rangee r{p, marge, y, h, largeur - marge, ecart};
    const int simuler = w(id_simuler, 22), brancher = w(id_brancher, 9);
    r.mettre(id_manette, r.reste(simuler + brancher + 2 * ecart), t);
    r.mettre(id_simuler, simuler);
    r.mettre(id_brancher, brancher);
    y += h + petit;
  }
  p.push_back({id_banniere, rect(marge, y, interieur, g.banniere(o.banniere)), o.banniere > 0});
  if (o.banniere) y += g.banniere(o.banniere) + petit;
  y += ecart - petit;

  // From the bottom: the status bar, then the log: its file and its settings
  // in one row or two, and the conditions of its start and stop in another.
  p.push_back({id_etat, rect(0, hauteur - m.etat, largeur, m.etat)});
  const bool une_ligne = g.journal_sur_deux(interieur);
  const int y_journal = hauteur - m.etat - marge - g.hauteur_journal(interieur);
  {
    const int reglages = g.reglages();
    rangee r{p, marge, y_journal, h, une_ligne ? largeur - marge - reglages - s(12) : largeur - marge, ecart};
    r.mettre(id_journal_etiquette, w(id_journal_etiquette, 9), t);
    r.mettre(id_journal_fichier, r.reste(w(id_journal_parcourir, 10) + ecart));
    r.mettre(id_journal_parcourir, w(id_journal_parcourir, 10));
    rangee r2{
        p, une_ligne ? r.fin + s(12) : marge, une_ligne ? y_journal : y_journal + h + petit, h, largeur - marge, ecart};
    r2.mettre(id_frequence_etiquette, w(id_frequence_etiquette, 5), t);
    r2.mettre(id_frequence, w(id_frequence, 10));
    r2.mettre(id_existant_etiquette, w(id_existant_etiquette, 12), t);
    r2.mettre(id_existant, w(id_existant, 9));
    r2.mettre(id_point_virgule, w(id_point_virgule, 22));
    r2.mettre(id_bom, w(id_bom, 6));
    const int boutons = w(id_demarrer, 9) + w(id_arreter, 9) + ecart;
    r2.x = std::max(r2.x, r2.fin - boutons);
    r2.mettre(id_demarrer, w(id_demarrer, 9));
    r2.mettre(id_arreter, w(id_arreter, 9));
    rangee r3{p, marge, y_journal + (une_ligne ? 1 : 2) * (h + petit), h, largeur - marge, ecart};
    const int etiquettes = w(id_debut_etiquette, 11) + w(id_fin_etiquette, 10) + w(id_avant_etiquette, 15);
    const int champ = std::max(0, (r3.reste(etiquettes + g.champ_avant() + 5 * ecart)) / 2);
    r3.mettre(id_debut_etiquette, w(id_debut_etiquette, 11), t);
    r3.mettre(id_debut, champ);
    r3.mettre(id_fin_etiquette, w(id_fin_etiquette, 10), t);
    r3.mettre(id_fin, champ);
    r3.mettre(id_avant_etiquette, w(id_avant_etiquette, 15), t);
    r3.mettre(id_avant, r3.reste());
  }
  const int bas = y_journal - ecart;

  // Two columns between: the inputs and outputs on the left, the pictures on the right.
  const int gauche = largeurs_a_remplir({largeur, hauteur}, m).avis;
  const int x_droite = marge + gauche + s(12);
  const int droite = largeur - marge - x_droite;

  // Left: the analog inputs, the buttons, the outputs.
  int yg = y;
  {
    const int nom = w(id_courbe, 14), colonnes = g.colonnes();
    rangee tete{p, marge, yg, t, marge + gauche, ecart};
    tete.mettre(id_entrees_titre, tete.reste(colonnes));
    tete.mettre(id_colonne_valeur, m.valeur);
    tete.mettre(id_colonne_min, m.extreme);
    tete.mettre(id_colonne_max, m.extreme);
    yg += t + petit;
    for (int c = 0; c < nombre_ea; ++c) {
      rangee r{p, marge, yg, r_ea, marge + gauche, ecart};
      r.mettre(id_courbe + c, nom);
      r.mettre(id_barre + c, r.reste(colonnes), r_ea - s(6));
      r.mettre(id_valeur + c, m.valeur, t);
      r.mettre(id_min + c, m.extreme, t);
      r.mettre(id_max + c, m.extreme, t);
      yg += r_ea;
    }
    yg += petit;
  }
  {
    rangee r{p, marge, yg, h, marge + gauche, s(4)};
    const int titre = w(id_boutons_titre, 8), remettre = w(id_remettre, 14);
    r.mettre(id_boutons_titre, titre, t);
    const int voyant = std::min(h, (r.reste(remettre + ecart) - nombre_eb * r.ecart) / nombre_eb);
    for (int b = 0; b < nombre_eb; ++b) r.mettre(id_voyant + b, voyant, voyant);
    r.x = marge + gauche - remettre;
    r.mettre(id_remettre, remettre);
    yg += h + ecart;
  }
  {
    rangee r{p, marge, yg, h, marge + gauche, ecart};
    const int k_w = (gauche - (nombre_sb - 1) * ecart) / nombre_sb;
    for (int k = 0; k < nombre_sb; ++k) r.mettre(id_bascule + k, k_w);
    rangee relu{p, marge, yg + h + s(1), t, marge + gauche, ecart};
    for (int k = 0; k < nombre_sb; ++k) relu.mettre(id_relu + k, k_w);
    yg += h + s(1) + t + ecart;
  }
  // The analog output's entry, its readback in a row of its own (a real
  // can take some fifty characters), then the notice of what was done.
  {
    rangee r{p, marge, yg, h, marge + gauche, ecart};
    r.mettre(id_sa_nom, std::min(w(id_sa_nom, 26), r.reste(g.saisie_sa() + w(id_sa_ecrire, 6) + 2 * ecart)), t);
    r.mettre(id_sa_saisie, g.saisie_sa());
    r.mettre(id_sa_ecrire, w(id_sa_ecrire, 6));
    yg += h + petit;
    p.push_back({id_sa_relu, rect(marge, yg, gauche, t)});
    yg += t + petit;
  }

  // The slots and the call list go under the notice when the left column has
  // room for them beside the notice's longest, and to the right column otherwise.
  const bool a_gauche =
      bas - yg >= rangs_avis_max * m.ligne + ecart + g.emplacements() + g.appels(o.appels) + (o.appels ? 0 : -ecart);
  {
    const int rangs = std::clamp(o.avis, rangs_avis_gardes, rangs_avis_max);
    p.push_back({id_avis, rect(marge, yg, gauche, rangs * m.ligne)});
    yg += rangs * m.ligne + ecart;
  }
  auto emplacements_et_appels = [&](int x, int y0, int l, int fin) {
    p.push_back({id_emplacements_titre, rect(x, y0, l, t)});
    p.push_back({id_emplacements, rect(x, y0 + t + petit, l, m.table)});
    const int ya = y0 + g.emplacements();
    p.push_back({id_appels_titre, rect(x, ya, l, t), o.appels});
    p.push_back({id_appels, rect(x, ya + t + petit, l, fin - ya - t - petit), o.appels});
  };
  if (a_gauche) emplacements_et_appels(marge, yg, gauche, bas);

  // Right: the chart, the stick and the hat.
  {
    const int hd = bas - y;
    // The call list takes up to a third of the column once the chart has grown to a useful height.
    const int appels = std::max(
        g.appels_min, std::min((hd - m.table) / 3, hd - g.images_min() - s(80) - g.emplacements() - t - petit));
    const int sous = a_gauche ? 0 : g.emplacements() + (o.appels ? t + petit + appels : 0);
    // The stick and the compass as large as the column allows, with room for the hat's text under the compass.
    const int cadran = std::clamp(std::min({(hd - sous) / 2 - t, droite / 2 - ecart, droite - ecart - m.chapeau}),
                                  g.cadran_min, std::max(g.cadran_min, s(200)));
    const int graphique = std::max(g.graphique_min, hd - sous - cadran - t - 2 * ecart);
    int yd = y;
    p.push_back({id_graphique, rect(x_droite, yd, droite, graphique)});
    yd += graphique + ecart;
    p.push_back({id_croix, rect(x_droite, yd, cadran, cadran)});
    p.push_back({id_boussole, rect(x_droite + cadran + ecart, yd, cadran, cadran)});
    p.push_back({id_chapeau, rect(x_droite + cadran + ecart, yd + cadran + petit, droite - cadran - ecart, t)});
    yd += cadran + t + ecart;
    if (!a_gauche) emplacements_et_appels(x_droite, yd, droite, bas);
  }
  return p;
}

}  // namespace panneau
