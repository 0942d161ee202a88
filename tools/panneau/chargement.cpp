/*
 * Turns a failed start into a refus: caption and text for a message box, an exit code from code_de
 * and a one-line version for a console. For a DLL that would not load, the file itself is examined
 * after the failure, since what to advise depends on whether it is absent, built for another
 * machine or present but unloadable. Nothing is displayed here.
 */
#include "chargement.h"

#include <windows.h>

#include "codes_echec.h"
#include "machine.h"
#include "texte.h"

namespace panneau {

using namespace commun;

std::string chemin_dll() { return dossier_programme() + "gameport.dll"; }

refus expliquer(const echec_session& e, const std::string& chemin) {
  const std::string titre = "gameport panel: cannot use gameport.dll";
  const code_sortie code = code_de(e);
  switch (e.genre) {
    case echec_session::chargement: {
      // The order matters: autre_machine has a file to look at only once its absence is ruled out,
      // and the last text, which says the file is there, relies on both tests.
      const DWORD attributs = GetFileAttributesW(en_utf16(chemin).c_str());
      if (attributs == INVALID_FILE_ATTRIBUTES)
        return {titre,
                "The panel needs gameport.dll in its own folder, and there is none:\n\n" + chemin + "\n\n" + e.message +
                    ".\n\nPut the " + bits(architecture) + " gameport.dll (the kit's " + architecture +
                    " folder) beside gameport-panel.exe.",
                code, e.message};
      if (auto autre = autre_machine(chemin, "gameport-panel"))
        return {titre, *autre + ".\n\n" + e.message + ".", code, e.message + "; " + *autre};
      return {titre, e.message + ".\n\nThe file is there but Windows cannot load it: it may be damaged or not a DLL.",
              code, e.message};
    }
    case echec_session::export_absent:
      return {titre, e.message + "\n\nThe file is a DLL, but not gameport.dll, or one too old for this panel.", code,
              e.message};
    case echec_session::interception:
      return {"gameport panel: cannot simulate",
              e.message + ".\n\nStart the panel without --simulate to use the real devices.", code, e.message};
  }
  return {titre, e.message, code, e.message};
}

refus expliquer(const echec_run& e) {
  const std::string titre = "gameport panel: cannot start the log";
  const code_sortie code = code_de(e);
  // A refused condition is dealt with first because e.j is dereferenced below without a test: an
  // echec_run whose condition is empty must carry a journal failure.
  if (!e.condition.empty()) {
    const std::string t = condition_refusee(e);
    return {titre, t + ".", code, t};
  }
  const std::string t = texte_echec(*e.j);
  if (e.j->genre == echec_journal::existe)
    return {titre, t + ".\n\nGive --append to add rows to it, or --force to replace it.", code,
            t + ": give --append to add rows to it, or --force to replace it"};
  return {titre, t + ".", code, t};
}

}  // namespace panneau
