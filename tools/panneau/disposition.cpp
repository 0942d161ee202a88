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

}  // namespace

SIZE client_minimal(const mesures& m) {
  const SIZE cadre = {mise_a_l_echelle(16, m.dpi), mise_a_l_echelle(39, m.dpi)};  // a usual frame and caption
  return {mise_a_l_echelle(640, m.dpi) - cadre.cx, mise_a_l_echelle(480, m.dpi) - cadre.cy};
}

std::vector<place> disposer(SIZE client, const mesures& m, const options_disposition& o) {
  auto s = [&](int v) { return mise_a_l_echelle(v, m.dpi); };
  // A control's natural width, measured by the window, or guessed from the font.
  auto w = [&](int id, int caracteres) {
    const auto i = m.largeurs.find(id);
    return i != m.largeurs.end() ? i->second : caracteres * m.car + s(16);
  };
  const int marge = s(8), ecart = s(6), petit = s(3);
  const int h = m.ligne + s(8);                         // buttons, boxes and lists
  const int t = m.ligne + s(2);                         // a line of text
  const int r_ea = std::max(m.ligne + s(5), h - s(3));  // an analog input's row
  const int largeur = std::max<int>(client.cx, client_minimal(m).cx);
  const int hauteur = std::max<int>(client.cy, client_minimal(m).cy);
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
  p.push_back({id_banniere, rect(marge, y, largeur - 2 * marge, t + s(6)), o.banniere});
  if (o.banniere) y += t + s(6) + petit;
  y += ecart - petit;

  // From the bottom: the status bar, then the log: its file and its settings
  // in one row or two, and the conditions of its start and stop in another.
  p.push_back({id_etat, rect(0, hauteur - m.etat, largeur, m.etat)});
  const int reglages = w(id_frequence_etiquette, 5) + w(id_frequence, 10) + w(id_existant_etiquette, 12) +
                       w(id_existant, 9) + w(id_point_virgule, 22) + w(id_bom, 6) + w(id_demarrer, 9) +
                       w(id_arreter, 9) + 8 * ecart;
  const int fichier = w(id_journal_etiquette, 9) + s(320) + w(id_journal_parcourir, 10) + 3 * ecart;
  const bool une_ligne = largeur - 2 * marge >= reglages + fichier + s(12);
  const int rangs_journal = une_ligne ? 2 : 3;
  const int y_journal = hauteur - m.etat - marge - rangs_journal * h - (rangs_journal - 1) * petit;
  {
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
    const int boutons = w(id_demarrer, 9) + w(id_arreter, 9) + ecart;
    r2.mettre(id_point_virgule, std::min(w(id_point_virgule, 22), r2.reste(w(id_bom, 6) + boutons + 2 * ecart)));
    r2.mettre(id_bom, std::min(w(id_bom, 6), r2.reste(boutons + ecart)));
    r2.x = std::max(r2.x, r2.fin - boutons);
    r2.mettre(id_demarrer, w(id_demarrer, 9));
    r2.mettre(id_arreter, w(id_arreter, 9));
    rangee r3{p, marge, y_journal + (rangs_journal - 1) * (h + petit), h, largeur - marge, ecart};
    const int avant = w(id_avant_etiquette, 15) + 6 * m.car + s(8) + ecart;
    const int etiquettes = w(id_debut_etiquette, 11) + w(id_fin_etiquette, 10) + 4 * ecart;
    const int champ = std::max(0, (r3.reste(avant) - etiquettes) / 2);
    r3.mettre(id_debut_etiquette, w(id_debut_etiquette, 11), t);
    r3.mettre(id_debut, champ);
    r3.mettre(id_fin_etiquette, w(id_fin_etiquette, 10), t);
    r3.mettre(id_fin, champ);
    r3.mettre(id_avant_etiquette, w(id_avant_etiquette, 15), t);
    r3.mettre(id_avant, r3.reste());
  }
  const int bas = y_journal - ecart;

  // Two columns between: the inputs and outputs on the left, the pictures on the right.
  const int interieur = largeur - 2 * marge;
  const int gauche = std::clamp(interieur * 11 / 20, s(360), s(560));
  const int x_droite = marge + gauche + s(12);
  const int droite = largeur - marge - x_droite;

  // Left: the analog inputs, the buttons, the outputs.
  int yg = y;
  {
    const int nom = w(id_courbe, 14), colonnes = m.valeur + 2 * m.extreme + 3 * ecart;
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
  {
    rangee r{p, marge, yg, h, marge + gauche, ecart};
    r.mettre(id_sa_nom, std::min(w(id_sa_nom, 26), gauche / 3), t);
    r.mettre(id_sa_saisie, 10 * m.car + s(8));
    r.mettre(id_sa_ecrire, w(id_sa_ecrire, 6));
    r.mettre(id_sa_relu, r.reste(), t);
    p.push_back({id_avis, rect(marge, yg + h + s(1), gauche, t)});
    yg += h + s(1) + t + ecart;
  }

  // The slots and the call list go under the outputs when the left column has
  // room for them, and to the right column otherwise.
  const int titre_appels = o.appels ? t + petit : 0;
  const int appels_min = o.appels ? 4 * m.ligne + s(6) + ecart : 0;
  const bool a_gauche = bas - yg >= m.table + ecart + titre_appels + appels_min;
  auto emplacements_et_appels = [&](int x, int y0, int l, int fin) {
    p.push_back({id_emplacements, rect(x, y0, l, m.table)});
    const int ya = y0 + m.table + ecart;
    p.push_back({id_appels_titre, rect(x, ya, l, t), o.appels});
    p.push_back({id_appels, rect(x, ya + titre_appels, l, fin - ya - titre_appels), o.appels});
  };
  if (a_gauche) emplacements_et_appels(marge, yg, gauche, bas);

  // Right: the chart, the stick and the hat.
  {
    const int hd = bas - y;
    const int sous =
        a_gauche ? 0 : m.table + ecart + (o.appels ? titre_appels + std::max(appels_min, (hd - m.table) / 3) : 0);
    const int cadran = std::clamp(std::min((hd - sous) / 2 - t, droite / 2 - ecart), s(64), s(200));
    const int graphique = std::max(s(40), hd - sous - cadran - t - 2 * ecart);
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
