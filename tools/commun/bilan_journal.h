#pragma once
// What a front end says of a run once it ended, in the same words for the
// console and the window: the rows and the rate kept, how the run started and
// why it ended, and the write that stopped it. Only how a user stops a run
// differs between the front ends (a key, a button): each gives its words.
#include <string>

#include "codes.h"
#include "moteur.h"

namespace commun {

// "9.9 samples per second of 10 asked, 0 sample times missed".
std::string resume_cadence(const etat_run& r);
// "wrote 12 samples to FILE in 1.2 s: " and the summary, and for a file
// appended to, what it holds now.
std::string bilan_rangs(const etat_run& r);
// bilan_rangs, then on a line of its own how the run started and ended, where
// arret_par says how the user stops it ("q or Esc", "Stop log").
std::string bilan_run(const etat_run& r, const std::string& arret_par);
// "started at launch", "started when bouton 3 = 1 held, with 20 samples (1.00 s) from before it".
std::string debut_run(const etat_run& r);
// "ended when its duration of 10 s ran out", "ended by q or Esc".
std::string fin_du_run(const etat_run& r, const std::string& arret_par);
// "cannot write FILE: REASON; 12 whole rows are in the file, the last taken was left out".
std::string echec_ecriture(const etat_run& r);
// What a front end says once a run ended, and the program's exit for that
// end: for a write error, echec_ecriture and 5; otherwise bilan_run, and 130
// after Ctrl+C, 0 for every other end.
struct issue_run {
  std::string texte;
  code_sortie code = succes;
};
issue_run issue_de_run(const etat_run& r, const std::string& arret_par);
// "waiting for bouton 3 = 1 (now 0)", "waiting for joystick X > 200 (now no reading)".
std::string attente_run(const etat_run& r);

}  // namespace commun
