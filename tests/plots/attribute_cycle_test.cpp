// The automatic attribute cycle seen on a written picture: curves after ATTMOD("ALL") differ
// in colour, dashes and symbol, and the legend shows each of them as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plot_fixture.h"
#include "support/command.h"
#include "support/ppm.h"

namespace miralt::testing {
namespace {

using Mask = std::set<std::pair<int, int>>;

// What one colour's ink in a part of the picture shows: its first symbol and its dashes.
struct Look {
  Mask symbol;       // the symbol's pixels around its centre, the line's row left out
  int inkRun = 0;    // the commonest length of the line's dashes; 0 for a solid line
  int gapRun = 0;    // and of the gaps between them
  long pixels = 0;
};

int rgbOf(const std::uint8_t* c) { return c[0] << 16 | c[1] << 8 | c[2]; }

bool chromatic(const std::uint8_t* c) {
  return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 40;
}

int commonest(const std::vector<int>& runs) {
  std::map<int, int> count;
  for (const int r : runs) ++count[r];
  int best = 0, times = 0;
  for (auto [run, n] : count)
    if (n > times) best = run, times = n;
  return best;
}

// The look of colour `rgb` between the rows y0 and y1 of the picture.
Look lookOf(const RgbPicture& p, int rgb, int y0, int y1) {
  Look look;
  int top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.width; ++x)
      if (rgbOf(p.at(x, y)) == rgb) top = std::min(top, y), bottom = std::max(bottom, y), ++look.pixels;
  if (look.pixels == 0) return look;
  // The symbols stand out of the line on both sides: the line runs through their centre
  // row, three pixels wide. The symbol is the first run of columns with ink off the line.
  const int cy = (top + bottom) / 2;
  auto offLine = [&](int x) {
    for (int y = top; y <= bottom; ++y)
      if (std::abs(y - cy) > 1 && rgbOf(p.at(x, y)) == rgb) return true;
    return false;
  };
  int left = 0;
  while (left < p.width && !offLine(left)) ++left;
  int right = left;
  while (right + 1 < p.width && offLine(right + 1)) ++right;
  const int cx = (left + right) / 2;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (std::abs(y - cy) > 1 && rgbOf(p.at(x, y)) == rgb) look.symbol.insert({x - cx, y - cy});
  const int lineRow = cy;
  // Dashes and gaps on the line's row from the symbol on, the runs cut by the end left out.
  std::vector<int> ink, gaps;
  int run = 0;
  bool inked = true;
  for (int x = right + 1; x < p.width; ++x) {
    const bool now = rgbOf(p.at(x, lineRow)) == rgb;
    if (now == inked) {
      ++run;
      continue;
    }
    (inked ? ink : gaps).push_back(run);
    inked = now, run = 1;
  }
  if (gaps.size() > 2) {
    gaps.pop_back();  // the space after the line's end
    look.inkRun = commonest(std::vector<int>(ink.begin() + 1, ink.end()));
    look.gapRun = commonest(gaps);
  }
  return look;
}

using AttributeCycleTest = LibraryTest;

TEST_F(AttributeCycleTest, ThreeCurvesDifferInEverythingAndTheLegendShowsThem) {
  startUnitPng("cycle.png");
  AXSPOS(300, 1900);
  AXSLEN(2400, 1700);
  GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
  ATTMOD("ALL");
  CRVMOD("BOTH");
  SYMSIZ(50);
  HEIGHT(80);  // legend samples long enough for a few dashes
  // The curves lie in the lower half, the legend in the upper right corner.
  for (const float y : {1.f, 2.5f, 4.f}) {
    const float xs[] = {1.f, 5.f, 9.f}, ys[] = {y, y, y};
    CURVE(xs, ys, 3);
  }
  LEGTXT("one", 1);
  LEGTXT("two", 2);
  LEGTXT("three", 3);
  LEGEND();
  ENDGRF();
  const RgbPicture p = finishUnitPng("cycle.png");
  ASSERT_GT(p.width, 0);

  std::set<int> colours;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (chromatic(p.at(x, y))) colours.insert(rgbOf(p.at(x, y)));
  ASSERT_EQ(colours.size(), 3u);
  const int middle = 1900 - 1700 / 2;  // user y 5: legend above, curves below
  std::vector<Look> curves;
  for (const int rgb : colours) {
    SCOPED_TRACE(rgb);
    const Look inLegend = lookOf(p, rgb, 0, middle), onCurve = lookOf(p, rgb, middle, p.height);
    ASSERT_GT(inLegend.pixels, 0);
    ASSERT_GT(onCurve.pixels, 0);
    EXPECT_EQ(inLegend.symbol, onCurve.symbol);
    EXPECT_EQ(inLegend.inkRun, onCurve.inkRun);
    EXPECT_NEAR(inLegend.gapRun, onCurve.gapRun, 1);
    curves.push_back(onCurve);
  }
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j) {
      EXPECT_NE(curves[i].symbol, curves[j].symbol) << i << " " << j;
      EXPECT_NE(curves[i].inkRun, curves[j].inkRun) << i << " " << j;
    }
}

class CycleMarksTest : public PlotTest {
 protected:
  CycleMarksTest() { axes(); }
  static void curve() {
    const float x[] = {2.f, 8.f}, y[] = {0.f, 0.5f};
    CURVE(x, y, 2);
  }
  // Error bars on the curve's points: the colours they were drawn in, and whether their
  // symbols were filled.
  std::pair<std::set<int>, bool> errorBars() {
    detail::QQSTRK();
    device->colours.clear();
    device->polygons.clear();
    const float x[] = {2.f, 8.f}, y[] = {0.f, 0.5f}, e[] = {0.2f, 0.2f};
    ERRBAR(x, y, e, e, 2);
    std::set<int> colours;
    for (const ColourCall& c : device->colours) colours.insert(c.value);
    return {colours, !device->polygons.empty()};
  }
  const detail::CurveState& curves() const { return detail::state().line.curve; }
};

TEST_F(CycleMarksTest, ErrorBarsTakeTheColourAndSymbolOfTheCurveJustDrawn) {
  SETCLR(77);
  CRVSYM(3);
  ATTMOD("ALL");
  const auto& cycle = detail::state().colour.curveColours;
  curve();  // a filled circle
  auto [colours, filled] = errorBars();
  EXPECT_TRUE(colours.count(cycle[0]));
  EXPECT_TRUE(filled);
  curve();  // an open square
  std::tie(colours, filled) = errorBars();
  EXPECT_TRUE(colours.count(cycle[1]));
  EXPECT_FALSE(colours.count(cycle[0]));
  EXPECT_FALSE(filled);
  EXPECT_EQ(detail::state().colour.current, 77);
  EXPECT_EQ(curves().symbol, 3);
  // Without the cycle they stay in the caller's colour.
  ATTMOD("NONE");
  std::tie(colours, filled) = errorBars();
  EXPECT_TRUE(colours.empty());
}

TEST_F(CycleMarksTest, SymbolCycleAlternatesFilledAndOpenShapesAndChangesNothingElse) {
  SETCLR(77);
  LINTYP(2);
  CRVSYM(3);
  ATTMOD("SYMBOL");
  for (int i = 0; i < 11; ++i) curve();
  std::set<int> seen;
  for (int i = 0; i < 11; ++i) {
    const detail::LegendEntry& e = curves().legend[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.colour, 77);
    EXPECT_EQ(e.dashCount, 2);
    // Filled shapes (9 to 14) and open ones in turn; ten, then again from the first.
    EXPECT_EQ(e.symbol >= 9 && e.symbol <= 14, i % 2 == 0) << i;
    if (i < 10) seen.insert(e.symbol);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(curves().legend[10].symbol, curves().legend[0].symbol);
  EXPECT_EQ(curves().symbol, 3);
}

}  // namespace
}  // namespace miralt::testing
