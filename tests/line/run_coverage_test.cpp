#include "line/run_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace miralt::detail {
namespace {

constexpr Box kWindow{100.f, 50.f, 2100.f, 1550.f};

struct Segment {
  float ax, ay, bx, by;
};

float distanceToSegment(const Segment& s, float x, float y) {
  const float dx = s.bx - s.ax, dy = s.by - s.ay, squared = dx * dx + dy * dy;
  float t = squared > 0.f ? ((x - s.ax) * dx + (y - s.ay) * dy) / squared : 0.f;
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  return std::hypot(x - s.ax - t * dx, y - s.ay - t * dy);
}

// The coverage may only claim what was painted: a point it holds lies within a marked
// band (or disc), whatever the bands' directions.
TEST(RunCoverage, HoldsOnlyWhatWasPainted) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> x(0.f, 2200.f), y(0.f, 1600.f);
  constexpr float d = 40.f;
  RunCoverage coverage(kWindow, d);
  std::vector<Segment> bands;
  for (int i = 0; i < 60; ++i) {
    bands.push_back({x(random), y(random), x(random), y(random)});
    coverage.markBand(bands.back().ax, bands.back().ay, bands.back().bx, bands.back().by, d);
  }
  const float cx = 1500.f, cy = 300.f;
  coverage.markDisc(cx, cy, 3.f * d);
  int held = 0;
  for (int i = 0; i < 20000; ++i) {
    const float px = x(random), py = y(random);
    if (!kWindow.contains(px, py) || !coverage.holds(px, py, px, py, 0.01f)) continue;
    ++held;
    float nearest = std::hypot(px - cx, py - cy) - 2.f * d;
    for (const Segment& s : bands) nearest = std::fmin(nearest, distanceToSegment(s, px, py));
    EXPECT_LE(nearest, d) << px << ", " << py;
  }
  EXPECT_GT(held, 1000);  // and it claims a fair part of it
}

TEST(RunCoverage, AStrokeOverItsOwnBandIsHeldAndOneBesideItIsNot) {
  RunCoverage coverage(kWindow, 30.f);
  coverage.markBand(300.f, 400.f, 1800.f, 900.f, 30.f);
  EXPECT_TRUE(coverage.holds(500.f, 466.67f, 1500.f, 800.f, 10.f));
  EXPECT_FALSE(coverage.holds(500.f, 466.67f, 1500.f, 800.f, 40.f));  // wider than the band
  EXPECT_FALSE(coverage.holds(500.f, 566.67f, 1500.f, 900.f, 10.f));  // beside it
  EXPECT_FALSE(coverage.holds(200.f, 366.67f, 1500.f, 800.f, 10.f));  // beyond its end
  EXPECT_TRUE(coverage.holds(5000.f, 5000.f, 6000.f, 5000.f, 10.f));  // off the window
  EXPECT_FALSE(coverage.full());
}

TEST(RunCoverage, ACircularWindowIsFullOnceItsInsideIsPainted) {
  RunCoverage coverage(kWindow, 200.f);
  coverage.markOutside(Disc{1100.f, 800.f, 700.f});
  EXPECT_TRUE(coverage.holds(150.f, 100.f, 150.f, 100.f, 20.f));  // a corner outside it
  EXPECT_FALSE(coverage.holds(1100.f, 800.f, 1100.f, 800.f, 20.f));
  EXPECT_FALSE(coverage.full());
  coverage.markDisc(1100.f, 800.f, 760.f);
  EXPECT_TRUE(coverage.full());
}

// A grid of 104 rows, 13 whole blocks of 8, whose top computed as a float lay just above
// the last block: a segment along the painted top row read the row of blocks beyond it.
TEST(RunCoverage, SegmentsAlongTheWindowsEdgesStayWithinTheGrid) {
  RunCoverage coverage(Box{0.f, 0.f, 1000.f, 514.f}, 9.9f);
  coverage.markBand(0.f, 480.f, 1000.f, 480.f, 60.f);
  EXPECT_FALSE(coverage.full());
  EXPECT_TRUE(coverage.holds(-5.f, 500.f, 1005.f, 505.f, 2.f));
  EXPECT_TRUE(coverage.holds(500.f, 500.f, 500.f, 1e30f, 2.f));
  EXPECT_FALSE(coverage.holds(-5.f, 400.f, 1005.f, 505.f, 2.f));
  EXPECT_FALSE(coverage.holds(1e30f, 1e30f, -1e30f, -1e30f, 2.f));
}

}  // namespace
}  // namespace miralt::detail
