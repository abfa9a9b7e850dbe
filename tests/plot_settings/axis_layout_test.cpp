#include <gtest/gtest.h>

#include <cmath>

#include "plot_settings/plot_fixture.h"

namespace miralt::testing {
namespace {

// The displacement plot's axis system: x 0..10 at 350..2349, y -1..1 at 1425..276.
class AxisLayoutTest : public PlotTest {
 protected:
  std::vector<Stroke> axes() {
    displacementAxes();
    detail::QQSTRK();
    return trace->lines();
  }
};

TEST_F(AxisLayoutTest, NameHeight) {
  NAME("EEEE", "X");
  NAMHGT(72);
  // Below the labels (ticks 24, label distance 24, labels 36 high) lies only the name.
  std::vector<Stroke> name;
  for (const Stroke& s : axes())
    if (s.minY() > 1425.f + 84.f) name.push_back(s);
  const Stroke all = merged(name);
  ASSERT_FALSE(all.points.empty());
  EXPECT_NEAR(all.maxY() - all.minY(), 71.f, 1.f);
  EXPECT_NEAR(all.minX(), 350.f + (2000.f - 4.f * 71.f) / 2.f, 1.f);
}

// Strokes below the lower x axis and its ticks, near the label of x value 4 (at 1149.5).
std::vector<Stroke> labelAtFour(const std::vector<Stroke>& strokes) {
  std::vector<Stroke> out;
  for (const Stroke& s : strokes)
    if (s.minY() > 1450.f && s.minX() > 1000.f && s.maxX() < 1300.f) out.push_back(s);
  return out;
}

TEST_F(AxisLayoutTest, LabelRotationTurnsTheTexts) {
  struct Case {
    const char* key;
    int angle;
  };
  const Case cases[] = {{"HORI", 0}, {"UP", 90}, {"down", 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    LABROT(c.key, "X");
    const auto label = labelAtFour(axes());
    ENDGRF();
    EXPECT_TRUE(sameShape(label, textStrokes("4.0", c.angle)));
    // Centred on the tick at 1149.5, but for the glyphs' side bearings.
    const Stroke all = merged(label);
    EXPECT_NEAR((all.minX() + all.maxX()) / 2.f, 1149.5f, 8.f);
  }
}

TEST_F(AxisLayoutTest, UserLabelsReplaceTheNumbers) {
  USRLAB("zero|two|four|six", "X");
  LABELS("USER", "X");
  EXPECT_TRUE(sameShape(labelAtFour(axes()), textStrokes("four")));
}

// Vertical strokes at x from y1 to y2 (in either direction), within half a unit.
int ticksAt(const std::vector<Stroke>& strokes, float x, float y1, float y2) {
  int n = 0;
  for (const Stroke& s : strokes) {
    if (s.points.size() == 2 && std::fabs(s.minX() - x) < 0.5f && std::fabs(s.maxX() - x) < 0.5f &&
        std::fabs(s.minY() - std::min(y1, y2)) < 0.5f && std::fabs(s.maxY() - std::max(y1, y2)) < 0.5f)
      ++n;
  }
  return n;
}

TEST_F(AxisLayoutTest, TickPositionAndLength) {
  struct Case {
    const char* key;
    float from, to;  // major tick at x 750 on the lower axis (y 1425)
  };
  const Case cases[] = {{"OUT", 1425, 1465}, {"IN", 1425, 1385}, {"CENT", 1405, 1445}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TICPOS(c.key, "X");
    TICLEN(40, 20);
    const auto strokes = axes();
    ENDGRF();
    EXPECT_EQ(ticksAt(strokes, 750.f, c.from, c.to), 1);
    trace->strokes.clear();
  }
}

TEST_F(AxisLayoutTest, SidesChooseWhatEachAxisDraws) {
  AXSIDE(1, 3, 4, 0);  // lower: line; right: labels; upper: everything; left: nothing
  NAME("EEEE", "XY");
  const auto strokes = axes();
  int above = 0, right = 0, left = 0, below = 0;
  for (const Stroke& s : strokes) {
    above += s.maxY() < 276.f - 30.f;                     // labels and name of the upper axis
    right += s.minX() > 2349.f + 30.f;                   // labels of the right axis
    left += s.maxX() < 349.f && s.minY() > 300.f;        // nothing left of the frame
    below += s.minY() > 1450.f;                          // nothing below it
  }
  EXPECT_GT(above, 10);
  EXPECT_GT(right, 10);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(below, 0);
}

TEST_F(AxisLayoutTest, NoAxesLeavesTheFrameAlone) {
  NOAXES();
  const auto strokes = axes();
  ASSERT_FALSE(strokes.empty());
  for (const Stroke& s : strokes) {
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      const TracePoint a = s.points[i - 1], b = s.points[i];
      const auto along = [](float u, float v, float edge) {
        return std::fabs(u - edge) < 0.5f && std::fabs(v - edge) < 0.5f;
      };
      EXPECT_TRUE(along(a.x, b.x, 350.f) || along(a.x, b.x, 2349.f) || along(a.y, b.y, 276.f) ||
                  along(a.y, b.y, 1425.f))
          << a.x << " " << a.y << " " << b.x << " " << b.y;
    }
  }
}

TEST_F(AxisLayoutTest, ColoursOfPartsAndFrame) {
  AXSCLR(5, "LABELS", "X");
  AXSCLR(6, "TICKS", "XY");
  FRMCLR(7);
  FRMTHK(3);
  SETCLR(9);
  const auto strokes = axes();
  EXPECT_EQ(detail::state().colour.current, 9);
  int labels = 0, ticks = 0, frame = 0;
  for (const Stroke& s : strokes) {
    if (s.minY() > 1450.f && s.maxY() < 1530.f) {
      EXPECT_EQ(s.colour, 5);
      ++labels;
    }
    if (ticksAt({s}, s.minX(), 1425.f, 1449.f) == 1) {
      EXPECT_EQ(s.colour, 6);
      ++ticks;
    }
    if (s.colour == 7) ++frame;
  }
  EXPECT_GT(labels, 6);
  EXPECT_GE(ticks, 6);
  EXPECT_GE(frame, 3);  // three nested rectangles
}

TEST_F(AxisLayoutTest, NamePlacement) {
  NAME("EEEE", "X");
  NAMALN("START", "X");
  NAMDST(100, "X");
  LABDST(50, "X");
  std::vector<Stroke> name;
  for (const Stroke& s : axes())
    if (s.minY() > 1425.f + 24.f + 50.f + 36.f) name.push_back(s);
  const Stroke all = merged(name);
  ASSERT_FALSE(all.points.empty());
  EXPECT_NEAR(all.minX(), 350.f, 1.f);
  // Below ticks (24), label distance (50), labels (36) and name distance (100).
  EXPECT_NEAR(all.minY(), 1425.f + 24.f + 50.f + 36.f + 100.f, 2.f);
}

TEST_F(AxisLayoutTest, LeftLabelsAlignment) {
  // The left axis labels "-1.0" (the widest) at y 1425 and "0.0" at y 850.
  const auto edges = [&](const char* key) {
    LABALN(key, "Y");
    float minus[2] = {1e9f, -1e9f}, zero[2] = {1e9f, -1e9f};
    for (const Stroke& s : axes()) {
      if (s.maxX() >= 330.f) continue;
      float* e = std::fabs(s.minY() - 1425.f) < 40.f ? minus : std::fabs(s.minY() - 850.f) < 40.f ? zero : nullptr;
      if (e) e[0] = std::min(e[0], s.minX()), e[1] = std::max(e[1], s.maxX());
    }
    ENDGRF();
    trace->strokes.clear();
    return std::pair{minus[0] - zero[0], minus[1] - zero[1]};
  };
  const auto right = edges("RIGHT");
  EXPECT_NEAR(right.second, 0.f, 1.f);  // flush at the axis
  EXPECT_LT(right.first, -20.f);
  const auto left = edges("LEFT");
  EXPECT_NEAR(left.first, 0.f, 1.f);  // flush at the outer edge
  EXPECT_GT(left.second, 20.f);
}

TEST_F(AxisLayoutTest, CrossedAxesMeetAtTheOrigin) {
  AXSCRS("CROSS");
  const auto strokes = axes();
  // The x axis line at y = 0 (850.5), the y axis line at x = 0, the left edge here.
  bool xLine = false;
  for (const Stroke& s : strokes)
    xLine = xLine || (s.points.size() == 2 && s.maxX() - s.minX() > 1990.f && std::fabs(s.minY() - 850.5f) <= 1.f);
  EXPECT_TRUE(xLine);
  ENDGRF();
  const std::string out = printed([] { GRAF(1.f, 10.f, 1.f, 2.f, -1.f, 1.f, -1.f, 0.5f); });
  EXPECT_NE(out.find("No origin found for crossed axis system"), std::string::npos) << out;
  EXPECT_EQ(detail::state().core.level, 1);
}

TEST_F(AxisLayoutTest, CentringMovesTheSystemToTheMiddleOfThePage) {
  CENTRE();
  const auto strokes = axes();
  const float shiftY = detail::state().page.originShiftY;
  EXPECT_NE(shiftY, 0.f);
  // The frame's lower edge arrives shifted.
  bool shifted = false;
  for (const Stroke& s : strokes)
    shifted = shifted || (s.maxX() - s.minX() > 1990.f && std::fabs(s.minY() - (1425.f + shiftY)) < 1.f);
  EXPECT_TRUE(shifted);
}

}  // namespace
}  // namespace miralt::testing
