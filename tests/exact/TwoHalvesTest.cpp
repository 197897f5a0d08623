// Work in two halves: both halves run, on two threads or one, and an
// exception of either half comes back to the caller once both have ended.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "exact/TwoHalves.h"

namespace simplex {
namespace {

TEST(TwoHalves, RunsBothHalvesAndRethrowsEitherOnesFailure) {
  for (const bool parallel : {false, true}) {
    SCOPED_TRACE(parallel ? "two threads" : "one thread");
    std::atomic<int> ran[2] = {0, 0};
    RunTwoHalves(parallel, [&](int half) { ++ran[half]; });
    EXPECT_EQ(ran[0], 1);
    EXPECT_EQ(ran[1], 1);
    for (const int failing : {0, 1}) {
      std::atomic<int> ended{0};
      try {
        RunTwoHalves(parallel, [&](int half) {
          if (half == failing) throw std::runtime_error("half " + std::to_string(half));
          ++ended;
        });
        ADD_FAILURE() << "no exception";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "half " + std::to_string(failing));
      }
      // On one thread the second half does not run after the first fails;
      // on two, the other half has ended before the exception comes back.
      EXPECT_EQ(ended, parallel || failing == 1 ? 1 : 0) << "failing " << failing;
    }
  }
}

TEST(TwoHalves, SplitsACountIntoTwoRangesWithoutGapOrOverlap) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{7}, size_t{241}}) {
    EXPECT_EQ(HalfBegin(count, 0), 0u);
    EXPECT_EQ(HalfEnd(count, 0), HalfBegin(count, 1)) << count;
    EXPECT_EQ(HalfEnd(count, 1), count);
  }
}

}  // namespace
}  // namespace simplex
