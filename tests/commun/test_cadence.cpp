// Sample times on absolute deadlines, and the ones a late sample leaves missed.
#include <gtest/gtest.h>

#include "cadence.h"

namespace {

using namespace commun;

TEST(Cadence, LateSamplesLeaveTheSampleTimesTheyPassedMissed) {
  cadence c;
  c.periode = 0.1;
  for (double t : {0.0, 0.1003, 0.2001}) EXPECT_EQ(noter_prise(c, t), 0);
  EXPECT_EQ(c.manques, 0);
  EXPECT_DOUBLE_EQ(echeance(c), 0.30000000000000004);
  noter_prise(c, 0.35);  // late, but within its own period
  EXPECT_EQ(c.manques, 0);
  EXPECT_EQ(noter_prise(c, 0.62), 2);  // due at 0.4: the times 0.5 and 0.6 went by
  EXPECT_EQ(c.manques, 2);
  EXPECT_NEAR(echeance(c), 0.7, 1e-12);
  EXPECT_EQ(c.pris, 5);
}

}  // namespace
