// The main of the GoogleTest programs: every file the tests write, and every
// file of the processes they start, is capped before any test runs.
#include <gtest/gtest.h>

#include "FileSizeCap.h"

int main(int argc, char** argv) {
  simplex::testing::CapFileSize(simplex::testing::kTestFileSizeCap);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
