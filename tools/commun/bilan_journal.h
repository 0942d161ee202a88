#pragma once
// What a front end says of a log: the rate it kept, how it ended, and the
// write that stopped it, in the same words for the console and the window.
#include <string>

#include "cadence.h"
#include "journal_csv.h"

namespace commun {

// "9.9 samples per second of 10 asked, 0 sample times missed".
std::string resume_cadence(const cadence& c, double frequence);
// "wrote 12 samples to FILE in 1.2 s: " and the summary; appended to, what the file holds now.
std::string bilan_journal(const journal& j, const cadence& c, double frequence, bool ajout);
// "cannot write FILE: REASON; 12 whole rows are in the file, the last taken was left out".
std::string echec_ecriture(const journal& j, const std::string& raison);

}  // namespace commun
