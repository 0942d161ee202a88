#pragma once
// The tools' exit codes, the same for the monitor and the panel: each failure a
// script may want to tell apart has its own.
#include <cstddef>

namespace commun {

enum code_sortie : int {
  succes = 0,
  echec = 1,             // anything else: console or clock trouble
  mauvaise_option = 2,   // unknown option, missing or bad value, a bad condition
  dll_absente = 3,       // the DLL cannot be loaded
  export_absent = 4,     // the DLL lacks an export the tools call
  fichier_journal = 5,   // a file cannot be created or written: the CSV log, the SVG picture
  interception = 6,      // the simulation cannot redirect the DLL's device imports
  journal_existant = 7,  // the log file exists: refused without --append or --force, or unfit to append to
  trace_illisible = 8,   // the log given to --plot cannot be read or holds no rows
  sans_fenetre = 9,      // the panel cannot open its window (no display)
  interrompu = 130,      // stopped by Ctrl+C or Ctrl+Break, as shells report an interrupt
};

// The front end whose --help lists the codes.
enum class outil { moniteur, panneau };

struct sens_code {
  code_sortie code;
  // For each front end's --help, after the number; null where that one never
  // ends with the code.
  const char* moniteur;
  const char* panneau;
};

// What each code means, in the order --help lists them.
inline constexpr sens_code sens_codes[] = {
    {succes, "done", "done"},
    {echec, "console trouble", nullptr},
    {mauvaise_option, "bad option or value", "bad option or value"},
    {dll_absente, "the DLL cannot be loaded", "the DLL cannot be loaded"},
    {export_absent, "the DLL lacks an export", "the DLL lacks an export"},
    {fichier_journal, "a file cannot be created or written (the CSV log, the SVG picture)",
     "the CSV log cannot be created or written"},
    {interception, "the simulation cannot redirect the DLL's device imports",
     "the simulation cannot redirect the DLL's device imports"},
    {journal_existant,
     "the log file exists (give --append or --force), or --append finds other columns or a cut-off last row in it",
     "the log file exists (give --append or --force), or --append finds other columns or a cut-off last row in it"},
    {trace_illisible, "the log given to --plot cannot be read or holds no rows", nullptr},
    {sans_fenetre, nullptr, "no window can be opened (no display)"},
    {interrompu, "stopped by Ctrl+C", nullptr},
};

}  // namespace commun
