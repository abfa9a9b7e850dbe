// Marker symbols: centred, solid, clipped, the output's own fast path, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "device/platform/raster_buffer.h"
#include "device/symbol_shapes.h"
#include "line/pipeline.h"
#include "plot_fixture.h"

namespace miralt::testing {
namespace {

using SymbolTest = PlotTest;

TEST_F(SymbolTest, EverySymbolIsCentredOnItsPointWithinItsSize) {
  SYMSIZ(100);
  for (int n = 0; n < detail::kSymbolCount; ++n) {
    SCOPED_TRACE(n);
    device->points.clear();
    SYMBOL(n, 1000, 800);
    const Box b = boxOf(device->points);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR((b.x1 + b.x2) / 2.f, 1000.f, 0.01f);
    EXPECT_NEAR((b.y1 + b.y2) / 2.f, 800.f, 0.01f);
    EXPECT_LE(std::max(b.x2 - b.x1, b.y2 - b.y1), 100.01f);
  }
  // Outlines reach the symbol size; the dot is the small one.
  device->points.clear();
  SYMBOL(0, 1000, 800);
  EXPECT_NEAR(boxOf(device->points).x2 - boxOf(device->points).x1, 100.f, 0.01f);
}

TEST_F(SymbolTest, SymbolsAreSolidInADashedLineStyleWhichStays) {
  LINTYP(2);
  SYMSIZ(200);
  SYMBOL(0, 1000, 800);  // the circle: one move and 32 draws round it
  SYMBOL(3, 1500, 800);  // the plus: two strokes
  int moves = 0, draws = 0;
  for (const DevicePoint& p : device->points) (p.pen == 3 ? moves : draws) += 1;
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(draws, 34);
  EXPECT_EQ(detail::state().line.dashCount, 2);
  EXPECT_EQ(detail::state().line.lineType, 2);
}

TEST_F(SymbolTest, FilledPartsGoToTheDeviceFillOrAreHatchedSolid) {
  SHDPAT(5);  // the symbols ignore the pattern
  SYMSIZ(60);
  SYMBOL(10, 1000, 800);  // filled square: hatched solid here, lines 2 units apart
  EXPECT_GT(device->points.size(), 25u);
  device->points.clear();
  device->fillsPolygons = true;
  SYMBOL(24, 1000, 800);  // circle with a dot: the dot is filled by the output
  ASSERT_EQ(device->polygons.size(), 2u);
  EXPECT_EQ(device->polygons.back().size(), 32u);
  EXPECT_EQ(detail::state().line.fill.pattern, 5);
}

TEST_F(SymbolTest, CurveSymbolsAreClippedToTheAxisSystem) {
  axes();
  device->fillsPolygons = true;
  device->points.clear();
  SYMSIZ(80);
  CRVMOD("SYMBOL");
  CRVSYM(9);
  const float x[] = {0.f, 5.f, 10.f, 12.f};
  const float y[] = {1.f, 0.f, -1.f, 0.f};
  printed([&] { CURVE(x, y, 4); });  // the last point lies outside: reported, not drawn
  const detail::LineState& l = detail::state().line;
  const detail::AxisState& a = detail::state().axis;
  for (const auto& polygon : device->polygons)
    for (const DevicePoint& p : polygon) {
      EXPECT_GE(p.x, a.clipLeft - 0.01f);
      EXPECT_LE(p.x, a.clipRight + 0.01f);
      EXPECT_GE(p.y, a.clipTop - 0.01f);
      EXPECT_LE(p.y, a.clipBottom + 0.01f);
    }
  EXPECT_EQ(device->polygons.size(), 3u);  // two corner quarters and the middle disc
  const Box b = boxOf(device->points);
  EXPECT_GE(b.x1, a.clipLeft - 0.01f);
  EXPECT_LE(b.y2, a.clipBottom + 0.01f);
  EXPECT_EQ(l.clipXmax, detail::state().page.nxp);  // the page window again
}

// The outlines of a wide symbol reach half the width beyond its box: a symbol just outside
// the window shows what of them lies within it.
TEST_F(SymbolTest, WideSymbolsJustOutsideTheWindowShowTheirOutlinesInIt) {
  detail::state().line.clipXmax = 1000;
  SYMSIZ(20);
  struct Case {
    int width, x;  // the symbol's left edge lies at x - 10
    bool shows;
  };
  const Case cases[] = {{9, 1013, true}, {9, 1016, false}, {1, 1009, true}, {1, 1011, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.x));
    device->points.clear();
    LINWID(c.width);
    SYMBOL(0, c.x, 500);
    detail::QQSTRK();
    EXPECT_EQ(!device->points.empty(), c.shows);
    for (const DevicePoint& p : device->points) EXPECT_LE(p.x, 1000.001f);
  }
}

// The raster output draws symbols itself: symmetric about the point's pixel.
using SymbolRasterTest = LibraryTest;

TEST_F(SymbolRasterTest, RasterSymbolsAreSymmetricAboutTheirPixel) {
  METAFL("VIRT");
  MIRINI();
  SETCLR(1);
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  const float s = detail::state().device.scale;
  struct Case {
    int symbol, size;
    bool upDown;  // the shape is mirror-symmetric top to bottom too
  };
  const Case cases[] = {{0, 70, true},   {1, 70, true},   {5, 70, true},  {9, 70, true},
                        {11, 70, false}, {12, 70, true},  {14, 70, false}, {19, 70, true},
                        {21, 70, false}, {9, 23, true},   {12, 31, true},  {19, 45, true},
                        {9, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.symbol) + " size " + std::to_string(c.size));
    ERASE();
    SYMSIZ(c.size);
    SYMBOL(c.symbol, 1001, 700);
    const int cx = static_cast<int>(s * 1001.f + 0.5f), cy = static_cast<int>(s * 700.f + 0.5f);
    std::set<std::pair<int, int>> ink;
    for (int y = cy - 30; y <= cy + 30; ++y)
      for (int x = cx - 30; x <= cx + 30; ++x)
        if (r.qqvrpx(x, y, 0) != 0) ink.insert({x - cx, y - cy});
    ASSERT_FALSE(ink.empty());
    int left = 0, right = 0, top = 0, bottom = 0;
    for (auto [dx, dy] : ink) {
      EXPECT_TRUE(ink.count({-dx, dy})) << dx << "," << dy;  // mirrored left and right
      if (c.upDown) {
        EXPECT_TRUE(ink.count({dx, -dy})) << dx << "," << dy;
      }
      left = std::min(left, dx), right = std::max(right, dx);
      top = std::min(top, dy), bottom = std::max(bottom, dy);
    }
    EXPECT_EQ(left, -right);
    EXPECT_EQ(top, -bottom);  // the bounding box is centred vertically too
    const float span = c.symbol == 1 ? 0.85f : 1.f;  // the square is drawn smaller
    EXPECT_NEAR(right - left, span * s * static_cast<float>(c.size), 1.5f);
    // Filled shapes are solid: every pixel between the outermost ones of a row is inked.
    if (c.symbol == 9 || c.symbol == 12 || c.symbol == 19) {
      for (auto [dx, dy] : ink) {
        for (int x = -dx; x <= dx; ++x) {
          EXPECT_TRUE(ink.count({x, dy})) << x << "," << dy;
        }
      }
    }
  }
  printed(MIRFIN);
}

TEST_F(SymbolTest, BadSymbolSettingsWarnAndChangeNothing) {
  const std::string out = printed([] {
    SYMBOL(28, 100, 100);
    SYMBOL(-1, 100, 100);
    CRVSYM(40);
    SYMSIZ(0);
    SYMINC(0);
    CRVMOD("DOTS");
  });
  EXPECT_EQ(out,
            " <<<< Warning   2: Incorrect parameter in SYMBOL!   (  28)\n"
            " <<<< Warning   2: Incorrect parameter in SYMBOL!   (  -1)\n"
            " <<<< Warning   2: Incorrect parameter in CRVSYM!   (  40)\n"
            " <<<< Warning   2: Incorrect parameter in SYMSIZ!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in SYMINC!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in CRVMOD!   (DOTS)\n");
  EXPECT_TRUE(device->points.empty());
  const detail::CurveState& c = detail::state().line.curve;
  EXPECT_EQ(c.symbol, 0);
  EXPECT_EQ(c.symbolSize, detail::state().text.height);
  EXPECT_EQ(c.symbolStep, 1);
  EXPECT_EQ(c.symbols, 0);
}

}  // namespace
}  // namespace miralt::testing
