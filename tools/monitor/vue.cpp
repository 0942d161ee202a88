/*
 * Runs the live view as a loop of frames: take a sample, add it to the history, draw, then wait
 * for keys until the frame's time is up. What must last from one frame to the next sits in one
 * etat_vue, which the key handlers change and the drawing only reads. A key therefore shows its
 * effect when the loop comes round and builds the next image.
 */
#include "vue.h"

#include <cstdlib>

#include "commandes.h"
#include "console.h"
#include "graphiques.h"
#include "historique.h"
#include "horloge.h"
#include "tableau.h"
#include "texte.h"
#include "touches.h"

namespace moniteur {
namespace {

using namespace commun;

constexpr double periode = 0.1;  // ten frames a second

struct etat_vue {
  // Having a value is what marks typing mode; an empty string means typing has begun with nothing
  // entered yet.
  std::optional<std::string> saisie;  // a value being typed for the analog output
  std::string message;                // what the last key did
  bool fin = false;
  code_sortie code = succes;
  bool graphes = false;
  int axe = -1;             // the charted axis; -1: all
  bool redessiner = false;  // Ctrl+L
  historique h;
};

// Must only be called while e.saisie holds a value. The local reference points into it, so the
// text has to be used before the reset.
void taper(const session& s, const console::touche& t, etat_vue& e) {
  std::string& texte = *e.saisie;
  if (t.code == VK_ESCAPE) {
    e.saisie.reset();
    e.message = "cancelled";
  } else if (t.code == VK_RETURN) {
    e.message = saisir_analogique(s, texte);
    e.saisie.reset();
  } else if (t.code == VK_BACK) {
    if (!texte.empty()) texte.pop_back();
  } else if (t.caractere >= 0x20 && t.caractere < 0x7F && texte.size() < 40) {
    // Only printable ASCII gets in, up to 40 characters, so removing one byte on backspace removes
    // one whole character.
    texte += static_cast<char>(t.caractere);
  }
}

// The order of the tests matters. Ctrl+C comes before typing mode so that it still quits there,
// and typing mode comes before the commands so that digits, signs and letters go into the value
// instead of driving outputs.
void agir(session& s, const console::touche& t, etat_vue& e) {
  if (t.redimension) return;
  if (console::ctrl_c(t)) {
    e.fin = true;
    e.code = interrompu;
    return;
  }
  if (e.saisie) return taper(s, t, e);
  const wchar_t c = t.caractere;
  if (console::arret(t)) {
    e.fin = true;
  } else if (t.ctrl && t.code == 'L') {
    e.redessiner = true;
    e.message = "screen redrawn";
  } else if (c >= L'0' && c <= L'3') {
    e.message = basculer_binaire(s, c - L'0');
  } else if (c == L'+' || c == L'-') {
    e.message = pas_analogique(s, c == L'+' ? 1 : -1);
  } else if (c == L'a' || c == L'A') {
    e.saisie = std::string();
  } else if (c == L'v' || c == L'V') {
    e.graphes = !e.graphes;
    e.message = e.graphes ? "graphs: c picks the axis charted" : "table";
  } else if ((c == L'c' || c == L'C') && e.graphes) {
    // Cycles through -1 (all), 0, 1 and so on up to nombre_ea - 1, then back to -1.
    e.axe = e.axe >= nombre_ea - 1 ? -1 : e.axe + 1;
    e.message = "charting " + (e.axe < 0 ? std::string("every analog input") : s.n.ea[e.axe]);
  } else if (c == L'r' || c == L'R') {
    remettre_extremes(e.h);
    e.message = "minimum and maximum markers reset";
  } else if ((c == L'j' || c == L'J') && s.simulee) {
    e.message = basculer_simulee(s);
  }
}

std::string ligne_etat(const etat_vue& e) {
  if (e.saisie) return "analog output value: " + *e.saisie + "_   (Enter sets it, Esc cancels)";
  return e.message.empty() ? std::string() : "> " + e.message;
}

std::vector<ligne> image(const session& s, const echantillon& ech, const etat_vue& e, const reglages& r, taille t) {
  const contexte_vue c{s, ech, &e.h, s.simulee ? &simulation::journal() : nullptr, r.ascii};
  std::vector<bloc> b = blocs_entete(c);
  for (bloc& x : e.graphes ? blocs_graphiques(c, e.axe, t.colonnes) : blocs_tableau(c, t.colonnes))
    b.push_back(std::move(x));
  // The last number of each entry is its garde: on a narrow window Ctrl+L (1) goes first and q (9)
  // stays to the end.
  std::vector<aide_touche> aides{{"0-3", "toggle a binary output", "outputs", 8},
                                 {"+ -", "analog output by 1", "analog", 7},
                                 {"a", "type a value", "value", 6},
                                 {"v", e.graphes ? "table" : "graphs", e.graphes ? "table" : "graphs", 5}};
  if (e.graphes) aides.push_back({"c", "pick the axis", "axis", 3});
  aides.push_back({"r", "reset min/max", "reset", 2});
  if (s.simulee)
    aides.push_back({"j", simulation::branchee() ? "unplug the joystick" : "plug in the joystick", "plug", 4});
  aides.push_back({"Ctrl+L", "redraw", "redraw", 1});
  aides.push_back({"q", "quit", "quit", 9});
  const ligne touches(ligne_touches(aides, t.colonnes));
  b.push_back({{{rang::touches, {touches}}, {rang::touches_espace, {ligne(), touches}}}});
  b.push_back({{{rang::etat, {ligne(ligne_etat(e))}}}});
  return disposer(b, t.lignes);
}

}  // namespace

code_sortie vue_directe(session& s, const reglages& r) {
  console::cadre cadre;
  const bool couleurs = std::getenv("NO_COLOR") == nullptr || *std::getenv("NO_COLOR") == '\0';
  if (!console::ouvrir(cadre, GetStdHandle(STD_OUTPUT_HANDLE), r.dimensions, couleurs)) return echec;
  console::clavier_brut();
  etat_vue e;
  while (!e.fin && !console::interrompu()) {
    const double debut = secondes();
    const echantillon ech = prendre(s, debut);
    ajouter(e.h, ech);
    // A change found in the sample replaces the message left by the last key.
    if (ech.c != changement::aucun) e.message = annonce(s, ech.c);
    // Measured anew for each frame, so a resized window gets an image of its new size.
    const taille t = console::mesurer(cadre);
    if (e.redessiner) console::effacer(cadre);
    console::dessiner(cadre, image(s, ech, e, r, t), e.redessiner);
    e.redessiner = false;
    // Wait out the frame; a key redraws at once.
    const double reste = debut + periode - secondes();
    // If sampling and drawing took 30 ms, about 70 ms remain to wait. A frame that overran passes
    // 0, so late frames don't add further delay.
    for (const console::touche& k : console::touches(reste > 0 ? static_cast<DWORD>(reste * 1000) : 0)) {
      agir(s, k, e);
      // Keys that arrived after the one that quits are dropped, so they cannot change an output.
      if (e.fin) break;
    }
  }
  console::clavier_rendu();
  console::fermer(cadre);
  // An interruption seen by the console ends the loop without passing through agir, so it is asked
  // again here and takes precedence over e.code.
  return console::interrompu() ? interrompu : e.code;
}

}  // namespace moniteur
