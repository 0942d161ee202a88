#pragma once
// Where the panel says what it cannot show in its window: on the console or
// the stream it was started from (its standard error, or the console of the
// program that started it), and in a box only where there is none.
#include <string>

#include "chargement.h"

namespace panneau {

// Writes to the console the panel was started from, or to its standard
// error (output: its standard output); false if there is none.
bool dire_console(const std::string& utf8, bool sortie_standard = false);

// A refusal: one line on the console, "gameport-panel: ...", or its box.
void dire_refus(const refus& r);
// A bad command line: the reason and a hint on the console, or the reason
// and the help in a box laid out for it (boite_texte.h).
void dire_erreur(const std::string& raison, const std::string& indice, const std::string& titre,
                 const std::string& aide);
// The help or the version: on the console, or in a box laid out for it.
void dire_info(const std::string& texte, const std::string& titre, bool sortie_standard);

}  // namespace panneau
