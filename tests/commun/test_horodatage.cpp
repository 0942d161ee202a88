// Timestamps: ISO 8601 with milliseconds and the moment's offset, and read back.
#include <windows.h>

#include <gtest/gtest.h>

#include "horodatage.h"

namespace {

using namespace commun;

TEST(Iso8601, MillisecondsAndTheOffsetOfTheMoment) {
  // 2024-02-29T23:59:59.999Z as a file time.
  SYSTEMTIME s{2024, 2, 4, 29, 23, 59, 59, 999};
  FILETIME f;
  ASSERT_TRUE(SystemTimeToFileTime(&s, &f));
  const std::int64_t utc =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
  EXPECT_EQ(iso8601({utc, 0}), "2024-02-29T23:59:59.999+00:00");
  EXPECT_EQ(iso8601({utc, 120}), "2024-03-01T01:59:59.999+02:00");
  EXPECT_EQ(iso8601({utc, -330}), "2024-02-29T18:29:59.999-05:30");
  EXPECT_EQ(iso8601({utc, 0}, 0.0015), "2024-03-01T00:00:00.000+00:00");
  // Read back, the offset taken out.
  double a = 0, b = 0;
  ASSERT_TRUE(lire_iso8601("2024-02-29T23:59:59.999+00:00", a));
  ASSERT_TRUE(lire_iso8601("2024-02-29T18:29:59.999-05:30", b));
  EXPECT_EQ(a, b);
  EXPECT_NEAR(a, static_cast<double>(utc) / 1e7, 1e-6);
  EXPECT_FALSE(lire_iso8601("2024-02-29T23:59:59.999+00:00x", a));
  EXPECT_FALSE(lire_iso8601("2024-02-29 23:59:59", a));
}

}  // namespace
