#pragma once
// What the tests of the shared layers build on: a sample of known readings,
// the library's names, and files of a given content in a folder of their own.
#include <windows.h>

#include <string>

#include "echantillon.h"

namespace essai_commun {

// Every analog input at 128.5, the hat centred, button 3 pressed, the analog
// output at 2.5, binary output 0 at 1; joystick 1 answers with all it has.
commun::echantillon exemple(const commun::capacites& caps = {});
// The library's names, as a DLL gives them (UTF-8).
commun::noms noms_bibliotheque();

// A fresh folder under the temporary one, removed with what it holds.
struct dossier {
  std::string chemin;
  dossier();
  ~dossier();
  std::string fichier(const std::string& nom, const std::string& contenu) const;
  std::string nom(const std::string& nom) const { return chemin + "\\" + nom; }
};
std::string lire(const std::string& chemin);

}  // namespace essai_commun
