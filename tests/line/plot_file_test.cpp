// Lines through the whole library onto real outputs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <filesystem>
#include <vector>

#include "core/state.h"
#include "core/text_utils.h"
#include "device/platform/raster_buffer.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/child_process.h"
#include "support/console.h"
#include "support/hpgl_drawing.h"
#include "support/raster_pixels.h"
#include "support/scratch.h"

namespace miralt {
namespace {

using PlotFileTest = miralt::testing::LibraryTest;

std::string plotFileText() {
  const std::string name = detail::state().device.plotFileName;
  miralt::testing::printed(MIRFIN);  // the protocol stays off the test output
  return miralt::testing::readFile(name);
}

TEST_F(PlotFileTest, HpglLinesDashesAndThePageWindow) {
  METAFL("HPA4");  // 4 plotter units per plot unit, y turned up
  MIRINI();
  LINE(100, 200, 300, 200);
  LINTYP(2);
  LINE(0, 1000, 35, 1000);
  LINTYP(0);
  LINE(2900, 50, 3100, 50);  // leaves the page: cut at its edge, x = 2969
  std::string text = plotFileText();
  std::erase(text, '\n');
  EXPECT_NE(text.find("PU400,7596;PD1200,7596;"
                      "PU0,4396;PD40,4396;PU80,4396;PD120,4396;PU140,4396;"
                      "PU11600,8196;PD11876,8196;PU0,8396;PU0,0;"),
            std::string::npos)
      << text;
}

// Wide lines on the raster output, read back from its pixels (white lines on black).
TEST_F(PlotFileTest, WideLinesOnARasterAreAsWideAsAskedAndKeepTheirCaps) {
  METAFL("VIRT");  // the raster buffer stays in memory
  MIRINI();
  const float s = detail::state().device.scale;  // about 0.29 pixels per plot unit
  const auto pixel = [s](float x, float y) {
    detail::QQSTRK();
    const detail::RasterBuffer& r = *detail::state().device.device->raster();
    return r.qqvrpx(static_cast<int>(s * x + 0.5f), static_cast<int>(s * y + 0.5f), 0);
  };
  // Pixels lit in the column through x from y0 to y1 (plot coordinates).
  const auto column = [&](float x, float y0, float y1) {
    int lit = 0;
    for (float y = y0; y <= y1; y += 1.f / s) lit += pixel(x, y) != 0;
    return lit;
  };
  struct Case {
    int width, y;
  } widths[] = {{1, 300}, {20, 500}, {40, 800}, {100, 1200}};
  for (const Case& c : widths) {
    LINWID(c.width);
    LINE(300, c.y, 1500, c.y);
    const float y = static_cast<float>(c.y);
    const int asked = std::max(1, static_cast<int>(static_cast<float>(c.width) * s + 0.5f));
    EXPECT_NEAR(column(900.f, y - 100.f, y + 100.f), asked, 1) << c.width;
  }

  // Slanting lines are filled without pinholes, though the outlines meet the pixel grid
  // at their own rounded ends.
  LINWID(60);
  int holes = 0;
  for (float angle : {0.3f, 0.65f, 1.1f}) {
    ERASE();
    const float dx = std::cos(angle), dy = std::sin(angle);
    detail::QQMOVE(1000.f - 600.f * dx, 1000.f - 600.f * dy);
    detail::QQDRAW(1000.f + 600.f * dx, 1000.f + 600.f * dy);
    for (float t = -560.f; t <= 560.f; t += 1.f) {
      for (float u = -24.f; u <= 24.f; u += 1.f) {
        holes += pixel(1000.f + dx * t - dy * u, 1000.f + dy * t + dx * u) == 0;
      }
    }
  }
  EXPECT_EQ(holes, 0);
  ERASE();

  // The ends of a 150 wide line, 40 units past its end: lit only by the square and round
  // caps; 60 to the side of that only by the square cap (10 units outside the round one).
  LINWID(150);
  for (int cap : {0, 1, 2}) {
    detail::state().line.capMode = cap;
    const float y = 1300.f + 250.f * static_cast<float>(cap);
    LINE(1800, static_cast<int>(y), 2600, static_cast<int>(y));
    EXPECT_EQ(pixel(2640.f, y) != 0, cap != 0) << cap;
    EXPECT_EQ(pixel(2660.f, y - 60.f) != 0, cap == 2) << cap;
    EXPECT_EQ(pixel(1740.f, y + 60.f) != 0, cap == 2) << cap;
    EXPECT_NE(pixel(2590.f, y - 70.f), 0) << cap;  // inside the line the width is full
  }
  miralt::testing::printed(MIRFIN);  // the protocol stays off the test output
}

// A corner, a sharp turn and both ends on the page, and a dot, in the current width and
// window.
struct WideShapes {
  static constexpr float kCorners[4][2] = {{300.f, 500.f}, {1400.f, 700.f}, {1500.f, 1600.f}, {2600.f, 900.f}};
  static constexpr float kDot[2] = {400.f, 1900.f};
  bool circle;  // else the page's window
  static constexpr float kCircleX = 1500.f, kCircleY = 1000.f, kCircleRadius = 700.f;

  void draw() const {
    detail::LineState& l = detail::state().line;
    l.circleClip = circle ? 1 : 0;
    l.circleX = kCircleX, l.circleY = kCircleY, l.circleRadius = kCircleRadius;
    detail::QQMOVE(kCorners[0][0], kCorners[0][1]);
    for (int i = 1; i < 4; ++i) detail::QQDRAW(kCorners[i][0], kCorners[i][1]);
    detail::QQSTRK();
    detail::QQMOVE(kDot[0], kDot[1]);
    detail::QQDRAW(kDot[0], kDot[1]);
    detail::QQSTRK();
    l.circleClip = 0;
  }

  // How far (x, y) lies outside the shapes as geometry would draw them (negative inside):
  // each segment is its band cut by the bisectors of its joins (mitres: every turn here is
  // within the mitre limit) or by its end, butt, round or square; the dot of a butt line
  // is a stroke along x.
  float beyond(float x, float y, float d, int cap) const {
    float v = std::numeric_limits<float>::infinity();
    const auto unit = [](float ax, float ay) {
      const float n = std::hypot(ax, ay);
      return std::array<float, 2>{ax / n, ay / n};
    };
    for (int s = 0; s < 3; ++s) {
      const float* a = kCorners[s];
      const float* b = kCorners[s + 1];
      const auto u = unit(b[0] - a[0], b[1] - a[1]);
      float piece = std::fabs(-u[1] * (x - a[0]) + u[0] * (y - a[1])) - d;
      const float endExtra = cap == 2 ? d : 0.f;
      if (s == 0) {
        piece = std::fmax(piece, -(u[0] * (x - a[0]) + u[1] * (y - a[1])) - endExtra);
      } else {
        const auto in = unit(a[0] - kCorners[s - 1][0], a[1] - kCorners[s - 1][1]);
        const auto bis = unit(in[0] + u[0], in[1] + u[1]);
        piece = std::fmax(piece, -(bis[0] * (x - a[0]) + bis[1] * (y - a[1])));
      }
      if (s == 2) {
        piece = std::fmax(piece, u[0] * (x - b[0]) + u[1] * (y - b[1]) - endExtra);
      } else {
        const auto out = unit(kCorners[s + 2][0] - b[0], kCorners[s + 2][1] - b[1]);
        const auto bis = unit(u[0] + out[0], u[1] + out[1]);
        piece = std::fmax(piece, bis[0] * (x - b[0]) + bis[1] * (y - b[1]));
      }
      v = std::fmin(v, piece);
    }
    const float dx = std::fabs(x - kDot[0]), dy = std::fabs(y - kDot[1]);
    if (cap == 1) {
      for (int i : {0, 3}) v = std::fmin(v, std::hypot(x - kCorners[i][0], y - kCorners[i][1]) - d);
      v = std::fmin(v, std::hypot(dx, dy) - d);
    } else {
      v = std::fmin(v, std::fmax(dx - d, dy - (cap == 2 ? d : 0.f)));
    }
    if (circle) v = std::fmax(v, std::hypot(x - kCircleX, y - kCircleY) - kCircleRadius);
    return v;
  }
};

// Half the width of the software outlines of the current line, in plot units.
float outlineHalfWidth() {
  const detail::LineState& l = detail::state().line;
  return static_cast<float>(static_cast<int>(static_cast<float>(l.width) * l.resolution + 0.5f)) *
         0.5f / l.resolution;
}

// Where a drawing differs from the geometry: points well inside left bare, points well
// outside covered.
struct Mismatch {
  long long inside = 0, bare = 0, stray = 0;
  void add(float beyond, float tolerance, bool drawn) {
    inside += beyond < 0.f;
    bare += beyond < -tolerance && !drawn;
    stray += beyond > tolerance && drawn;
  }
};

// Each way of drawing a wide line in each window: 60 outlines a side, every one drawn, and
// 133, filled or hatched inside the outermost two.
struct WideCase {
  int width;
  bool circle;
  int cap;
  std::string name() const {
    return std::to_string(width) + (circle ? " in the circle" : " on the page") + ", cap " +
           std::to_string(cap);
  }
};

std::vector<WideCase> wideCases() {
  std::vector<WideCase> cases;
  for (int width : {180, 400})
    for (bool circle : {false, true})
      for (int cap : {0, 1, 2}) cases.push_back({width, circle, cap});
  return cases;
}

// The cells of 2 x 2 plot units of the page that the plotter's segments pass through.
constexpr int kCell = 2, kColumns = 2970 / kCell + 1, kRows = 2100 / kCell + 1;
std::vector<bool> plotterCells(const std::vector<miralt::testing::Segment>& segments) {
  std::vector<bool> lit(static_cast<std::size_t>(kColumns) * kRows);
  for (const miralt::testing::Segment& g : segments) {
    const int steps = static_cast<int>(2.f * std::hypot(g.x2 - g.x1, g.y2 - g.y1)) + 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const int cx = static_cast<int>((g.x1 + t * (g.x2 - g.x1)) / kCell + 0.5f);
      const int cy = static_cast<int>((g.y1 + t * (g.y2 - g.y1)) / kCell + 0.5f);
      if (cx >= 0 && cx < kColumns && cy >= 0 && cy < kRows)
        lit[static_cast<std::size_t>(cy) * kColumns + static_cast<std::size_t>(cx)] = true;
    }
  }
  return lit;
}

// Wide lines are held to their geometry in a window holding the page and in a circle
// cutting through them: on a raster every pixel more than 1.5 pixels inside is lit, and
// none that far outside. Every outline leaves a few pinholes where neighbouring outlines
// fan out (mitre tips, square corners, the circle's edge: the circle drawn that way left
// about 170); the filled inside leaves none.
TEST_F(PlotFileTest, WideLinesOnARasterCoverTheirShape) {
  METAFL("VIRT");
  MIRINI();
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  const float s = detail::state().device.scale;
  for (const WideCase& c : wideCases()) {
    LINWID(c.width);
    detail::state().line.capMode = c.cap;
    ERASE();
    const WideShapes shapes{c.circle};
    shapes.draw();
    const float d = outlineHalfWidth();
    Mismatch m;
    for (int py = 0; py < r.height(); ++py) {
      for (int px = 0; px < r.width(); ++px) {
        const float beyond = shapes.beyond(static_cast<float>(px) / s, static_cast<float>(py) / s, d, c.cap);
        m.add(beyond * s, 1.5f, r.qqvrpx(px, py, 0) != 0);
      }
    }
    EXPECT_GT(m.inside, 20000) << c.name();
    EXPECT_LE(m.bare, c.width < 200 ? 200 : 0) << c.name();
    EXPECT_EQ(m.stray, 0) << c.name();
  }
  miralt::testing::printed(MIRFIN);
}

// Where the output has no polygon fill, the inside of a very wide line is hatched as one
// region (lines 2 units apart, each drawn once) instead of by every outline. Read back
// from the plotter onto cells of 2 x 2 units: every cell more than a cell inside the
// geometry is drawn on, none that far outside.
TEST_F(PlotFileTest, WideLinesOnAPlotterCoverTheirShape) {
  for (const WideCase& c : wideCases()) {
    METAFL("HPA4");
    SETFIL("wide.hpg");
    FILMOD("DELETE");
    MIRINI();
    LINWID(c.width);
    detail::state().line.capMode = c.cap;
    const WideShapes shapes{c.circle};
    shapes.draw();
    const float d = outlineHalfWidth();
    miralt::testing::printed(MIRFIN);
    const std::vector<bool> drawn =
        plotterCells(miralt::testing::readHpglSegments(miralt::testing::readFile("wide.hpg")));
    Mismatch m;
    for (int cy = 0; cy < kRows; ++cy) {
      for (int cx = 0; cx < kColumns; ++cx) {
        m.add(shapes.beyond(static_cast<float>(cx * kCell), static_cast<float>(cy * kCell), d, c.cap),
              kCell, drawn[static_cast<std::size_t>(cy) * kColumns + static_cast<std::size_t>(cx)]);
      }
    }
    EXPECT_GT(m.inside, 80000) << c.name();
    EXPECT_EQ(m.bare, 0) << c.name();
    EXPECT_EQ(m.stray, 0) << c.name();
  }
}

// The dashes of a very wide line each hatched up to a page of rows. Drawn in one call, its
// pieces' hatches are one union written once, and once a piece has covered the window the
// rest shows nothing new: the plotter gets the cells it gets when each dash is drawn as a
// line of its own (but for dash ends that the two walks round apart), and where the dashes
// cover the window, in a fraction of the lines.
TEST_F(PlotFileTest, DashedVeryWideLinesAreHatchedOnceACall) {
  const float x[] = {500.f, 2500.f, 800.f}, y[] = {1800.f, 1600.f, 300.f};
  struct Case {
    int width, cap;
  } cases[] = {{400, 0}, {1358, 1}, {15455, 1}};  // crossing; covering each other; the page
  const auto plot = [&](const Case& c, bool oneCall) {
    METAFL("HPA4");
    SETFIL("wide.hpg");
    FILMOD("DELETE");
    MIRINI();
    LINWID(c.width);
    LINTYP(7);
    detail::LineState& l = detail::state().line;
    l.capMode = c.cap;
    if (oneCall) {
      detail::STRTQQ(x[0], y[0]);
      detail::connectPoints(x + 1, y + 1, 2);
    } else {  // the same dashes, each a line of its own
      const std::vector<int> dash(l.dash.begin(), l.dash.begin() + l.dashCount);
      std::size_t element = 0;
      float left = static_cast<float>(dash[0]);
      bool down = true;
      detail::QQMOVE(x[0], y[0]);
      for (int i = 1; i < 3; ++i) {
        const float length = std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
        float at = 0.f;
        while (length - at >= left) {
          at += left;
          const float t = at / length;
          const float px = x[i - 1] + t * (x[i] - x[i - 1]), py = y[i - 1] + t * (y[i] - y[i - 1]);
          down ? detail::QQDRAW(px, py) : detail::QQMOVE(px, py);
          down = !down;
          element = (element + 1) % dash.size();
          left = static_cast<float>(dash[element]);
        }
        down ? detail::QQDRAW(x[i], y[i]) : detail::QQMOVE(x[i], y[i]);
        left -= length - at;
      }
    }
    detail::QQSTRK();
    miralt::testing::printed(MIRFIN);
    return miralt::testing::readHpglSegments(miralt::testing::readFile("wide.hpg"));
  };
  for (const Case& c : cases) {
    const std::vector<miralt::testing::Segment> once = plot(c, true), apart = plot(c, false);
    const std::vector<bool> a = plotterCells(apart), b = plotterCells(once);
    long long both = 0, missing = 0, added = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      both += a[i] && b[i];
      missing += a[i] && !b[i];
      added += b[i] && !a[i];
    }
    EXPECT_GT(both, 50000) << c.width;
    EXPECT_LT(missing, both / 200) << c.width;
    EXPECT_LT(added, both / 200) << c.width;
    if (c.width > 10000) {
      EXPECT_LT(once.size() * 20, apart.size()) << once.size();
    }
  }
}

// Hatching is taken only where it draws fewer lines than the outlines: a long vertical
// line 200 wide keeps its 67 outlines a side (hatching would take about 950 rows), a
// horizontal one is hatched in about 100.
TEST_F(PlotFileTest, VeryWideLinesTakeTheCheaperOfHatchAndOutlines) {
  const auto segments = [](int x1, int y1, int x2, int y2) {
    METAFL("HPA4");
    SETFIL("wide.hpg");
    FILMOD("DELETE");
    MIRINI();
    LINWID(200);
    LINCAP("BUTT");
    LINE(x1, y1, x2, y2);
    miralt::testing::printed(MIRFIN);
    return miralt::testing::readHpglSegments(miralt::testing::readFile("wide.hpg")).size();
  };
  const std::size_t vertical = segments(1000, 100, 1000, 2000),
                    horizontal = segments(100, 1000, 2000, 1000);
  EXPECT_GT(vertical, 4u * 60u);
  EXPECT_LT(vertical, 4u * 70u);
  EXPECT_LT(horizontal, 150u);
}

// On outputs without a polygon fill a line wider than the window cost every outline up to
// the window's reach for each of its buffers: a 5000-point curve wrote 640 MB of GKSM.
// Hatched as one region per buffer, it costs rows of the window.
TEST_F(PlotFileTest, VeryWideCurvesOnLineOutputsWriteLittle) {
  for (const char* output : {"GKSM", "CGM", "HPGL", "JAVA"}) {
    const miralt::testing::ChildOutcome outcome = miralt::testing::runInChild(10, [output] {
      METAFL(output);
      SETFIL("plot");
      MIRINI();
      GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
      LINWID(15455);
      std::vector<float> x(5000), y(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) {  // a zigzag over the axis system
        x[i] = static_cast<float>(i % 7) * 1.5f;
        y[i] = static_cast<float>(i * 37 % 11) * 0.9f;
      }
      CURVE(x.data(), y.data(), static_cast<int>(x.size()));
      MIRFIN();
    });
    EXPECT_TRUE(outcome.clean()) << output << ": " << outcome.describe();
    std::error_code ec;
    EXPECT_LT(std::filesystem::file_size("plot", ec), 8u << 20) << output;
    EXPECT_FALSE(ec) << output;
    std::filesystem::remove("plot", ec);
  }
}

}  // namespace
}  // namespace miralt
