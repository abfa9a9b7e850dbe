// Pattern decoding and scan-line hatching, without any device.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/level.h"
#include "core/state.h"
#include "line/area_fill.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using HatchGeometryTest = miralt::testing::LibraryTest;

struct Piece {
  float x1, x2, y;
};

std::vector<Piece> hatch(const std::vector<float>& x, const std::vector<float>& y, float dist,
                         int groupSize = 0, int gapCount = 0) {
  std::vector<Piece> pieces;
  GKWFA(static_cast<int>(x.size()), x.data(), y.data(), dist,
        [&](const float* x2, const float* y2) {
          EXPECT_EQ(y2[0], y2[1]);
          EXPECT_LE(x2[0], x2[1]);
          pieces.push_back({x2[0], x2[1], y2[0]});
        },
        groupSize, gapCount);
  return pieces;
}

TEST(HatchPattern, DecodesBuiltInPatternsAndCodes) {
  struct Case {
    int pattern;
    bool wmf;
    float r;
    int angle, type, cross;
    float spacing;
    int groupSize, gapCount, lineType;
  } cases[] = {
      {5, false, 1.f, 45, 1, 1, 27.f, 0, 0, 0},
      {45151, false, 1.f, 45, 1, 1, 27.f, 0, 0, 0},
      {0, false, 1.f, 0, 0, 0, 2.f, 0, 0, 0},
      {16, false, 1.f, 0, 1, 0, 2.f, 0, 0, 0},
      {16, true, 1.f, 0, 1, 0, 0.4f, 0, 0, 0},
      {16, false, 2.f, 0, 1, 0, 1.f, 0, 0, 0},
      {2, false, 1.f, 150, 4, 0, 1.f, 8, 30, 0},
      {6, false, 1.f, 135, 2, 0, 20.f, 2, 2, 0},
      {13, false, 1.f, 45, 3, 1, 15.f, 3, 2, 0},
      {8, true, 1.f, 30, 1, 0, 22.f, 0, 0, 0},
      {17, false, 1.f, 0, 5, 0, 27.f, 0, 0, 6},
      {611, false, 1.f, 0, 6, 1, 7.f, 0, 0, 5},
      {90720, false, 1.f, 90, 7, 0, 12.f, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    HatchPattern h = decodeHatchPattern(hatchPatternCode(c.pattern), c.r, c.wmf);
    EXPECT_EQ(h.angle, c.angle);
    EXPECT_EQ(h.type, c.type);
    EXPECT_EQ(h.cross, c.cross);
    EXPECT_FLOAT_EQ(h.spacing, c.spacing);
    EXPECT_EQ(h.groupSize, c.groupSize);
    EXPECT_EQ(h.gapCount, c.gapCount);
    EXPECT_EQ(h.lineType, c.lineType);
  }
}

TEST(HatchGeometry, SortAndTurn) {
  const float values[] = {3.f, -1.f, 2.f, 0.5f};
  int order[4];
  GKSORT(values, 4, order);
  EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{1, 3, 2, 0}));

  // A quarter turn takes the x axis to the y axis; the opposite turn takes it back.
  float x[] = {10.f, 0.f}, y[] = {0.f, 5.f};
  TRFRO2(x, y, 2, 1.f, 0.f);
  EXPECT_FLOAT_EQ(x[0], 0.f);
  EXPECT_FLOAT_EQ(y[0], 10.f);
  EXPECT_FLOAT_EQ(x[1], -5.f);
  EXPECT_FLOAT_EQ(y[1], 0.f);
  TRFRO2(x, y, 2, -1.f, 0.f);
  EXPECT_FLOAT_EQ(x[0], 10.f);
  EXPECT_FLOAT_EQ(y[1], 5.f);
}

TEST_F(HatchGeometryTest, SquareIsCoveredOnTheSharedGrid) {
  // Lines lie on multiples of the spacing whatever the polygon's own position, so two
  // neighbouring polygons continue each other's lines. A line along the lower edge
  // belongs to the polygon below, so a shared edge is hatched once.
  std::vector<Piece> a = hatch({0, 100, 100, 0}, {3, 3, 50, 50}, 10.f);
  ASSERT_EQ(a.size(), 4u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_FLOAT_EQ(a[i].y, 10.f * static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(a[i].x1, 0.f);
    EXPECT_FLOAT_EQ(a[i].x2, 100.f);
  }
  std::vector<Piece> b = hatch({100, 200, 200, 100}, {-37, -37, 3, 3}, 10.f);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_FLOAT_EQ(b.front().y, -30.f);
  EXPECT_FLOAT_EQ(b.back().y, 0.f);
}

TEST_F(HatchGeometryTest, ConcavePolygonGetsTwoPiecesAcrossBothArms) {
  // A U: arms from y = 0 to 60, base from 60 to 100, the notch between x = 30 and 70.
  std::vector<Piece> p =
      hatch({0, 30, 30, 70, 70, 100, 100, 0}, {0, 0, 60, 60, 0, 0, 100, 100}, 10.f);
  std::vector<Piece> arms, base;
  for (const Piece& q : p) (q.y < 60.f ? arms : base).push_back(q);
  ASSERT_EQ(arms.size(), 12u);  // y = 0 to 50, two pieces each
  for (std::size_t i = 0; i < arms.size(); i += 2) {
    EXPECT_EQ(arms[i].y, arms[i + 1].y);
    EXPECT_FLOAT_EQ(arms[i].x1, 0.f);
    EXPECT_FLOAT_EQ(arms[i].x2, 30.f);
    EXPECT_FLOAT_EQ(arms[i + 1].x1, 70.f);
    EXPECT_FLOAT_EQ(arms[i + 1].x2, 100.f);
  }
  ASSERT_EQ(base.size(), 4u);  // y = 60 to 90, one piece across
  for (const Piece& q : base) {
    EXPECT_FLOAT_EQ(q.x1, 0.f);
    EXPECT_FLOAT_EQ(q.x2, 100.f);
  }
}

TEST_F(HatchGeometryTest, LineThroughVerticesLeavesNoGapAndNoStrayPiece) {
  struct Case {
    const char* name;
    std::vector<float> x, y;
    float y0;                 // the line through the vertex
    std::vector<Piece> want;  // pieces on that line
  } cases[] = {
      // Diamond: its top and bottom points are touched, its side points passed through.
      {"diamond top", {50, 100, 50, 0}, {0, 50, 100, 50}, 0.f, {}},
      {"diamond sides", {50, 100, 50, 0}, {0, 50, 100, 50}, 50.f, {{0, 100, 50}}},
      {"diamond bottom", {50, 100, 50, 0}, {0, 50, 100, 50}, 100.f, {}},
      // A notch whose tip the line touches from either side: one piece across.
      {"notch from above", {0, 50, 100, 100, 0}, {0, 40, 0, 100, 100}, 40.f, {{0, 100, 40}}},
      {"notch from below", {0, 50, 100, 100, 0}, {100, 60, 100, 0, 0}, 60.f, {{0, 100, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Piece> on;
    for (const Piece& q : hatch(c.x, c.y, 10.f))
      if (q.y == c.y0) on.push_back(q);
    ASSERT_EQ(on.size(), c.want.size());
    for (std::size_t i = 0; i < on.size(); ++i) {
      EXPECT_FLOAT_EQ(on[i].x1, c.want[i].x1);
      EXPECT_FLOAT_EQ(on[i].x2, c.want[i].x2);
    }
  }
}

TEST_F(HatchGeometryTest, GroupsFollowTheGrid) {
  // Groups of 2 lines and 3 skipped lines, counted on the grid index y / dist.
  std::vector<Piece> p = hatch({0, 10, 10, 0}, {0, 0, 20, 20}, 1.f, 2, 3);
  std::vector<float> ys;
  for (const Piece& q : p) ys.push_back(q.y);
  EXPECT_EQ(ys, (std::vector<float>{0, 1, 5, 6, 10, 11, 15, 16}));
}

TEST_F(HatchGeometryTest, TooManyCrossingsWarnsAndStops) {
  // A comb of 51 teeth crosses the line y = 5 102 times.
  std::vector<float> x, y;
  for (int t = 0; t < 51; ++t) {
    x.insert(x.end(), {t * 10.f, t * 10.f + 5.f});
    y.insert(y.end(), {0.f, 0.f});
    x.insert(x.end(), {t * 10.f + 5.f, t * 10.f + 10.f});
    y.insert(y.end(), {10.f, 10.f});
  }
  x.insert(x.end(), {510.f, 0.f});
  y.insert(y.end(), {20.f, 20.f});
  JQQLEV(0, 3, "AREAF");
  ::testing::internal::CaptureStdout();
  std::vector<Piece> p = hatch(x, y, 5.f);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning  26: Too many intersections in AREAF!   ( 102)\n");
  // The line at y = 0 touches every tooth and is drawn; the fill stops at y = 5.
  for (const Piece& q : p) EXPECT_LT(q.y, 5.f);
  EXPECT_EQ(state().core.warningCount, 1);
}

}  // namespace
}  // namespace miralt::detail
