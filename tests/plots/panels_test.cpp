// Panels: a grid of complete axis systems whose drawings stay apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "plot_fixture.h"
#include "support/command.h"
#include "support/ppm.h"

namespace miralt::testing {
namespace {

using PanelTest = PlotTest;

TEST_F(PanelTest, TwoByTwoPanelsWithTitlesAndNamesDoNotOverlap) {
  struct Case {
    int titleLine;
    bool textsAfterPanel;  // names and title given between PANEL and GRAF
  };
  for (const Case c : {Case{1, false}, Case{4, false}, Case{1, true}, Case{4, true}}) {
    const int titleLine = c.titleLine;
    SCOPED_TRACE(std::to_string(titleLine) + (c.textsAfterPanel ? " after" : " before"));
    std::vector<Box> boxes;
    for (int k = 1; k <= 4; ++k) {
      if (c.textsAfterPanel) PANEL(2, 2, k);
      NAME("Time in seconds", "X");
      NAME("Amplitude", "Y");
      TITLIN("Panel " + std::to_string(k), titleLine);
      if (!c.textsAfterPanel) PANEL(2, 2, k);
      // Strokes what is pending first, so the points recorded from `from` on are this panel's
      // alone; the call after ENDGRF flushes its last strokes before the box is taken.
      detail::QQSTRK();
      const std::size_t from = device->points.size();
      GRAF(0.f, 1000.f, 0.f, 200.f, -1000.f, 1000.f, -1000.f, 500.f);
      TITLE();
      const float x[] = {0.f, 1000.f}, y[] = {-1000.f, 1000.f};
      CURVE(x, y, 2);
      ENDGRF();
      detail::QQSTRK();
      boxes.push_back(boxOf(device->points, from));
    }
    // nxp and nyp are the page size in plot units, the bound for every box.
    const detail::PageState& p = detail::state().page;
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(boxes[i].x1, 0.f);
      EXPECT_GE(boxes[i].y1, 0.f);
      EXPECT_LE(boxes[i].x2, static_cast<float>(p.nxp));
      EXPECT_LE(boxes[i].y2, static_cast<float>(p.nyp));
      for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << " " << j;
    }
    // The panels use the page: each spans well over a third of it.
    EXPECT_GT(boxes[0].x2 - boxes[0].x1, p.nxp / 3.f);
    EXPECT_GT(boxes[0].y2 - boxes[0].y1, p.nyp / 3.f);
    // Blanks the title line and both names, so the next case does not also draw this case's texts.
    TITLIN(" ", titleLine);
    NAME(" ", "XY");
  }
}

// The upper panels' x names (red) and the lower panels' titles (blue) on a written
// picture: a clear band of at least a character height between their ink.
using PanelPictureTest = LibraryTest;

TEST_F(PanelPictureTest, UpperNamesStayClearOfLowerTitles) {
  startUnitPng("panels.png");
  const int red = INTRGB(1.f, 0.f, 0.f);
  for (int k = 1; k <= 4; ++k) {
    PANEL(2, 2, k);
    NAME("Time, gauge reading", "X");  // descenders reach down
    NAME("Amplitude", "Y");
    TITLIN("Panel " + std::to_string(k) + " (lgfq)", 1);
    // Only the upper panels (k 1 and 2) get red x names, and only the lower ones blue titles, so
    // each colour marks one side of the measured gap.
    AXSCLR(k <= 2 ? red : -1, "NAME", "X");
    GRAF(0.f, 1000.f, 0.f, 200.f, -1000.f, 1000.f, -1000.f, 500.f);
    COLOR(k <= 2 ? "FORE" : "BLUE");
    TITLE();
    // Restores the foreground colour so that later drawing is not blue.
    COLOR("FORE");
    ENDGRF();
  }
  const RgbPicture p = finishUnitPng("panels.png");
  ASSERT_GT(p.width, 0);
  // The start values lie outside any row, so the asserts below catch a picture lacking red or blue
  // ink.
  int nameBottom = -1, titleTop = p.height;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* c = p.at(x, y);
      // Rows grow downward: the lowest strongly red row is the names' bottom, the highest strongly
      // blue row the titles' top.
      if (c[0] > 200 && c[1] < 60 && c[2] < 60) nameBottom = std::max(nameBottom, y);
      if (c[2] > 200 && c[0] < 60 && c[1] < 60) titleTop = std::min(titleTop, y);
    }
  ASSERT_GE(nameBottom, 0);
  ASSERT_LT(titleTop, p.height);
  // For example, names ending at row 1000 need the titles to start at row 1036 or lower.
  EXPECT_GE(titleTop - nameBottom, 36);  // the default character height
}

// Position and length set after PANEL are what GRAF keeps, even with a title set.
TEST_F(PanelTest, AxisPositionAfterPanelWins) {
  PANEL(2, 2, 1);
  AXSPOS(400, 1500);
  AXSLEN(1000, 800);
  TITLIN("A title that PANEL would make room for", 1);
  GRAF(0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f);
  EXPECT_EQ(detail::state().axis.nxa, 400);
  EXPECT_EQ(detail::state().axis.nya, 1500);
  EXPECT_EQ(detail::state().axis.nxl, 1000);
}

TEST_F(PanelTest, BadPanelsWarnAndKeepTheLayout) {
  // Taken before the bad calls, so the end shows that none of them moved or resized the axis
  // system.
  const int nxa = detail::state().axis.nxa, nxl = detail::state().axis.nxl;
  EXPECT_EQ(printed([] {
              PANEL(2, 2, 5);
              PANEL(0, 2, 1);
              PANMRG(-5, 0, 0, 0);
              // Accepted without a warning by PANMRG itself; the following PANEL warns that they
              // leave its panel too small.
              PANMRG(1400, 1400, 0, 0);
              PANEL(1, 2, 1);
              // Margins whose sum leaves the integers leave no room either.
              PANMRG(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
              PANEL(1, 1, 1);
            }),
            " <<<< Warning   2: Incorrect parameter in PANEL!   (   5)\n"
            " <<<< Warning   2: Incorrect parameter in PANEL!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in PANMRG!   (  -5)\n"
            " <<<< Warning 184: Panel too small for its labels, names and title in PANEL!   (   1)\n"
            " <<<< Warning 184: Panel too small for its labels, names and title in PANEL!   (   1)\n");
  EXPECT_EQ(detail::state().axis.nxa, nxa);
  EXPECT_EQ(detail::state().axis.nxl, nxl);
}

}  // namespace
}  // namespace miralt::testing
