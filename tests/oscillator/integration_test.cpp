// The points a run keeps for the plot and the running extremes.
#include <gtest/gtest.h>

#include "oscillator/integration.h"
#include "support/scratch.h"

namespace oscillator {
namespace {

class Integration : public ::testing::Test {
 protected:
  miralt::testing::ScratchDir dir_;
  ResultFile results_;
  Integration() { results_.open("result.txt"); }
};

TEST_F(Integration, PointCountsAndTimes) {
  const struct {
    double duration;
    int points;
  } cases[] = {{-1, 2}, {0, 3}, {5, 52}, {10, 102}, {200, 2002}};
  for (const auto& c : cases) {
    RunInput input{1, 0, 0, 2, 0, 0, 0, c.duration};
    float ymax = 0, ymin = 0;
    RunPoints run = integrateRun(input, results_, ymax, ymin);
    ASSERT_EQ(run.count(), c.points) << c.duration;
    ASSERT_EQ(run.displacement.size(), run.time.size());
    for (int i = 0; i < run.count(); ++i)
      ASSERT_EQ(run.time[i], static_cast<float>(i) * 0.1f) << i;
    // Every point holds t*t at its time, in single precision.
    const double last = (run.count() - 1) * kStep;
    EXPECT_FLOAT_EQ(run.displacement.back(), static_cast<float>(last * last));
    EXPECT_EQ(run.displacement.front(), 0.0f);
  }
}

TEST_F(Integration, ExtremesCoverBothRunsAndStartAtZero) {
  float ymax = 0, ymin = 0;
  RunInput still{1, 0, 0, 0, 0, 0, 0, 3};
  integrateRun(still, results_, ymax, ymin);
  EXPECT_EQ(ymax, 0.0f);
  EXPECT_EQ(ymin, 0.0f);

  // y = 3 - t*t for T = 1: the last step starts at 10 h; the final point is not counted.
  RunInput falling{1, 0, 0, -2, 0, 3, 0, 1};
  integrateRun(falling, results_, ymax, ymin);
  EXPECT_EQ(ymax, 3.0f);
  EXPECT_EQ(ymin, 0.0f);

  // y = -1 + t*t for T = 0.15: starts at -1, never lower; the maximum from run 2 stays.
  RunInput rising{2, 0, 0, 4, 0, -1, 0, 0.15};
  integrateRun(rising, results_, ymax, ymin);
  EXPECT_EQ(ymax, 3.0f);
  EXPECT_EQ(ymin, -1.0f);

  // The damping entered is replaced by damping/mass for the next run.
  RunInput damped{4, 2, 0, 0, 0, 1, 0, 0};
  integrateRun(damped, results_, ymax, ymin);
  EXPECT_EQ(damped.damping, 0.5);
}

}  // namespace
}  // namespace oscillator
