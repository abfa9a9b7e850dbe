#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "axis/labels.h"
#include "support/hpgl_drawing.h"

namespace miralt::testing {
namespace {

class LabelsTest : public HpglPlotTest {
 protected:
  detail::AxisSettings& x() { return detail::state().axis.axes[0]; }
  void openExample() {
    COMPLX();  // the font of the displacement plot, its glyphs centred in their cells
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  }
  // Centres of the groups of ink in the x label row, separated by gaps of over 40.
  static std::vector<float> labelCentres(const std::vector<Segment>& s) {
    std::vector<std::pair<float, float>> spans;
    for (const Segment& g : segmentsIn(s, 0, 1460, 2969, 1520))
      spans.emplace_back(std::fmin(g.x1, g.x2), std::fmax(g.x1, g.x2));
    std::sort(spans.begin(), spans.end());
    std::vector<float> centres;
    float left = 0.f, right = -1e9f;
    for (const auto& [l, r] : spans) {
      if (l - right > 40.f) {
        if (right > -1e9f) centres.push_back((left + right) / 2.f);
        left = l;
      }
      right = std::fmax(right, r);
    }
    if (right > -1e9f) centres.push_back((left + right) / 2.f);
    return centres;
  }
};

TEST_F(LabelsTest, KeywordsChooseTheLabelType) {
  struct Case {
    const char* key;
    int type;
  } cases[] = {{"NONE", 0}, {"float", 1}, {"EXP", 2}, {"fexp", 13}, {"USER", 12}, {"DATE", 14}};
  for (const Case& c : cases) {
    LABELS(c.key, "X");
    EXPECT_EQ(x().labelType, c.type) << c.key;
  }
  ::testing::internal::CaptureStdout();
  LABELS("EXPO", "X");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning   2: Incorrect parameter in LABELS!   (EXPO)\n");
  EXPECT_EQ(x().labelType, 14);
  finish();
}

TEST_F(LabelsTest, TextsOfTheLabelKinds) {
  openExample();
  x().digits = 1;
  x().labelType = 13;
  EXPECT_EQ(detail::GLABXY(0.5f, 0, 0, 1), "5.0E-1");
  x().labelType = 2;
  EXPECT_EQ(detail::GLABXY(2000.f, 0, 0, 1), "2.0*10[3$");
  x().labelType = 1;
  x().logLabelForm = 2;
  EXPECT_EQ(detail::GLABXY(2.f, 0, 1, 1), "100.0");  // 10^2 on a logarithmic axis
  x().logLabelForm = 1;
  x().digits = -1;
  EXPECT_EQ(detail::GLABXY(2.f, 0, 1, 1), "10[2");

  BASDAT(1, 1, 2000);
  x().labelType = 14;
  EXPECT_EQ(detail::GLABXY(60.2f, 0, 0, 1), "1-Mar-2000");

  ENDGRF();  // user label texts are set at page level
  LABELS("USER", "X");
  EXPECT_EQ(detail::GLABXY(1.f, 3, 0, 1), "");
  USRLAB("a|bb||" + std::string(40, 'd') + "|e", "X");
  EXPECT_EQ(detail::GLABXY(1.f, 1, 0, 1), "bb");
  EXPECT_EQ(detail::GLABXY(1.f, 2, 0, 1), "");
  EXPECT_EQ(detail::GLABXY(1.f, 3, 0, 1), std::string(32, 'd'));  // cut to 32 characters
  EXPECT_EQ(detail::GLABXY(1.f, 5, 0, 1), "");
  finish();
}

TEST_F(LabelsTest, AutomaticDigitsComeFromTheFirstLabelAndTheStep) {
  LABDIG(-2, "Y");
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.25f);
  EXPECT_EQ(detail::state().axis.axes[1].digits, 2);
  EXPECT_EQ(detail::GLABXY(-0.75f, 0, 0, 2), "-0.75");
  finish();
}

TEST_F(LabelsTest, PositionAndRangeChooseWhichLabelsAndWhere) {
  LABPOS("CENT", "X");  // between the ticks: five labels, half a step on
  openExample();
  const auto between = labelCentres(finish());
  ASSERT_EQ(between.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(between[i], 550.f + 399.8f * static_cast<float>(i), 3.f) << i;
}

TEST_F(LabelsTest, RangeOnlyFirstAndLast) {
  x().labelRange = 4;
  openExample();
  const auto centres = labelCentres(finish());
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_NEAR(centres[0], 350.f, 3.f);
  EXPECT_NEAR(centres[1], 2349.f, 3.f);
}

TEST_F(LabelsTest, RangeOfOnlyFirstAndLastOnAnAxisWithoutSteps) {
  x().labelRange = 4;  // zero label steps: the first label alone, and no endless loop
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 1.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  EXPECT_EQ(labelCentres(finish()).size(), 1u);
}

TEST_F(LabelsTest, MonthlyDateAxisPutsTicksAndLabelsOnTheFirstOfEachMonth) {
  COMPLX();
  BASDAT(1, 1, 2000);
  LABELS("DATE", "X");
  DATINT(1, 1, "X");
  EXPECT_EQ(detail::GLABXY(31.f, 1, 0, 1), "1-Feb-2000");
  DATFMT("NONE", "SHORT", "NONE", "X");  // month names alone, for the test below
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 366.f, 0.f, 30.f, -1.f, 1.f, -1.f, 0.5f);
  EXPECT_EQ(detail::GLABXY(31.f, 1, 0, 1), "Feb");
  const auto s = finish();
  // Days 0, 31 and 60 at 350.5 + 1999 / 366 * day, truncated.
  for (float x : {350.f, 519.f, 678.f}) EXPECT_EQ(countSegments(s, x, 1425, x, 1449), 1) << x;
  EXPECT_EQ(countSegments(s, 514, 1425, 514, 1449), 0);  // no regular 30-day ticks
  const auto centres = labelCentres(s);
  ASSERT_EQ(centres.size(), 13u);  // the first of every month and 1 January 2001
  EXPECT_NEAR(centres[1], 519.f, 3.f);
}

TEST_F(LabelsTest, WidestLabelOfAnAxis) {
  openExample();
  int widest = 0;
  detail::MAXNUY(-1.f, 1.f, -1.f, 0.5f, 2, widest);
  const int positive = std::max({NLMESS("0.0"), NLMESS("0.5"), NLMESS("1.0")});
  EXPECT_EQ(widest, std::max({NLMESS("-1.0"), NLMESS("-0.5"), positive}));
  detail::state().axis.crossed = 1;  // negative labels are not measured
  detail::MAXNUY(-1.f, 1.f, -1.f, 0.5f, 2, widest);
  EXPECT_EQ(widest, positive);
  detail::state().axis.crossed = 0;
  finish();
}

}  // namespace
}  // namespace miralt::testing

namespace miralt::testing {
namespace {

// Height of the ink of the segments within a box.
float inkHeight(const std::vector<Segment>& s, float x1, float y1, float x2, float y2) {
  float top = 1e9f, bottom = -1e9f;
  for (const Segment& g : segmentsIn(s, x1, y1, x2, y2))
    top = std::fmin(top, std::fmin(g.y1, g.y2)), bottom = std::fmax(bottom, std::fmax(g.y1, g.y2));
  return bottom - top;
}

TEST_F(LabelsTest, LabelHeightOfOneAxisLeavesTheOthersAndTheTitle) {
  const std::string wrong = printed([] { LABHGT(0, "X"); });
  EXPECT_EQ(wrong, " <<<< Warning   2: Incorrect parameter in LABHGT!   (   0)\n");
  LABHGT(20, "X");
  EXPECT_EQ(x().labelHeight, 20);
  EXPECT_EQ(detail::state().axis.axes[1].labelHeight, 0);
  TITLIN("T", 1);
  openExample();
  TITLE();
  const std::vector<Segment> s = finish();
  // The last x label "10" below the axis end, the y label "1.0" left of the axis top and
  // the title above the axis: digits and capitals are h - 1 high.
  EXPECT_NEAR(inkHeight(s, 2300.f, 1440.f, 2400.f, 1560.f), 19.f, 0.6f);
  EXPECT_NEAR(inkHeight(s, 200.f, 250.f, 330.f, 300.f), 35.f, 0.6f);
  EXPECT_NEAR(inkHeight(s, 1300.f, 0.f, 1400.f, 60.f), 35.f, 0.6f);
  EXPECT_EQ(detail::state().text.height, 36);  // the current height is given back
}

}  // namespace
}  // namespace miralt::testing
