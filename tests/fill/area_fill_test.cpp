// Area fill through the device layer: device fill for the solid pattern where the output
// has one, software hatching everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "device/device.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/recording_device.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

struct Segment {
  float x1, y1, x2, y2;
};

using testing::RecordingDevice;

// The drawn pieces of the recorded points, in plot coordinates.
std::vector<Segment> segments(const RecordingDevice& d) {
  std::vector<Segment> out;
  float lastX = 0.f, lastY = 0.f;
  for (const testing::DevicePoint& p : d.points) {
    if (p.pen == 2) out.push_back({lastX, lastY, p.x, p.y});
    if (p.pen == 2 || p.pen == 3) lastX = p.x, lastY = p.y;
  }
  return out;
}

class AreaFillTest : public miralt::testing::LibraryTest {
 protected:
  // A page-level plot whose drawing is recorded; fills says whether the output fills
  // polygons itself.
  RecordingDevice& open(bool fills) {
    METAFL("HPA4");
    SETFIL("fill.hpgl");
    MIRINI();
    auto device = std::make_unique<RecordingDevice>();
    device->fillsPolygons = fills;
    RecordingDevice& d = *device;
    state().device.device = std::move(device);
    return d;
  }
};

const int kSquareX[] = {100, 1100, 1100, 100};
const int kSquareY[] = {100, 100, 1100, 1100};

TEST_F(AreaFillTest, SolidPatternUsesTheDeviceFillWhereThereIsOne) {
  RecordingDevice& d = open(true);
  SHDPAT(16);
  AREAF(kSquareX, kSquareY, 4);
  EXPECT_EQ(d.polygonSizes, std::vector<int>{4});
  EXPECT_TRUE(segments(d).empty());
}

TEST_F(AreaFillTest, SolidPatternOnTheScreenIsTheWindowsFill) {
  METAFL("XWIN");
  MIRINI();
  ASSERT_EQ(state().core.level, 1);
  SETCLR(50);
  SHDPAT(16);
  AREAF(kSquareX, kSquareY, 4);
  EXPECT_EQ(state().device.vectorCount, 0);  // no outline, no hatch lines
  // Inside the square the window shows the colour, outside it the page.
  const float s = state().device.scale;
  IMGINI();
  int inside = -1, outside = -1;
  RPIXEL(static_cast<int>(600 * s), static_cast<int>(600 * s), inside);
  RPIXEL(static_cast<int>(1300 * s), static_cast<int>(600 * s), outside);
  IMGFIN();
  EXPECT_EQ(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(AreaFillTest, SolidPatternElsewhereIsOutlineAndLinesTwoApart) {
  RecordingDevice& d = open(false);
  SHDPAT(16);
  AREAF(kSquareX, kSquareY, 4);
  QQSTRK();
  const std::vector<Segment> drawn = segments(d);
  ASSERT_GE(drawn.size(), 4u);
  // The outline comes first, from point 1 round to point 1.
  const float outline[4][4] = {{100, 100, 1100, 100}, {1100, 100, 1100, 1100},
                               {1100, 1100, 100, 1100}, {100, 1100, 100, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(drawn[i].x1, outline[i][0]);
    EXPECT_FLOAT_EQ(drawn[i].y1, outline[i][1]);
    EXPECT_FLOAT_EQ(drawn[i].x2, outline[i][2]);
    EXPECT_FLOAT_EQ(drawn[i].y2, outline[i][3]);
  }
  // Then horizontal lines across the square on every second plot unit.
  std::vector<Segment> lines(drawn.begin() + 4, drawn.end());
  ASSERT_EQ(lines.size(), 500u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FLOAT_EQ(lines[i].y1, 100.f + 2.f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(lines[i].y2, lines[i].y1);
    EXPECT_FLOAT_EQ(std::min(lines[i].x1, lines[i].x2), 100.f);
    EXPECT_FLOAT_EQ(std::max(lines[i].x1, lines[i].x2), 1100.f);
  }
}

// With a wide line the outline is wide, but the lines of the solid fill stay one unit:
// drawn wide, each of them 2 units apart would be stroked many times over.
TEST_F(AreaFillTest, SolidFillLinesStayThinUnderAWideLine) {
  RecordingDevice& d = open(false);
  SHDPAT(16);
  // The heights at which lines reach the square's left side, away from its corners.
  const auto endsWith = [&d](int width) {
    LINWID(width);
    d.points.clear();
    AREAF(kSquareX, kSquareY, 4);
    QQSTRK();
    std::set<float> heights;
    for (const testing::DevicePoint& p : d.points)
      if (std::fabs(p.x - 100.f) < 1e-3f && p.y > 130.f && p.y < 1070.f) heights.insert(p.y);
    return heights.size();
  };
  const std::size_t thin = endsWith(1);
  EXPECT_EQ(thin, 469u);  // 132, 134, ... 1068: one line every 2 units
  EXPECT_EQ(endsWith(23), thin);
  EXPECT_EQ(state().line.width, 23);  // the width holds for what follows
}

TEST_F(AreaFillTest, CrossedPatternsHatchTwoFamiliesAtRightAngles) {
  struct Case {
    int pattern;
    std::set<int> angles;
    float spacing;
  } cases[] = {{5, {45, 135}, 27.f}, {45151, {45, 135}, 27.f}, {120151, {30, 120}, 27.f},
               {10, {0, 90}, 27.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    RecordingDevice& d = open(true);
    SHDPAT(c.pattern);
    AREAF(kSquareX, kSquareY, 4);
    QQSTRK();
    EXPECT_TRUE(d.polygonSizes.empty());
    // Lines at 45 degrees rise to the right on the page (y grows downwards); each family
    // is told apart by its direction and placed by its distance from the origin.
    std::map<int, std::vector<float>> families;  // angle -> distances
    for (const Segment& s : segments(d)) {
      const double dx = s.x2 - s.x1, dy = s.y1 - s.y2;
      ASSERT_GT(std::hypot(dx, dy), 1.0);
      const double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      const int angle = static_cast<int>(std::lround(degrees + 360.0)) % 180;
      const double a = angle * std::numbers::pi / 180.0;
      families[angle].push_back(static_cast<float>(s.x1 * std::sin(a) + s.y1 * std::cos(a)));
    }
    std::set<int> angles;
    for (auto& [angle, distances] : families) {
      angles.insert(angle);
      std::sort(distances.begin(), distances.end());
      ASSERT_GT(distances.size(), 30u);
      for (std::size_t i = 1; i < distances.size(); ++i)
        EXPECT_NEAR(distances[i] - distances[i - 1], c.spacing, 0.05f);
    }
    EXPECT_EQ(angles, c.angles);
    state() = State{};
  }
}

TEST_F(AreaFillTest, DashedHatchKeepsTheCallersLineStyle) {
  RecordingDevice& d = open(false);
  LINTYP(2);  // and a dash walk left inside its pattern
  STRTQQ(0.f, 0.f);
  CONNQQ(13.f, 0.f);
  QQSTRK();
  d.points.clear();
  const LineState before = state().line;
  SHDPAT(17);  // horizontal lines 27 apart drawn with sparse dots
  AREAF(kSquareX, kSquareY, 4);
  QQSTRK();
  // Dots of length 1 every 21 units: far more pieces than hatch lines.
  EXPECT_GT(segments(d).size(), 37u * 40u);
  for (const Segment& s : segments(d)) EXPECT_LE(std::fabs(s.x2 - s.x1), 1.01f);
  const LineState& after = state().line;
  EXPECT_EQ(after.dash, before.dash);
  EXPECT_EQ(after.dashCount, before.dashCount);
  EXPECT_EQ(after.dashElement, before.dashElement);
  EXPECT_EQ(after.dashPen, before.dashPen);
  EXPECT_EQ(after.dashRemainder, before.dashRemainder);
  EXPECT_EQ(after.lineType, 2);
}

TEST_F(AreaFillTest, BadArgumentsWarn) {
  // At level 0 AREAF refuses; the level check of SHDPAT only records its name.
  CaptureStdout();
  AREAF(kSquareX, kSquareY, 4);
  SHDPAT(-3);
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning   3: Incorrect level in AREAF!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in SHDPAT!   (  -3)\n");

  RecordingDevice& d = open(false);
  SHDPAT(4);
  CaptureStdout();
  SHDPAT(-3);
  AREAF(kSquareX, kSquareY, 2);
  EXPECT_EQ(GetCapturedStdout(),
            " <<<< Warning   2: Incorrect parameter in SHDPAT!   (  -3)\n"
            " <<<< Warning   2: Incorrect parameter in AREAF!   (   2)\n");
  EXPECT_EQ(state().line.fill.pattern, 4);
  QQSTRK();
  EXPECT_TRUE(segments(d).empty());
}

TEST_F(AreaFillTest, SolidPatternOnAPlotterFileIsOutlineAndLines) {
  METAFL("HPA4");
  SETFIL("solid.hpgl");
  MIRINI();
  const float s = state().device.scale;
  SHDPAT(16);
  const int x[4] = {100, 300, 300, 100}, y[4] = {100, 100, 300, 300};
  AREAF(x, y, 4);
  MIRFIN();
  // The pen moves and draws in order, with their device points.
  struct Item {
    char pen;
    int x, y;
  };
  std::vector<Item> items;
  const std::string text = miralt::testing::readFile("solid.hpgl");
  for (std::size_t at = text.find('P'); at != std::string::npos; at = text.find('P', at + 1)) {
    Item item{text[at + 1], 0, 0};
    if ((item.pen == 'U' || item.pen == 'D') &&
        std::sscanf(text.c_str() + at + 2, "%d,%d", &item.x, &item.y) == 2)
      items.push_back(item);
  }
  while (!items.empty() && items.back().pen == 'U') items.pop_back();  // the closing moves
  ASSERT_EQ(items.size(), 5u + 2u * 100u);
  const std::string outline = "UDDDD";
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i].pen, outline[i]);
  EXPECT_EQ(items[4].x, items[0].x);
  EXPECT_EQ(items[4].y, items[0].y);
  // A hatch line from edge to edge every 2 plot units.
  for (std::size_t i = 5; i < items.size(); i += 2) {
    EXPECT_EQ(items[i].pen, 'U');
    EXPECT_EQ(items[i + 1].pen, 'D');
    EXPECT_EQ(items[i].y, items[i + 1].y);
    EXPECT_EQ(std::abs(items[i + 1].x - items[i].x), static_cast<int>(200 * s));
    if (i > 5) {
      EXPECT_EQ(std::abs(items[i].y - items[i - 2].y), static_cast<int>(2 * s));
    }
  }
  EXPECT_EQ(std::system("hp2xx -q -m png -f solid.png solid.hpgl >/dev/null 2>&1"), 0);
}

}  // namespace
}  // namespace miralt::detail
