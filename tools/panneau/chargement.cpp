#include "chargement.h"

#include <windows.h>

#include "codes.h"
#include "machine.h"
#include "texte.h"

namespace panneau {

using namespace commun;

std::string chemin_dll() { return dossier_programme() + "gameport.dll"; }

refus expliquer(const echec_session& e, const std::string& chemin) {
  const std::string titre = "gameport panel: cannot use gameport.dll";
  switch (e.genre) {
    case echec_session::chargement: {
      const DWORD attributs = GetFileAttributesW(en_utf16(chemin).c_str());
      if (attributs == INVALID_FILE_ATTRIBUTES)
        return {titre,
                "The panel needs gameport.dll in its own folder, and there is none:\n\n" + chemin + "\n\n" + e.message +
                    ".\n\nPut the " + bits(architecture) + " gameport.dll (the kit's " + architecture +
                    " folder) beside gameport-panel.exe.",
                dll_absente, e.message};
      if (auto autre = autre_machine(chemin, "gameport-panel"))
        return {titre, *autre + ".\n\n" + e.message + ".", dll_absente, e.message + "; " + *autre};
      return {titre, e.message + ".\n\nThe file is there but Windows cannot load it: it may be damaged or not a DLL.",
              dll_absente, e.message};
    }
    case echec_session::export_absent:
      return {titre, e.message + "\n\nThe file is a DLL, but not gameport.dll, or one too old for this panel.",
              export_absent, e.message};
    case echec_session::interception:
      return {"gameport panel: cannot simulate",
              e.message + ".\n\nStart the panel without --simulate to use the real devices.", interception, e.message};
  }
  return {titre, e.message, dll_absente, e.message};
}

refus expliquer(const echec_run& e) {
  const std::string titre = "gameport panel: cannot start the log";
  if (!e.condition.empty()) {
    const std::string t = std::string("bad value for ") + (e.debut ? "--start-when" : "--stop-when") + ": " + e.condition;
    return {titre, t + ".", mauvaise_option, t};
  }
  const std::string t = texte_echec(*e.j);
  if (e.j->genre == echec_journal::existe)
    return {titre, t + ".\n\nGive --append to add rows to it, or --force to replace it.", journal_existant,
            t + ": give --append to add rows to it, or --force to replace it"};
  const bool fichier = e.j->genre == echec_journal::systeme || e.j->genre == echec_journal::dossier;
  return {titre, t + ".", fichier ? fichier_journal : journal_existant, t};
}

}  // namespace panneau
