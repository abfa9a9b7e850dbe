// Error bars and bar graphs: their geometry, logarithmic axes, clipping and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "axis/scaling.h"
#include "device/platform/raster_buffer.h"
#include "plot_fixture.h"
#include "support/hpgl_drawing.h"
#include "support/raster_pixels.h"

namespace miralt::testing {
namespace {

using ErrorBarTest = HpglPlotTest;

TEST_F(ErrorBarTest, VerticalAndHorizontalBarsWithCapsAndTheSymbol) {
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  SETCLR(5);
  SYMSIZ(40);
  CRVSYM(3);
  const float x[] = {5.f}, y[] = {0.f}, lo[] = {0.2f}, hi[] = {0.4f};
  ERRBAR(x, y, lo, hi, 1);
  SETCLR(6);
  ERRBRX(x, y, lo, hi, 1);
  const auto s = finish();
  // y = 0 lies at 850.5, 574.5 plot units per unit; x = 5 at 1349.5, 199.9 per unit.
  EXPECT_EQ(countSegments(s, 1349.5f, 850.5f, 1349.5f, 965.4f), 1);   // down by 0.2
  EXPECT_EQ(countSegments(s, 1349.5f, 850.5f, 1349.5f, 620.7f), 1);   // up by 0.4
  EXPECT_EQ(countSegments(s, 1329.5f, 965.4f, 1369.5f, 965.4f), 1);   // the caps
  EXPECT_EQ(countSegments(s, 1329.5f, 620.7f, 1369.5f, 620.7f), 1);
  EXPECT_EQ(countSegments(s, 1349.5f, 830.5f, 1349.5f, 870.5f), 2);   // the plus, twice
  EXPECT_EQ(countSegments(s, 1349.5f, 850.5f, 1309.5f, 850.5f), 1);   // left by 0.2
  EXPECT_EQ(countSegments(s, 1349.5f, 850.5f, 1429.5f, 850.5f), 1);   // right by 0.4
  EXPECT_EQ(countSegments(s, 1429.5f, 830.5f, 1429.5f, 870.5f), 1);
}

TEST_F(ErrorBarTest, BadPointsAreLeftOutWithOneWarning) {
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  CRVSYM(3);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float x[] = {2.f, nan, 4.f, 6.f}, y[] = {0.f, 0.f, 0.f, 0.f};
  const float lo[] = {0.1f, 0.1f, -0.1f, 0.1f}, hi[] = {0.1f, 0.1f, 0.1f, INFINITY};
  EXPECT_EQ(printed([&] {
              ERRBAR(x, y, lo, hi, 4);
              ERRBAR(x, y, lo, hi, 0);
            }),
            " <<<< Warning 183: Points left out: values not finite or errors negative in "
            "ERRBAR!   (   3)\n"
            " <<<< Warning   2: Incorrect parameter in ERRBAR!\n");
  const auto s = finish();
  EXPECT_EQ(segmentsIn(s, 500.f, 700.f, 1000.f, 1000.f).size(), 6u);  // x = 2: bars, caps, plus
  EXPECT_TRUE(segmentsIn(s, 1100.f, 700.f, 1700.f, 1000.f).empty());
}

// On a logarithmic y axis (0.1 to 100) an error reaching below zero runs to the border
// without a cap; a bar's base at zero does too.
TEST_F(ErrorBarTest, LogarithmicAxisLowEndsRunToTheBorder) {
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  detail::state().axis.axes[1].scaling = 1;
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 2.f, -1.f, 1.f);
  SETCLR(5);
  SYMSIZ(40);
  CRVSYM(26);  // a horizontal bar: no vertical strokes of its own
  const float x[] = {5.f}, y[] = {1.f}, lo[] = {2.f}, hi[] = {9.f};
  EXPECT_EQ(printed([&] { ERRBAR(x, y, lo, hi, 1); }), "");
  SETCLR(6);
  const float zero[] = {0.f}, top[] = {10.f};
  BARWTH(1.f);
  BARS(x, zero, top, 1);
  const auto s = finish();
  // y = 1 at 1425 - 383 = 1042, y = 10 at 659; the window ends one unit above the axis.
  EXPECT_EQ(countSegments(s, 1349.5f, 1042.f, 1349.5f, 659.f), 1);
  EXPECT_EQ(countSegments(s, 1349.5f, 1042.f, 1349.5f, 1424.f), 1);
  EXPECT_EQ(countSegments(s, 1329.5f, 659.f, 1369.5f, 659.f), 1);
  EXPECT_EQ(countSegments(s, 1329.5f, 1424.f, 1369.5f, 1424.f), 0);  // no cap at the border
  int bar = 0;
  for (const Segment& g : s)
    if (g.pen == 6 && std::fabs(g.x1 - 1249.55f) < 0.6f && std::fabs(g.x2 - 1249.55f) < 0.6f &&
        std::fmax(g.y1, g.y2) > 1423.f && std::fmin(g.y1, g.y2) < 660.f)
      ++bar;
  EXPECT_EQ(bar, 1);  // the bar's left side from the border up to 10
}

using BarTest = LibraryTest;

// A histogram on the raster output: every bar is filled exactly between its edges, the
// pixel columns the axis mapping gives for them, and from its base to its count.
TEST_F(BarTest, HistogramBarsFillExactlyBetweenTheirEdges) {
  METAFL("VIRT");
  MIRINI();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(-1.f, 11.f, -1.f, 2.f, 0.f, 20.f, 0.f, 5.f);
  const float centre[] = {1.f, 3.f, 5.f, 7.f, 9.f}, zero[5] = {}, count[] = {4.f, 9.f, 15.f, 7.f, 2.f};
  SHDPAT(16);
  SETCLR(4);
  BARWTH(2.f);
  BARS(centre, zero, count, 5);
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  const float s = detail::state().device.scale;
  // The pixel of a user point as the device maps it: rounded once, from the exact plot value.
  auto pixel = [s](float x, float y, bool wantX) {
    float px, py;
    detail::QQREL2(x, y, px, py);
    return static_cast<int>(s * (wantX ? px : py) + 0.5f);
  };
  for (int b = 0; b < 5; ++b) {
    SCOPED_TRACE(b);
    const int left = pixel(centre[b] - 1.f, 0.f, true), right = pixel(centre[b] + 1.f, 0.f, true);
    const int top = pixel(0.f, count[b], false);
    const int row = (top + pixel(0.f, 0.f, false)) / 2, column = (left + right) / 2;
    EXPECT_EQ(r.qqvrpx(left, row, 0), 4);
    EXPECT_EQ(r.qqvrpx(right, row, 0), 4);
    if (b == 0) {
      EXPECT_NE(r.qqvrpx(left - 1, row, 0), 4);
    }
    if (b == 4) {
      EXPECT_NE(r.qqvrpx(right + 1, row, 0), 4);
    }
    EXPECT_EQ(r.qqvrpx(column, top, 0), 4);
    EXPECT_NE(r.qqvrpx(column, top - 1, 0), 4);
    for (int x = left; x <= right; ++x) ASSERT_EQ(r.qqvrpx(x, row, 0), 4) << x;
  }
  printed(MIRFIN);
}

// Bars that overlap again and again are filled as one region: the hatch looks as if each
// bar were hatched alone (as a single bar is), but for pixels along the edges.
TEST_F(BarTest, OverlappingBarsAreHatchedAsOneRegion) {
  METAFL("VIRT");
  MIRINI();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
  SHDPAT(3);
  BARWTH(3.f);
  std::vector<float> x, lo, hi;
  for (int i = 0; i < 300; ++i) {
    x.push_back(static_cast<float>(i % 23) * 0.4f + 0.5f);
    lo.push_back(static_cast<float>(i % 7));
    hi.push_back(lo.back() + 1.f + static_cast<float>(i % 5));
  }
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  const auto pixels = [&r] { return litPixels(r); };
  const std::vector<bool> page = pixels();  // the axis system alone
  BARS(x.data(), lo.data(), hi.data(), static_cast<int>(x.size()));
  const std::vector<bool> together = pixels();
  ERASE();
  for (std::size_t i = 0; i < x.size(); ++i) BARS(&x[i], &lo[i], &hi[i], 1);
  const std::vector<bool> alone = pixels();
  // Pieces of one hatch line that start elsewhere may take the neighbouring pixel.
  const int w = r.width(), h = r.height();
  const auto near = [&](const std::vector<bool>& on, int i) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = i % w + dx, py = i / w + dy;
        if (px >= 0 && py >= 0 && px < w && py < h && on[static_cast<std::size_t>(py * w + px)])
          return true;
      }
    return false;
  };
  long long lit = 0, apart = 0;
  for (int i = 0; i < w * h; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (page[k]) continue;
    lit += together[k];
    apart += (together[k] && !near(alone, i)) || (alone[k] && !near(together, i));
  }
  EXPECT_GT(lit, 20000);
  EXPECT_LT(apart, lit / 200) << apart << " of " << lit;
  printed(MIRFIN);
}

using BarGeometryTest = PlotTest;

TEST_F(BarGeometryTest, HorizontalBarsAndBarsCutByTheAxisSystem) {
  axes();
  device->fillsPolygons = true;
  SHDPAT(16);
  BARDIR("HORI");
  const float pos[] = {-0.5f, 0.5f}, from[] = {0.f, 0.f}, to[] = {4.f, 12.f};
  printed([&] { BARS(pos, from, to, 2); });
  ASSERT_EQ(device->polygons.size(), 2u);
  // Automatic width: 0.8 of the spacing 1, so 0.4 either side of the position.
  const Box first = [&] { Box b; for (auto& p : device->polygons[0]) b.add(p.x, p.y); return b; }();
  EXPECT_NEAR(first.x1, 351.f, 0.01f);  // from x = 0 on the axis line: the window
  EXPECT_NEAR(first.x2, 350.f + 4.f * 199.9f, 0.01f);
  EXPECT_NEAR(first.y2 - first.y1, 0.8f * 574.5f, 0.01f);
  // The second runs past x = 10: its fill ends at the window one unit inside the axis.
  const Box second = [&] { Box b; for (auto& p : device->polygons[1]) b.add(p.x, p.y); return b; }();
  EXPECT_NEAR(second.x2, 2348.f, 0.01f);

  EXPECT_EQ(printed([] {
              BARWTH(-1.f);
              BARDIR("DIAG");
              BARS(nullptr, nullptr, nullptr, 0);
            }),
            " <<<< Warning   2: Incorrect parameter in BARWTH!\n"
            " <<<< Warning   2: Incorrect parameter in BARDIR!   (DIAG)\n"
            " <<<< Warning   2: Incorrect parameter in BARS!\n");
}

// A bar just beyond the window (from 2359 to 2379, the window ends at 2348) shows what of
// its outline reaches into the window; its fill stays outside.
TEST_F(BarGeometryTest, OutlinesOfBarsJustOutsideTheWindowReachIntoIt) {
  axes();
  device->fillsPolygons = true;
  SHDPAT(16);
  BARWTH(0.1f);
  const float pos[] = {10.1f}, from[] = {0.f}, to[] = {0.5f};
  for (const int width : {31, 1}) {
    SCOPED_TRACE(width);
    device->points.clear();
    LINWID(width);
    printed([&] { BARS(pos, from, to, 1); });
    EXPECT_EQ(!device->points.empty(), width == 31);
    for (const DevicePoint& p : device->points) EXPECT_LE(p.x, 2348.001f);
    EXPECT_TRUE(device->polygons.empty());
  }
}

// In a circular window the fills are cut to the circle's box, not left to run over the page.
TEST_F(BarGeometryTest, FillsInACircularWindowStayWithinItsBox) {
  CLPCIR(1350, 850, 200);
  CLPMOD("CIRCLE");
  axes();
  device->fillsPolygons = true;
  SHDPAT(16);
  const float pos[] = {5.f}, from[] = {-1.f}, to[] = {1.f};
  BARWTH(4.f);
  printed([&] { BARS(pos, from, to, 1); });
  ASSERT_EQ(device->polygons.size(), 1u);
  for (const DevicePoint& p : device->polygons[0]) {
    EXPECT_GE(p.x, 1150.f - 0.01f);
    EXPECT_LE(p.x, 1550.f + 0.01f);
    EXPECT_GE(p.y, 650.f - 0.01f);
    EXPECT_LE(p.y, 1050.f + 0.01f);
  }
}

}  // namespace
}  // namespace miralt::testing
