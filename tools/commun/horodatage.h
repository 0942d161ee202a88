#pragma once
// Wall-clock time for logs and events: ISO 8601 with milliseconds and the
// local UTC offset, as 2024-05-01T14:03:22.123+02:00. A moment is taken once
// and later instants are that moment plus seconds of the monotonic clock, so
// that timestamps never step back when the system clock is adjusted.
#include <cstdint>
#include <string>

namespace commun {

struct moment {
  std::int64_t utc_100ns = 0;  // Windows file time, UTC
  int decalage_minutes = 0;    // local time minus UTC
};

moment maintenant();
std::string iso8601(const moment& m, double secondes_apres = 0);
// The instant a timestamp of that form names, in seconds of file time (UTC); false if it is not one.
bool lire_iso8601(const std::string& t, double& secondes);

}  // namespace commun
