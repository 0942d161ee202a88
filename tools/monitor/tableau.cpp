#include "tableau.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "texte.h"

namespace moniteur {
namespace {

constexpr std::size_t largeur_nom = 14, largeur_barre = 32;

// The reading against the 0..255 range of an axis.
std::string barre(double ead) {
  const double part = std::clamp(ead / 256.0, 0.0, 1.0);
  const auto plein = static_cast<std::size_t>(std::lround(part * largeur_barre));
  return "[" + std::string(plein, '#') + std::string(largeur_barre - plein, '.') + "]";
}

// What each binary output drives, as the device shows it now.
std::array<std::string, nombre_sb> appareils(bool simule) {
  auto voyant = [](bool allume) { return std::string(allume ? "indicator on" : "indicator off"); };
  if (simule) {
    const simulation::appareils a = simulation::etat();
    return {voyant(a.voyants[0]), voyant(a.voyants[1]), voyant(a.voyants[2]),
            a.tiroir_ouvert ? "tray open" : "tray closed"};
  }
  constexpr int touches[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
  std::array<std::string, nombre_sb> r;
  for (int i = 0; i < 3; ++i) r[i] = voyant(GetKeyState(touches[i]) & 1);
  return r;  // the tray cannot be asked
}

void entrees_analogiques(std::vector<ligne>& l, const noms& n, const releve& r) {
  l.push_back({cadrer("Analog inputs", 4 + largeur_nom) + a_droite("integer", 8) + a_droite("real", 16) + "   0" +
               std::string(largeur_barre - 3, ' ') + "255"});
  for (int c = 0; c < nombre_ea; ++c) {
    const std::string debut = format("  %d ", c) + cadrer(n.ea[c], largeur_nom) + a_droite(std::to_string(r.ea[c]), 8) +
                              a_droite(format("%.8f", r.ead[c]), 16) + "  ";
    l.push_back({debut + (c == 6 ? "hat " + chapeau(r.ead[c]) : barre(r.ead[c]))});
  }
}

void boutons(std::vector<ligne>& l, const noms& n, const releve& r) {
  l.push_back({"Buttons", titre_section});
  auto case_bouton = [&](int c) { return cadrer(n.eb[c], 12) + (r.eb[c] ? "PRESSED " : "released"); };
  for (int c = 0; c < nombre_eb / 2; ++c) l.push_back({"  " + case_bouton(c) + "        " + case_bouton(c + 5)});
}

void sorties(std::vector<ligne>& l, const noms& n, const releve& r, bool simule) {
  l.push_back({cadrer("Outputs", 40) + "readback"});
  l.push_back({"  analog 0  " + cadrer(n.sa, 28) + "real " + court(r.rsad) + "   integer " + std::to_string(r.rsa)});
  const auto a = appareils(simule);
  for (int c = 0; c < nombre_sb; ++c)
    l.push_back({format("  binary %d  ", c) + cadrer(n.sb[c], 28) + a_droite(std::to_string(r.rsb[c]), 4) + "   " + a[c]});
}

}  // namespace

std::string chapeau(double ead) {
  const double brut = ead * 256;  // exact: the DLL divided the field by 256
  if (brut == 65535) return "centred";
  if (brut < 0 || brut >= 36000) return "out of range";
  static constexpr const char* directions[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  const auto d = static_cast<int>(std::lround(brut / 4500)) % 8;
  return format("%.2f deg (%s)", brut / 100, directions[d]);
}

std::vector<ligne> tableau(const noms& n, const releve& r, const contexte& c) {
  std::vector<ligne> l;
  l.push_back({"gameport monitor: " + n.titre});
  l.push_back({n.detail});
  l.push_back({"DLL: " + c.chemin, annexe});
  if (!c.raison.empty()) l.push_back({c.raison, annexe});
  if (!c.banniere.empty()) l.push_back({c.banniere});
  l.push_back({"", vide});
  entrees_analogiques(l, n, r);
  if (c.simule) {
    const simulation::manette& m = simulation::servie();
    l.push_back({format("Served: X %lu Y %lu Z %lu R %lu U %lu V %lu POV %lu buttons 0x%04lX", m.axes[0], m.axes[1],
                        m.axes[2], m.axes[3], m.axes[4], m.axes[5], m.pov, m.boutons),
                 annexe});
  }
  l.push_back({"", vide});
  boutons(l, n, r);
  l.push_back({"", vide});
  sorties(l, n, r, c.simule);
  if (c.journal != nullptr) {
    l.push_back({"", vide});
    l.push_back({"Calls the DLL made to the simulated keyboard and tray (not carried out):", detail_journal});
    if (c.journal->empty()) l.push_back({"  none yet", detail_journal});
    const std::size_t debut = c.journal->size() > 5 ? c.journal->size() - 5 : 0;
    for (std::size_t i = debut; i < c.journal->size(); ++i) l.push_back({"  " + (*c.journal)[i], detail_journal});
  }
  return l;
}

std::vector<std::string> ajuster(std::vector<ligne> lignes, std::size_t hauteur) {
  for (importance cede : {vide, detail_journal, annexe, titre_section, aide}) {
    for (auto i = lignes.begin(); lignes.size() > hauteur && i != lignes.end();) {
      i = i->poids == cede ? lignes.erase(i) : i + 1;
    }
  }
  std::vector<std::string> r;
  for (std::size_t i = 0; i < lignes.size() && i + 1 < hauteur; ++i) r.push_back(lignes[i].texte);
  if (hauteur > 0 && !lignes.empty()) r.push_back(lignes.back().texte);
  return r;
}

}  // namespace moniteur
