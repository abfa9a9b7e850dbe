#include <gtest/gtest.h>

#include <cmath>

#include "line/line_fixture.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {
namespace {

using testing::Trace;
using PipelineTest = miralt::testing::LineTest;

TEST_F(PipelineTest, DashesRunOnAcrossSegmentsAndLines) {
  LINTYP(2);  // 10, 10
  STRTQQ(0.f, 0.f);
  CONNQQ(35.f, 0.f);
  QQSTRK();
  EXPECT_EQ(trace(), (Trace{"M 0 0", "D 10 0", "M 20 0", "D 30 0", "M 35 0"}));
  EXPECT_EQ(state().line.dashPen, 1);
  EXPECT_FLOAT_EQ(state().line.dashRemainder, 5.f);

  // The next line starts in the 5 units of gap left over; a corner keeps the walk going.
  device.points.clear();
  STRTQQ(0.f, 100.f);
  CONNQQ(12.f, 100.f);
  CONNQQ(12.f, 113.f);
  QQSTRK();
  EXPECT_EQ(trace(), (Trace{"M 0 100", "M 5 100", "D 12 100", "D 12 103", "M 12 113",
                            "D 12 113"}));
}

// A dashed piece that runs far off the window costs what lands in the window: the
// dashes in it are those of the step-by-step walk, and the walk goes on in phase.
TEST_F(PipelineTest, DashesBeyondTheWindowAreSteppedOverInPhase) {
  setWindow(0, 0, 1000, 1000);
  LINTYP(2);  // 10, 10
  STRTQQ(0.f, 500.f);
  CONNQQ(2000.f, 500.f);  // the step-by-step walk, no stretch to skip
  QQSTRK();
  const Trace near = trace();

  device.points.clear();
  restartDash();
  STRTQQ(0.f, 500.f);
  CONNQQ(1.0e9f, 500.f);  // far beyond float steps of 10
  QQSTRK();
  EXPECT_EQ(trace(), near);
  // 1e9 is a whole number of periods of 20: the walk ends where it began.
  EXPECT_EQ(state().line.dashElement, 1);
  EXPECT_EQ(state().line.dashPen, 0);
  EXPECT_FLOAT_EQ(state().line.dashRemainder, 10.f);

  // Coming in from far away, the dashes keep the phase of the pattern from the start.
  device.points.clear();
  restartDash();
  STRTQQ(-100000.f, 500.f);
  CONNQQ(1000.f, 500.f);
  QQSTRK();
  ASSERT_FALSE(device.points.empty());
  for (const testing::DevicePoint& p : device.points) {
    const float phase = std::fmod(p.x + 100000.f, 20.f);
    EXPECT_TRUE(p.x <= 0.f || p.x >= 1000.f || std::fabs(phase) < 1e-3f ||
                std::fabs(phase - 10.f) < 1e-3f)
        << p.x;
  }
  EXPECT_LT(device.points.size(), 200u);
}

TEST_F(PipelineTest, LongPolylineGoesOutInFullBuffersWithoutGap) {
  XMOVE(0.f, 0.f);
  for (int i = 1; i < 250; ++i) XDRAW(static_cast<float>(i), static_cast<float>(i % 2));
  QQSTRK();
  std::vector<int> runs;
  for (std::size_t i = 0; i < device.points.size(); ++i) {
    const testing::DevicePoint& p = device.points[i];
    if (p.pen == 3) {
      if (i > 0) {  // every buffer starts where the previous one ended
        EXPECT_EQ(p.x, device.points[i - 1].x);
        EXPECT_EQ(p.y, device.points[i - 1].y);
      }
      runs.push_back(1);
    } else {
      ++runs.back();
    }
  }
  EXPECT_EQ(runs, (std::vector<int>{100, 100, 52}));
  EXPECT_EQ(state().device.vectorCount, 249);
}

TEST_F(PipelineTest, DuplicatePointsAreDropped) {
  struct Case {
    std::vector<std::pair<float, float>> draws;  // after a move to (0, 0)
    Trace expected;
  } cases[] = {
      {{{0, 0}}, {"M 0 0", "D 0 0"}},                    // a segment of zero length
      {{{0, 0}, {5, 0}}, {"M 0 0", "D 5 0"}},            // the zero length gives way
      {{{5, 0}, {5, 0}, {5, 0}}, {"M 0 0", "D 5 0"}},    // repeated draws: one point
      {{{5, 0}, {5, 5}, {5, 5}, {0, 5}}, {"M 0 0", "D 5 0", "D 5 5", "D 0 5"}},
  };
  for (const Case& c : cases) {
    device.points.clear();
    QQMOVE(0.f, 0.f);
    for (auto [x, y] : c.draws) QQDRAW(x, y);
    QQSTRK();
    EXPECT_EQ(trace(), c.expected) << c.draws.size() << " draws";
  }
}

TEST_F(PipelineTest, OriginShiftOnConnectedLinesOnlyAndAffineOnBufferedPoints) {
  state().page.originShiftX = 100.f;
  state().page.originShiftY = -50.f;
  LINE(10, 60, 20, 60);
  XMOVE(1.f, 2.f);  // finishes the line; the public moves and draws take no shift
  XDRAW(3.f, 4.f);
  LineState& l = state().line;
  l.affineOn = 1;
  l.affine = {2.f, 0.f, 1.f, 0.f, -1.f, 1000.f};  // x' = 2x + 1, y' = 1000 - y
  QQMOVE(10.f, 20.f);
  QQDRAW(10.f, 30.f);
  QQSTRK();
  EXPECT_EQ(trace(), (Trace{"M 110 10", "D 120 10", "M 1 2", "D 3 4", "M 21 980", "D 21 970"}));
}

TEST_F(PipelineTest, ParallelOffsetMovesSegmentsToTheLeftAndJoinsThem) {
  state().line.parallelOffset = 2.f;
  STRTQQ(0.f, 100.f);
  CONNQQ(10.f, 100.f);  // right: the left side is up the page
  CONNQQ(10.f, 110.f);  // down the page: the left side is to the right
  QQSTRK();
  const Trace t = trace();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], "M 0 98");
  EXPECT_EQ(t[1], "D 10 98");
  // sin and cos of ±π/2 in single precision leave crumbs in the other coordinate
  EXPECT_NEAR(device.points[2].x, 12.f, 1e-5f);
  EXPECT_NEAR(device.points[2].y, 100.f, 1e-5f);
  EXPECT_NEAR(device.points[3].x, 12.f, 1e-5f);
  EXPECT_NEAR(device.points[3].y, 110.f, 1e-5f);
  // The current point stays on the data line.
  EXPECT_EQ(state().line.currentX, 10.f);
  EXPECT_EQ(state().line.currentY, 110.f);
}

TEST_F(PipelineTest, LineNeedsAnInitialisedLibrary) {
  state().core.level = 0;
  ::testing::internal::CaptureStdout();
  LINE(0, 0, 10, 10);
  QQSTRK();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning   3: Incorrect level in LINE!   (   0)\n");
  EXPECT_TRUE(device.points.empty());
}

}  // namespace
}  // namespace miralt::detail
