#pragma once
// A box for a long text of the panel's own, where there is no console to
// print it to: the help, or a bad command line and the help. A message box
// wraps its text in a proportional font and grows past the screen with it;
// this one shows the text as the console does, in a fixed-pitch font so that
// the help's columns hold, as wide as its longest line, scrolled where the
// screen is too small, with OK to close it.
#include <string>

namespace panneau {

// The text's lines, each longer than colonnes wrapped at a blank (going on
// under the start of its text), ended by CR LF as an edit control shows them.
std::string pour_boite(const std::string& texte, std::size_t colonnes = 80);

// Shows the text (UTF-8) under a caption, with the error icon or the
// information one, and returns when the box is closed. The text is the
// box's control of identifier 0xFFFF, as a message box's is.
void boite_texte(const std::string& texte, const std::string& titre, bool erreur);

}  // namespace panneau
