/*
 * Converts between Windows file time, counted in units of 100 ns, and ISO 8601 text. The offset is
 * captured once in maintenant and reused by iso8601 for later instants, so a log keeps one offset
 * throughout.
 */
#include "horodatage.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "texte.h"

namespace commun {

moment maintenant() {
  FILETIME f;
  GetSystemTimeAsFileTime(&f);
  moment m;
  m.utc_100ns = static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
  TIME_ZONE_INFORMATION z;
  const DWORD genre = GetTimeZoneInformation(&z);
  LONG biais = z.Bias;
  // Windows defines the bias as UTC minus local time, so the sum is negated below: -60 with a
  // daylight bias of -60 gives +120 minutes.
  if (genre == TIME_ZONE_ID_DAYLIGHT)
    biais += z.DaylightBias;
  else if (genre == TIME_ZONE_ID_STANDARD)
    biais += z.StandardBias;
  m.decalage_minutes = genre == TIME_ZONE_ID_INVALID ? 0 : -static_cast<int>(biais);
  return m;
}

std::string iso8601(const moment& m, double secondes_apres) {
  const std::int64_t local = m.utc_100ns + static_cast<std::int64_t>(std::llround(secondes_apres * 1e7)) +
                             static_cast<std::int64_t>(m.decalage_minutes) * 60 * 10000000;
  const std::int64_t ms = local / 10000;  // rounded down, as clocks show time
  // Only whole seconds go through the calendar conversion; the milliseconds are printed from ms %
  // 1000.
  const std::uint64_t en_secondes = static_cast<std::uint64_t>(ms / 1000) * 10000000;
  FILETIME f{static_cast<DWORD>(en_secondes & 0xFFFFFFFFu), static_cast<DWORD>(en_secondes >> 32)};
  SYSTEMTIME s{};
  FileTimeToSystemTime(&f, &s);
  // The sign is printed apart, so the hours and minutes need the absolute value: -210 gives
  // -03:30.
  const int d = std::abs(m.decalage_minutes);
  return format("%04u-%02u-%02uT%02u:%02u:%02u.%03u%c%02d:%02d", s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute,
                s.wSecond, static_cast<unsigned>(ms % 1000), m.decalage_minutes < 0 ? '-' : '+', d / 60, d % 60);
}

bool lire_iso8601(const std::string& t, double& secondes) {
  unsigned an, mois, jour, h, mn, s, ms, dh, dm;
  char signe, fin;
  // Exactly ten conversions are required: an eleventh would mean a character left after the
  // offset.
  if (t.size() != 29 ||
      std::sscanf(t.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u%c%2u:%2u%c", &an, &mois, &jour, &h, &mn, &s, &ms, &signe, &dh,
                  &dm, &fin) != 10 ||
      (signe != '+' && signe != '-'))
    return false;
  SYSTEMTIME st{static_cast<WORD>(an),   static_cast<WORD>(mois), 0,
                static_cast<WORD>(jour), static_cast<WORD>(h),    static_cast<WORD>(mn),
                static_cast<WORD>(s),    static_cast<WORD>(ms)};
  FILETIME f;
  // The system refuses impossible dates, such as month 13, that the pattern alone lets through.
  if (!SystemTimeToFileTime(&st, &f)) return false;
  const auto local = static_cast<double>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e7;
  // The offset is removed to return to UTC: +02:00 takes off 7200 s.
  secondes = local - (signe == '-' ? -1.0 : 1.0) * (dh * 3600.0 + dm * 60.0);
  return true;
}

}  // namespace commun
