// Lines through the whole library onto real outputs.
#include <gtest/gtest.h>

#include <cmath>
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

// A corner, a sharp turn and both ends on the page, and a dot, in the current width. A
// circular window holding the page keeps every outline of a very wide line.
void drawWideShapes(bool circle) {
  detail::LineState& l = detail::state().line;
  l.circleClip = circle ? 1 : 0;
  l.circleX = 1500.f, l.circleY = 1000.f, l.circleRadius = 5000.f;
  detail::QQMOVE(300.f, 500.f);
  detail::QQDRAW(1400.f, 700.f);
  detail::QQDRAW(1500.f, 1600.f);
  detail::QQDRAW(2600.f, 900.f);
  detail::QQSTRK();
  detail::QQMOVE(400.f, 1900.f);
  detail::QQDRAW(400.f, 1900.f);
  detail::QQSTRK();
  l.circleClip = 0;
}

// A line needing more outlines than the output should draw is filled inside its outermost
// outlines. A circular window containing the page keeps every outline, so the two ways
// are drawn side by side: the same pixels but for a few along the edges and the
// outlines' pinholes.
TEST_F(PlotFileTest, VeryWideLinesAreFilledAndLookTheSame) {
  METAFL("VIRT");
  MIRINI();
  detail::LineState& l = detail::state().line;
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  const auto lit = [&r] { return miralt::testing::litPixels(r); };
  LINWID(400);  // 133 outlines each side
  for (int cap : {0, 1, 2}) {
    l.capMode = cap;
    ERASE();
    drawWideShapes(false);
    const std::vector<bool> filled = lit();
    ERASE();
    drawWideShapes(true);
    const std::vector<bool> outlined = lit();
    long long both = 0, missing = 0, added = 0;
    for (std::size_t i = 0; i < filled.size(); ++i) {
      both += filled[i] && outlined[i];
      missing += outlined[i] && !filled[i];
      added += filled[i] && !outlined[i];  // mostly pinholes of the outlines at ends and joins
    }
    EXPECT_GT(both, 100000) << cap;
    EXPECT_LT(missing, both / 500) << cap << ": " << missing << " of " << both;
    EXPECT_LT(added, both / 50) << cap << ": " << added << " of " << both;
  }
  miralt::testing::printed(MIRFIN);
}

// Where the output has no polygon fill, the inside of such a line is hatched as one region
// (lines 2 units apart, each drawn once) instead of by every outline. Drawn both ways on
// the plotter and read back onto cells of 2 x 2 units: the same cells but for a few along
// the edges.
TEST_F(PlotFileTest, VeryWideLinesAreHatchedWhereTheOutputCannotFill) {
  constexpr int kCell = 2, kColumns = 2970 / kCell + 1, kRows = 2100 / kCell + 1;
  const auto plot = [](int cap, bool circle) {
    METAFL("HPA4");
    SETFIL("wide.hpg");
    FILMOD("DELETE");
    MIRINI();
    LINWID(400);  // 133 outlines each side
    detail::state().line.capMode = cap;
    drawWideShapes(circle);
    miralt::testing::printed(MIRFIN);
    return miralt::testing::readHpglSegments(miralt::testing::readFile("wide.hpg"));
  };
  const auto cells = [&](const std::vector<miralt::testing::Segment>& segments) {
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
  };
  for (int cap : {0, 1, 2}) {
    const std::vector<miralt::testing::Segment> outlined = plot(cap, true),
                                                hatched = plot(cap, false);
    const std::vector<bool> a = cells(outlined), b = cells(hatched);
    long long both = 0, missing = 0, added = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      both += a[i] && b[i];
      missing += a[i] && !b[i];
      added += b[i] && !a[i];
    }
    EXPECT_GT(both, 100000) << cap;
    EXPECT_LT(missing, both / 1000) << cap << ": " << missing << " of " << both;
    EXPECT_LT(added, both / 1000) << cap << ": " << added << " of " << both;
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
