#pragma once
// Sample times on absolute deadlines: the k-th sample is due k periods after
// the start, so that waiting errors never add up. A sample taken more than a
// period late leaves the sample times it passed missed: they are counted, and
// the log shows them as a gap in its time column.
#include <atomic>

namespace commun {

struct cadence {
  double periode = 0.1;
  long long prochain = 0;  // the sample time due next
  long long pris = 0, manques = 0;
};

// When the next sample is due, in seconds from the start.
double echeance(const cadence& c);
// A sample taken at t for the sample time due; gives the sample times it
// passed without a sample. The sample stands for the last sample time reached.
long long noter_prise(cadence& c, double t);

// Waits until quand (seconds of secondes()): sleeps while the deadline is far,
// then yields for the last millisecond or so, which a sleep would overshoot.
// false: arret was set first.
bool attendre(double quand, const std::atomic<bool>& arret);

}  // namespace commun
