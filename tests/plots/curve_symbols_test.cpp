// Curves drawn as lines, symbols or both.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot_fixture.h"

namespace miralt::testing {
namespace {

class CurveSymbolTest : public PlotTest {
 protected:
  CurveSymbolTest() {
    axes();
    device->points.clear();
    SYMSIZ(40);
    CRVSYM(3);  // the plus: two strokes of 40 units through the point
  }
  // Centres of the plus symbols: midpoints of their horizontal strokes of 40 units.
  std::vector<std::pair<float, float>> plusCentres() const {
    std::vector<std::pair<float, float>> c;
    const auto& p = device->points;
    for (std::size_t i = 1; i < p.size(); ++i)
      if (p[i].pen == 2 && p[i - 1].pen == 3 && p[i].y == p[i - 1].y &&
          std::fabs(p[i].x - p[i - 1].x - 40.f) < 0.01f)
        c.push_back({(p[i].x + p[i - 1].x) / 2.f, p[i].y});
    return c;
  }
  int longDraws() const {  // segments longer than a symbol: pieces of the curve line
    int n = 0;
    const auto& p = device->points;
    for (std::size_t i = 1; i < p.size(); ++i)
      if (p[i].pen == 2 && std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y) > 100.f) ++n;
    return n;
  }
};

TEST_F(CurveSymbolTest, ModesDrawLinesSymbolsOrBoth) {
  const float x[] = {1.f, 3.f, 5.f, 7.f, 9.f};
  const float y[] = {0.f, 0.5f, 0.f, -0.5f, 0.f};
  CURVE(x, y, 5);
  EXPECT_EQ(plusCentres().size(), 0u);
  EXPECT_EQ(longDraws(), 4);

  device->points.clear();
  CRVMOD("SYMBOL");
  CURVE(x, y, 5);
  const auto c = plusCentres();
  ASSERT_EQ(c.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(c[i].first, 350.f + x[i] * 199.9f, 0.01f);  // the point's plot coordinates
    EXPECT_NEAR(c[i].second, 850.5f - y[i] * 1149.f / 2.f, 0.01f);
  }
  EXPECT_EQ(longDraws(), 0);

  device->points.clear();
  CRVMOD("BOTH");
  SYMINC(2);
  CURVE(x, y, 5);
  EXPECT_EQ(plusCentres().size(), 3u);  // points 1, 3 and 5
  EXPECT_EQ(longDraws(), 4);
}

TEST_F(CurveSymbolTest, OnePointNeedsSymbolsAndOddPointsAreLeftOut) {
  const float one[] = {0.5f};
  EXPECT_EQ(printed([&] { CURVE(one, one, 1); }),
            " <<<< Warning   2: Incorrect parameter in CURVE!\n");
  CRVMOD("SYMBOL");
  EXPECT_EQ(printed([&] { CURVE(one, one, 1); }), "");
  EXPECT_EQ(plusCentres().size(), 1u);

  device->points.clear();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float x[] = {1.f, nan, 3.f, inf};
  const float y[] = {0.f, 0.f, nan, 0.f};
  printed([&] { CURVE(x, y, 4); });
  EXPECT_EQ(plusCentres().size(), 1u);  // the only finite point
}

}  // namespace
}  // namespace miralt::testing
