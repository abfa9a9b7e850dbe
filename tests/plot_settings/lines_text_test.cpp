#include <gtest/gtest.h>

#include <cmath>

#include "plot_settings/plot_fixture.h"

namespace miralt::testing {
namespace {

class CurveCycleTest : public PlotTest {
 protected:
  CurveCycleTest() {
    displacementAxes();
    startTrace();
  }
  // Draws one horizontal curve per value of y; returns the strokes of each.
  std::vector<std::vector<Stroke>> curves(std::initializer_list<float> ys) {
    std::vector<std::vector<Stroke>> out;
    for (float y : ys) {
      const float xs[] = {1.f, 9.f};
      const float yv[] = {y, y};
      trace->strokes.clear();
      CURVE(xs, yv, 2);
      out.push_back(trace->lines());
    }
    return out;
  }
};

TEST_F(CurveCycleTest, ModesChangeColourAndDashPerCurve) {
  struct Case {
    const char* mode;
    int period;
    int colourSteps[4];  // -1: the caller's colour, else the cycle's entry
    int lineTypes[4];
  };
  const Case cases[] = {
      {"NONE", 1, {-1, -1, -1, -1}, {0, 0, 0, 0}},
      {"COLOR", 1, {0, 1, 2, 3}, {0, 0, 0, 0}},
      {"dash", 1, {-1, -1, -1, -1}, {0, 1, 2, 3}},
      {"ALL", 1, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"ALL", 2, {0, 0, 1, 1}, {0, 0, 1, 1}},
  };
  const auto& cycle = detail::state().colour.curveColours;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.period));
    RESATT();
    ATTMOD(c.mode);
    ATTPER(c.period);
    SETCLR(77);
    LINTYP(0);
    const auto drawn = curves({0.6f, 0.2f, -0.2f, -0.6f});
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_FALSE(drawn[i].empty());
      const int expected = c.colourSteps[i] < 0 ? 77 : cycle[c.colourSteps[i]];
      for (const Stroke& s : drawn[i]) EXPECT_EQ(s.colour, expected) << i;
      // The same line drawn alone with the expected line type gives the same pieces.
      ATTMOD("NONE");
      LINTYP(c.lineTypes[i]);
      const auto alone = curves({0.f});
      EXPECT_EQ(drawn[i].size(), alone[0].size()) << i;
      ATTMOD(c.mode);
      LINTYP(0);
    }
    // The caller's colour and pattern are in force again after the curves.
    EXPECT_EQ(detail::state().colour.current, 77);
    EXPECT_EQ(detail::state().line.dashCount, 1);
  }
}

TEST_F(CurveCycleTest, CallersOwnPatternComesBackAfterDashedCurves) {
  const int own[] = {40, 5, 5, 5};
  MYLINE(own, 4);
  ATTMOD("DASH");
  curves({0.5f, 0.f});
  const detail::LineState& l = detail::state().line;
  ASSERT_EQ(l.dashCount, 4);
  EXPECT_EQ(l.dash[0], 40);
  EXPECT_EQ(l.dash[3], 5);
}

TEST_F(CurveCycleTest, ShorterPeriodDuringACycleStillAdvances) {
  ATTMOD("COLOR");
  ATTPER(3);
  curves({0.5f, 0.f});
  ATTPER(1);
  const auto drawn = curves({-0.2f, -0.5f});
  EXPECT_NE(drawn[0][0].colour, drawn[1][0].colour);
}

TEST_F(CurveCycleTest, ThicknessDrawsPassesBesideTheLine) {
  CRVTHK(3);
  const auto drawn = curves({0.f});
  ASSERT_EQ(drawn[0].size(), 3u);
  // Passes on the data line (y 0 lies at 850.5), then one plot unit to either side.
  EXPECT_FLOAT_EQ(drawn[0][0].minY(), 850.5f);
  EXPECT_FLOAT_EQ(drawn[0][1].minY() + drawn[0][2].minY(), 2.f * 850.5f);
  EXPECT_FLOAT_EQ(std::fabs(drawn[0][1].minY() - drawn[0][2].minY()), 2.f);
}

class WideLineTest : public PlotTest {
 protected:
  // How far a 20 units wide line from (500, 500) to (1000, 500) reaches beyond its ends.
  float reach() {
    trace->strokes.clear();
    LINE(500, 500, 1000, 500);
    detail::QQSTRK();
    float r = 0.f;
    for (const Stroke& s : trace->strokes) r = std::max({r, s.maxX() - 1000.f, 500.f - s.minX()});
    return r;
  }
};

TEST_F(WideLineTest, CapsFollowLincap) {
  LINWID(20);
  EXPECT_NEAR(reach(), 0.f, 0.01f);
  LINCAP("SQUARE");
  EXPECT_NEAR(reach(), 10.f, 0.01f);
  LINCAP("round");
  EXPECT_GT(reach(), 9.f);
  EXPECT_LE(reach(), 10.01f);
  LINCAP("BUTT");
  EXPECT_NEAR(reach(), 0.f, 0.01f);
}

TEST_F(WideLineTest, MitreLimitCutsSharpCorners) {
  LINWID(20);
  // A sharp corner pointing right at (1000, 500).
  const auto tip = [&] {
    trace->strokes.clear();
    XMOVE(500.f, 450.f);
    XDRAW(1000.f, 500.f);
    XDRAW(500.f, 550.f);
    detail::QQSTRK();
    float r = 0.f;
    for (const Stroke& s : trace->strokes) r = std::max(r, s.maxX() - 1000.f);
    return r;
  };
  MITLIM(100.f);
  const float mitred = tip();
  MITLIM(1.f);
  const float cut = tip();
  EXPECT_GT(mitred, 50.f);  // the mitre of a 11 degree corner reaches ~10 / sin(5.7)
  EXPECT_LT(cut, 11.f);
}

TEST_F(WideLineTest, HardwareSwitchReachesTheOutputForTheWidthInForce) {
  LINWID(7);
  trace->widths.clear();
  LINHRD("ON");
  ASSERT_EQ(trace->widths.size(), 1u);
  EXPECT_EQ(trace->widths[0], 7);
  EXPECT_EQ(detail::state().line.hardwareWidth, 1);
  LINHRD("OFF");
  EXPECT_EQ(detail::state().line.hardwareWidth, 0);
  EXPECT_EQ(detail::state().line.width, 7);
}

class TextShapeTest : public PlotTest {
 protected:
  // The strokes of a text drawn with its upper left corner at (1000, 1000).
  Stroke extent(std::string_view text) {
    startTrace();
    MESSAG(text, 1000, 1000);
    detail::QQSTRK();
    return merged(trace->lines());
  }
};

TEST_F(TextShapeTest, WidthAndSpacingFactors) {
  EXPECT_EQ(NLMESS("AB"), 70);  // two characters of 35 units, no gap
  const float plain = extent("AB").maxX() - 1000.f;
  TXTWID(2.f);
  EXPECT_EQ(NLMESS("AB"), 140);
  EXPECT_NEAR(extent("AB").maxX() - 1000.f, 2.f * plain, 1.f);
  TXTWID(1.f);
  TXTSPC(0.5f);  // a gap of half the height after every character
  EXPECT_EQ(NLMESS("AB"), 88);
  EXPECT_NEAR(extent("AB").maxX() - 1000.f, plain + 18.f, 0.5f);
}

TEST_F(TextShapeTest, ExponentCharactersActOnlyWhenSwitchedOn) {
  const float top = extent("10[3").minY();
  const int plainLength = NLMESS("10[3");
  EXPECT_GT(top, 990.f);  // "[" drawn as a character, nothing raised
  TXTEXP("ON");
  EXPECT_LT(extent("10[3").minY(), 990.f);  // the 3 raised by 0.6 of the height
  EXPECT_LT(NLMESS("10[3"), plainLength);
  EXPCHR("^", "_", "!");
  EXPECT_GT(extent("10[3").minY(), 990.f);
  const float raised = extent("10^3").minY();
  EXPECT_LT(raised, 990.f);
  EXPFAC(0.8f, 1.2f);  // raised twice as far
  EXPECT_LT(extent("10^3").minY(), raised - 5.f);
  TXTEXP("OFF");
  EXPECT_GT(extent("10^3").minY(), 990.f);
}

}  // namespace
}  // namespace miralt::testing
