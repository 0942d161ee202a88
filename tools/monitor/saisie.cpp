#include "saisie.h"

#include <windows.h>

#include <algorithm>

#include "texte.h"

namespace moniteur {
namespace {

// The characters a number text is made of, in the library's syntax.
bool du_nombre(wchar_t c) {
  return (c >= L'0' && c <= L'9') || c == L'.' || c == L'e' || c == L'E' || c == L'+' || c == L'-' || c == L' ';
}

std::string refus_de(wchar_t c) {
  const std::string vu = "'" + commun::en_utf8(std::wstring(1, c)) + "' refused: ";
  return vu + (c == L',' ? "the decimal separator is '.'" : "only 0-9 . e E + - and blanks");
}

}  // namespace

issue_saisie taper(saisie& s, wchar_t caractere, unsigned code) {
  std::string& t = s.texte;
  // Ctrl+A and Ctrl+E, as line editors have them, for terminals whose Home and
  // End keys do not reach the program (Wine's console knows only xterm's).
  if (caractere == 0x01) code = VK_HOME;
  if (caractere == 0x05) code = VK_END;
  switch (code) {
    case VK_ESCAPE: return issue_saisie::annulee;
    case VK_RETURN: return issue_saisie::envoyee;
    case VK_LEFT: s.curseur -= s.curseur > 0; break;
    case VK_RIGHT: s.curseur += s.curseur < t.size(); break;
    case VK_HOME: s.curseur = 0; break;
    case VK_END: s.curseur = t.size(); break;
    case VK_BACK:
      if (s.curseur > 0) t.erase(--s.curseur, 1);
      break;
    case VK_DELETE:
      if (s.curseur < t.size()) t.erase(s.curseur, 1);
      break;
    default:
      // Shift, function keys and control characters type nothing, and leave a refusal shown.
      if (caractere < 0x20 || caractere == 0x7F) return issue_saisie::suite;
      if (!du_nombre(caractere)) {
        s.refus = refus_de(caractere);
        return issue_saisie::suite;
      }
      t.insert(s.curseur++, 1, static_cast<char>(caractere));
  }
  s.refus.clear();
  return issue_saisie::suite;
}

vue_saisie montrer(saisie& s, std::size_t largeur, bool ascii) {
  const long total = static_cast<long>(s.texte.size()) + 1;  // a cell for the cursor after the end
  const std::string note = s.refus.empty() ? "Enter sets it, Esc cancels" : s.refus;
  // The field gives way to the note down to a few columns; to a refusal
  // further, so that its reason shows. The label shortens first.
  const long plancher = std::min(total, s.refus.empty() ? 24L : 8L);
  const long blanc = 2, n = static_cast<long>(commun::largeur(note));
  const std::string longue = "analog output value: ";
  const bool place_longue = static_cast<long>(largeur) - static_cast<long>(longue.size()) - blanc - n >= plancher;
  const std::string etiquette = place_longue ? longue : "value: ";
  const long place = static_cast<long>(largeur) - static_cast<long>(etiquette.size());  // the text's and the note's
  long w = std::min(total, std::max(place - blanc - n, std::min(place, plancher)));
  // A note cut short still needs a few columns to say anything; with fewer, the text takes the line.
  const bool avec_note = w + blanc + n <= place || place - w - blanc >= 12;
  if (!avec_note) w = std::min(total, place);
  w = std::max(w, std::min(total, 3L));

  const long curseur = static_cast<long>(s.curseur);
  long premier = static_cast<long>(s.premier);
  if (total <= w) {
    premier = 0;
  } else {
    // The cursor stays off the marks of the cut ends.
    premier = std::min(premier, total - w);
    if (premier > 0 && curseur < premier + 1) premier = std::max(0L, curseur - 1);
    if (premier + w < total && curseur + 2 > premier + w) premier = curseur + 2 - w;
    premier = std::min(premier, total - w);
  }
  s.premier = static_cast<std::size_t>(premier);

  std::string champ;
  for (long k = 0; k < w; ++k) {
    const long i = premier + k;
    if (k == 0 && premier > 0)
      champ += ascii ? "<" : "…";
    else if (k == w - 1 && premier + w < total)
      champ += ascii ? ">" : "…";
    else
      champ += i < total - 1 ? s.texte[static_cast<std::size_t>(i)] : ' ';
  }
  ligne l(etiquette + champ);
  if (avec_note) {
    l += std::string(static_cast<std::size_t>(blanc), ' ');
    l += morceau{note, s.refus.empty() ? style::attenue : style::alerte};
  }
  return {l, etiquette.size() + static_cast<std::size_t>(curseur - premier)};
}

}  // namespace moniteur
