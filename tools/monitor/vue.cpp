#include "vue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "console.h"
#include "horloge.h"
#include "texte.h"

namespace moniteur {
namespace {

constexpr double periode = 0.1;  // ten frames a second
constexpr const char* aide_touches =
    "Keys: 0-3 toggle binary output  + - analog output by 1  a type a value  q quit";

struct saisie_t {
  std::optional<std::string> texte;  // a value being typed for the analog output
  std::string message;               // what the last key did
  bool fin = false;
};

// Writes both forms of the analog output, so that their readbacks agree.
void ecrire_analogique(const dll& d, double v, saisie_t& s) {
  d.stdsad(0, v);
  const double entier = std::clamp(std::nearbyint(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  d.stdsa(0, static_cast<std::int32_t>(entier));
  s.message = "analog output 0 set to " + court(v);
}

void basculer(const dll& d, const noms& n, int canal, saisie_t& s) {
  const std::int32_t voulu = d.stdrsb(canal) == 1 ? 0 : 1;
  d.stdsb(canal, voulu);
  s.message = format("binary output %d (", canal) + n.sb[canal] + format(") set to %d", voulu);
}

void taper(const dll& d, const console::touche& t, saisie_t& s) {
  std::string& texte = *s.texte;
  if (t.code == VK_ESCAPE) {
    s.texte.reset();
    s.message = "cancelled";
  } else if (t.code == VK_RETURN) {
    double v = 0;
    if (lire_nombre(texte, v))
      ecrire_analogique(d, v, s);
    else
      s.message = "not a number: '" + texte + "'";
    s.texte.reset();
  } else if (t.code == VK_BACK) {
    if (!texte.empty()) texte.pop_back();
  } else if (t.caractere >= 0x20 && t.caractere < 0x7F && texte.size() < 32) {
    texte += static_cast<char>(t.caractere);
  }
}

void agir(const dll& d, const noms& n, const console::touche& t, saisie_t& s) {
  if (s.texte) return taper(d, t, s);
  const wchar_t c = t.caractere;
  if (t.code == VK_ESCAPE || c == L'q' || c == L'Q' || (t.ctrl && t.code == 'C')) {
    s.fin = true;
  } else if (c >= L'0' && c <= L'3') {
    basculer(d, n, c - L'0', s);
  } else if (c == L'+' || c == L'-') {
    ecrire_analogique(d, d.stdrsad(0) + (c == L'+' ? 1 : -1), s);
  } else if (c == L'a' || c == L'A') {
    s.texte = std::string();
  }
}

std::string ligne_etat(const saisie_t& s) {
  if (s.texte) return "analog output value: " + *s.texte + "_   (Enter sets it, Esc cancels)";
  return s.message.empty() ? std::string() : "> " + s.message;
}

}  // namespace

code_sortie vue_directe(const dll& d, const noms& n, const contexte& c, const std::function<void(double)>& avant) {
  console::cadre cadre;
  if (!console::ouvrir(cadre)) return echec;
  console::clavier_brut();
  saisie_t s;
  while (!s.fin && !console::interrompu()) {
    const double debut = secondes();
    avant(debut);
    std::vector<ligne> lignes = tableau(n, lire(d), c);
    lignes.push_back({"", vide});
    lignes.push_back({aide_touches, aide});
    lignes.push_back({ligne_etat(s)});
    console::dessiner(cadre, ajuster(std::move(lignes), console::hauteur(cadre)));
    // Wait out the frame; a key redraws at once.
    const double reste = debut + periode - secondes();
    for (const console::touche& t : console::touches(reste > 0 ? static_cast<DWORD>(reste * 1000) : 0)) {
      agir(d, n, t, s);
      if (s.fin) break;
    }
  }
  console::clavier_rendu();
  console::fermer(cadre);
  return succes;
}

}  // namespace moniteur
