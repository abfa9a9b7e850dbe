/*
 * Tests how user values become plot coordinates and what depends on that mapping. SXYSCL sets
 * linear, reversed and logarithmic scales; QQREL2, NXPOSN and NYPOSN convert points; JQQLOG and
 * CHKSCL report values that cannot be scaled; SETCLP and SCLPAX set the clip window; GSCALE picks
 * automatic ranges. The fixtures set axis position and length first, then the scale, then level 2,
 * the level at which the position functions stop warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "axis/clipping.h"
#include "axis/scaling.h"
#include "axis_fixture.h"
#include "core/fixed_format.h"
#include "miralt.h"

namespace miralt::testing {
namespace {

// The axis system of the displacement plot: x 0..10, y -1..1.
class ScalingTest : public AxisTest {
 protected:
  // x spans plot 350 to 2349, at 199.9 units per user unit, and y runs up the page from 1425 at -1
  // to 276 at 1.
  ScalingTest() {
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    detail::SXYSCL(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
    detail::state().core.level = 2;
  }
};

TEST_F(ScalingTest, UserValuesMapToPlotCoordinates) {
  float xp = 0.f, yp = 0.f;
  // x 5 maps to 350 + 5 * 199.9 = 1349.5, which NXPOSN rounds to 1350.
  detail::QQREL2(5.f, -1.f, xp, yp);
  EXPECT_FLOAT_EQ(xp, 1349.5f);
  EXPECT_FLOAT_EQ(yp, 1425.f);
  detail::QQREL2(10.f, 1.f, xp, yp);
  EXPECT_FLOAT_EQ(xp, 2349.f);
  EXPECT_FLOAT_EQ(yp, 276.f);
  EXPECT_EQ(NXPOSN(10.f), 2349);
  EXPECT_EQ(NXPOSN(5.f), 1350);
  EXPECT_EQ(NYPOSN(1.f), 276);
  EXPECT_EQ(NYPOSN(-1.f), 1425);

  // Results are held to plus or minus 1e6. y grows down the page, so a huge negative user y gives
  // +1e6.
  detail::QQREL2(1.0e9f, -1.0e9f, xp, yp);  // far off the page: clamped
  EXPECT_EQ(xp, 1000000.f);
  EXPECT_EQ(yp, 1000000.f);
  detail::QQREL2(-1.0e9f, 1.0e9f, xp, yp);
  EXPECT_EQ(xp, -1000000.f);
  EXPECT_EQ(yp, -1000000.f);

  // With the origin at the lower left, NYPOSN measures up from the page bottom at 2099.
  detail::state().page.lowerLeftOrigin = 1;
  EXPECT_EQ(NYPOSN(1.f), 2099 - 276);
}

TEST_F(ScalingTest, BackwardsAxisKeepsOrderedExtremes) {
  // Swapped extremes give a negative factor while minimum and maximum stay ordered, so 10 lands at
  // the left end.
  detail::SXYSCL(10.f, 0.f, 10.f, -2.f, -1.f, 1.f, -1.f, 0.5f);
  const detail::AxisScale& s = axis().scale[0];
  EXPECT_LT(s.factor, 0.f);
  EXPECT_EQ(s.minimum, 0.f);
  EXPECT_EQ(s.maximum, 10.f);
  EXPECT_EQ(NXPOSN(10.f), 350);
  EXPECT_EQ(NXPOSN(0.f), 2349);
}

TEST_F(ScalingTest, LogarithmicAxisMapsExponents) {
  axis().axes[0].scaling = 1;
  // On a log axis the limits are exponents, so 0..3 means 1..1000. 10 lies a third of the way
  // along, 1999 / 3 = 666.3 past 350.
  detail::SXYSCL(0.f, 3.f, 0.f, 1.f, -1.f, 1.f, -1.f, 0.5f);
  EXPECT_FLOAT_EQ(axis().scale[0].minimum, 1.f);
  EXPECT_FLOAT_EQ(axis().scale[0].maximum, 1000.f);
  EXPECT_EQ(NXPOSN(10.f), 350 + 666);
  EXPECT_EQ(NXPOSN(1000.f), 2349);

  const float bad[] = {1.f, 0.f, -5.f};
  const float ys[] = {0.f, -7.f, 0.f};
  int result = -1;
  // One warning and a result of 1, though two x values are bad. Only x is logarithmic, so bad y
  // values are not checked.
  EXPECT_EQ(printed([&] { result = detail::JQQLOG(bad, ys, 3); }),
            " <<<< Warning  27: Non positive values for log scaling in NXPOSN!\n");
  EXPECT_EQ(result, 1);
  const float good[] = {1.f, 2.f, 3.f};
  EXPECT_EQ(detail::JQQLOG(good, bad, 3), 0);  // y is linear
  // With substitution on, non-positive values take the substitute exponent: -3 maps like exponent
  // 1, that is, like 10.
  axis().logSubstitute = 1;
  axis().substituteValue = 1.f;
  EXPECT_EQ(detail::JQQLOG(bad, ys, 3), 0);
  EXPECT_EQ(NXPOSN(-3.f), 350 + 666);  // mapped as the substitute exponent
}

TEST_F(ScalingTest, PositionsNeedAnOpenAxisSystemAndNoPolarOne) {
  detail::state().core.level = 1;
  int y = -1;
  EXPECT_EQ(printed([&] { y = NYPOSN(1.f); }),
            " <<<< Warning   3: Incorrect level in NYPOSN!   (   1)\n");
  EXPECT_EQ(y, 0);
  detail::state().core.level = 2;
  axis().polar = 1;
  EXPECT_EQ(printed([&] { y = NYPOSN(1.f); }),
            " <<<< Warning 109: Routine does not work for polar axis systems in NYPOSN!\n");
  EXPECT_EQ(y, 0);
}

TEST_F(ScalingTest, PolarPointsTurnAroundTheUserOrigin) {
  axis().polar = 1;
  axis().userOriginX = 1000;
  axis().userOriginY = 800;
  float xp = 0.f, yp = 0.f;
  // The radius uses the x factor of 199.9 per unit, measured from the user origin.
  detail::QQREL2(2.f, 0.f, xp, yp);  // radius 2 units at angle 0
  EXPECT_FLOAT_EQ(xp, 1000.f + 2.f * 199.9f);
  EXPECT_FLOAT_EQ(yp, 800.f);
  // A quarter turn points up the page, where y decreases. Sine and cosine are not exact, hence the
  // tolerance.
  axis().polarQuadrants = 1;  // start a quarter turn on: straight up the page
  detail::QQREL2(2.f, 0.f, xp, yp);
  EXPECT_NEAR(xp, 1000.f, 1e-3);
  EXPECT_NEAR(yp, 800.f - 2.f * 199.9f, 1e-3);
}

TEST_F(ScalingTest, PointsOutsideTheRangeAreListed) {
  const float xs[] = {5.f, 10.1f, -2.f, 3.f};
  const float ys[] = {0.f, 0.25f, 0.f, 1.5f};
  // Points with x outside 0..10 or y outside -1..1 are listed with both values in 12-wide fields
  // with 4 decimals; 10.1 is just past the end.
  EXPECT_EQ(printed([&] { detail::CHKSCL(xs, ys, 4); }),
            " <<<< (     10.1000 /      0.2500) out of axis scaling!\n"
            " <<<< (     -2.0000 /      0.0000) out of axis scaling!\n"
            " <<<< (      3.0000 /      1.5000) out of axis scaling!\n");
  CHKMOD("OFF");
  EXPECT_EQ(printed([&] { detail::CHKSCL(xs, ys, 4); }), "");
}

// Long arrays are checked a block at a time: every point off the scale is listed once, in
// order, wherever it lies in its block; gaps (not finite) are not, nor y on polar axes.
TEST_F(ScalingTest, PointsOutsideTheRangeAreListedFromEveryBlock) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // On polar systems only x off the scale is listed, so 4 of 7 lines remain. Indexes 63/64 and
  // 127/128 sit on either side of multiples of 64.
  for (int polar : {0, 1}) {
    axis().polar = polar;
    std::vector<float> xs(300, 5.f), ys(300, 0.5f);
    const auto set = [&](int i, float x, float y) {
      xs[static_cast<std::size_t>(i)] = x, ys[static_cast<std::size_t>(i)] = y;
    };
    set(0, -0.5f, 0.f), set(63, 10.5f, 0.f), set(64, 5.f, 1.25f), set(65, nan, 7.f);
    set(127, 3.f, -1.5f), set(128, inf, 0.f), set(130, 2.f, -inf), set(200, 5.f, nan);
    set(201, 1e30f, 0.f), set(298, 10.f, 1.f), set(299, 0.f, -1.f);  // 298 and 299 on the edge
    set(193, nan, nan), set(197, 11.f, 0.f), set(261, 5.f, nan), set(265, 5.f, -2.f);
    std::string expected;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      // The ends are inclusive, so points 298 and 299, which lie exactly on the limits, are not
      // listed.
      if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;
      const bool outY = polar == 0 && (ys[i] < -1.f || ys[i] > 1.f);
      if (xs[i] < 0.f || xs[i] > 10.f || outY)
        expected += " <<<< (" + detail::fieldF(xs[i], 12, 4) + " /" + detail::fieldF(ys[i], 12, 4) +
                    ") out of axis scaling!\n";
    }
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), polar ? 4 : 7);
    EXPECT_EQ(printed([&] { detail::CHKSCL(xs.data(), ys.data(), 300); }), expected) << polar;
  }
}

TEST_F(ScalingTest, ClippingWindowLiesOneUnitInsideTheAxes) {
  // The axis frame runs 350..2349 by 276..1425, and one unit in on each side gives 351, 277, 2348
  // and 1424.
  detail::SETCLP(2000, 1150);
  EXPECT_EQ(axis().clipLeft, 351);
  EXPECT_EQ(axis().clipTop, 277);
  EXPECT_EQ(axis().clipRight, 2348);
  EXPECT_EQ(axis().clipBottom, 1424);

  axis().clipMargin = 1000;  // widened past the page edges, held at the page
  detail::SETCLP(2000, 1150);
  EXPECT_EQ(axis().clipLeft, 0);
  EXPECT_EQ(axis().clipTop, 0);
  EXPECT_EQ(axis().clipRight, 2969);
  EXPECT_EQ(axis().clipBottom, 2099);
}

class AutomaticScaling : public AxisTest {
 protected:
  // Scales axis iax over the data range [lo, hi]; returns a, e, or, step.
  std::array<float, 4> scaled(int iax, float lo, float hi) {
    detail::AxisScale& s = axis().scale[static_cast<std::size_t>(iax - 1)];
    s.automatic = 1;
    s.dataMinimum = lo;
    s.dataMaximum = hi;
    float a = 0.f, e = 0.f, o = 0.f, st = 0.f;
    detail::GSCALE(a, e, o, st, iax);
    return {a, e, o, st};
  }
};

TEST_F(AutomaticScaling, WorkedExamplesAndRefinements) {
  AXSLEN(2000, 1000);
  // Data 0..7.3 keeps its range with whole steps of 1, and digits -1 marks labels without
  // decimals. 0..1 steps by 0.2 with one decimal.
  EXPECT_EQ(scaled(1, 0.f, 7.3f), (std::array<float, 4>{0.f, 7.3f, 0.f, 1.f}));
  EXPECT_EQ(axis().axes[0].digits, -1);
  EXPECT_EQ(scaled(1, 0.f, 1.f), (std::array<float, 4>{0.f, 1.f, 0.f, 0.2f}));
  EXPECT_EQ(axis().axes[0].digits, 1);
  // 0.25 .. 0.75: k = -1, N = 5, no doubling (2000 / 5 >= 200), first label at 0.3.
  auto r = scaled(1, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(r[3], 0.1f);
  EXPECT_FLOAT_EQ(r[2], 0.3f);
  EXPECT_EQ(axis().axes[0].digits, 1);
  // Crowded labels double the step: 0 .. 9 on a short axis.
  AXSLEN(1000, 1000);
  r = scaled(1, 0.f, 9.f);
  EXPECT_EQ(r[3], 2.f);
  // y: 2 .. 4.5 gives N = 2, halved to 0.5 since 1000 / 4 >= 100; first label 2.
  r = scaled(2, 2.f, 4.5f);
  EXPECT_EQ(r[3], 0.5f);
  EXPECT_EQ(r[2], 2.f);
  EXPECT_EQ(axis().axes[1].digits, 1);
  // Negative start: first multiple of the step not below it.
  r = scaled(2, -2.5f, 5.f);
  EXPECT_EQ(r[3], 1.f);
  EXPECT_EQ(r[2], -2.f);
  // Without recorded data nothing changes.
  axis().scale[0].automatic = 0;
  float a = 1.f, e = 2.f, o = 3.f, st = 4.f;
  detail::GSCALE(a, e, o, st, 1);
  // All four inputs come back unchanged: 1 + 2 + 3 + 4 = 10.
  EXPECT_EQ(a + e + o + st, 10.f);
}

TEST_F(AutomaticScaling, LogarithmicAxisReplacesNonPositiveExtremes) {
  AXSLEN(2000, 1000);
  axis().axes[0].scaling = 1;
  std::array<float, 4> r;
  const std::string out = printed([&] { r = scaled(1, -5.f, 0.f); });
  // The non-positive extremes become 0.1 and 1.0 with one warning each. The results are exponents:
  // -1..0 is one decade, so the step is 1.
  EXPECT_EQ(out,
            " <<<< Warning  23: Non positive minimum for log scaling (set to 0.1) in AXSLEN!\n"
            " <<<< Warning  24: Non positive maximum for log scaling (set to 1.0) in AXSLEN!\n");
  EXPECT_EQ(r[0], -1.f);
  EXPECT_EQ(r[1], 0.f);
  EXPECT_EQ(r[3], 1.f);  // one decade: N = 1, step 1
  EXPECT_EQ(axis().scale[0].dataMinimum, 0.1f);
  EXPECT_EQ(axis().axes[0].logLabelForm, 1);
  r = scaled(1, 1.f, 1000.f);
  EXPECT_EQ(r[0], 0.f);
  EXPECT_EQ(r[1], 3.f);
}

}  // namespace
}  // namespace miralt::testing

namespace miralt::testing {
namespace {

class AxisClipping : public ScalingTest {
 protected:
  // The line clip window starts as the whole page, 0..2969 by 0..2099, before SETCLP records the
  // axis window.
  AxisClipping() {
    detail::LineState& l = detail::state().line;
    l.clipXmin = l.clipYmin = 0;
    l.clipXmax = 2969;
    l.clipYmax = 2099;
    detail::SETCLP(2000, 1150);
  }
  std::array<int, 5> window() {
    const detail::LineState& l = detail::state().line;
    return {l.clipXmin, l.clipYmin, l.clipXmax, l.clipYmax, l.circleClip};
  }
};

TEST_F(AxisClipping, SwitchesBetweenTheAxisSystemAndThePreviousWindow) {
  detail::state().line.clipXmax = 2000;  // a narrower window in force before
  // SCLPAX(0) narrows to the axis window but keeps the tighter right edge of 2000 already in
  // force. SCLPAX(1) gives back the window from before.
  detail::SCLPAX(0);
  EXPECT_EQ(window(), (std::array<int, 5>{351, 277, 2000, 1424, 0}));
  detail::SCLPAX(1);
  EXPECT_EQ(window(), (std::array<int, 5>{0, 0, 2000, 2099, 0}));
}

TEST_F(AxisClipping, CircleAndNoneModes) {
  axis().clipMode = 2;
  // Mode 2 sets the circle flag and the circle and leaves the rectangle at the page; SCLPAX(1)
  // clears the flag.
  detail::SCLPAX(0);
  EXPECT_EQ(window(), (std::array<int, 5>{0, 0, 2969, 2099, 1}));
  EXPECT_EQ(detail::state().line.circleX, 1350.f);
  EXPECT_EQ(detail::state().line.circleY, 850.f);
  EXPECT_EQ(detail::state().line.circleRadius, 574.f);
  detail::SCLPAX(1);
  EXPECT_EQ(window()[4], 0);

  axis().clipMode = 1;
  // Mode 1 leaves the page window in both directions.
  detail::SCLPAX(0);
  EXPECT_EQ(window(), (std::array<int, 5>{0, 0, 2969, 2099, 0}));
  detail::SCLPAX(1);
  EXPECT_EQ(window(), (std::array<int, 5>{0, 0, 2969, 2099, 0}));
}

}  // namespace
}  // namespace miralt::testing
