// The window tests' entry: the tests' own desktop first, then every case.
#include <gtest/gtest.h>

#include "fenetres.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  essai::preparer_bureau();
  return RUN_ALL_TESTS();
}
