#pragma once
// The monitor's exit codes: each failure a script may want to tell apart has its own.

namespace moniteur {

enum code_sortie : int {
  succes = 0,
  echec = 1,             // anything else: console or clock trouble
  mauvaise_option = 2,   // unknown option, missing or bad value
  dll_absente = 3,       // the DLL cannot be loaded
  export_absent = 4,     // the DLL lacks an export the monitor calls
  fichier_journal = 5,   // a file cannot be created or written: the CSV log, the SVG picture
  interception = 6,      // --simulate cannot redirect the DLL's device imports
  journal_existant = 7,  // the log file exists: refused without --append or --force, or unfit to append to
  trace_illisible = 8,   // the log given to --plot cannot be read or holds no rows
  interrompu = 130,      // stopped by Ctrl+C or Ctrl+Break, as shells report an interrupt
};

}  // namespace moniteur
