#pragma once
// The line where a value for the analog output is typed: the whole text,
// however long, with a cursor that Left, Right, Home and End move, Backspace
// and Delete, and only the characters of the number syntax let in (a refused
// one is said, not inserted). Shown scrolled around the cursor when it is
// longer than the room it has.
#include <cstddef>
#include <string>

#include "lignes.h"

namespace moniteur {

struct saisie {
  std::string texte;        // ASCII: only the number syntax's characters get in
  std::size_t curseur = 0;  // before texte[curseur]; texte.size() at the end
  std::size_t premier = 0;  // the first character shown
  std::string refus;        // why the last character typed was left out; empty after any other key
};

enum class issue_saisie { suite, annulee, envoyee };

// One key: its character (0 for none) and its virtual-key code.
issue_saisie taper(saisie& s, wchar_t caractere, unsigned code);

struct vue_saisie {
  ligne l;
  std::size_t colonne;  // where the cursor stands on the line
};

// The prompt in largeur columns at most: the label, the text around the
// cursor (a cut end shown by "…", in ASCII by "<" or ">", as line editors
// scroll), then the keys that end it or why a character was refused.
vue_saisie montrer(saisie& s, std::size_t largeur, bool ascii);

}  // namespace moniteur
