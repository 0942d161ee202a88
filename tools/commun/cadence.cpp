#include "cadence.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "horloge.h"

namespace commun {

double echeance(const cadence& c) { return static_cast<double>(c.prochain) * c.periode; }

long long noter_prise(cadence& c, double t) {
  ++c.pris;
  const auto passe = static_cast<long long>(std::floor(t / c.periode));  // the last sample time already reached
  const long long manques = passe > c.prochain ? passe - c.prochain : 0;
  c.manques += manques;
  c.prochain = (passe > c.prochain ? passe : c.prochain) + 1;
  return manques;
}

bool attendre(double quand, const std::atomic<bool>& arret) {
  for (double reste; (reste = quand - secondes()) > 0;) {
    if (arret) return false;
    if (reste > 0.002)  // a sleep of n ms may last n + 1 ms; never more than 50 ms without a look at arret
      Sleep(static_cast<DWORD>(std::min(reste - 0.0015, 0.05) * 1000));
    else
      Sleep(0);
  }
  return !arret;
}

}  // namespace commun
