// Panels: a grid of complete axis systems whose drawings stay apart.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "plot_fixture.h"

namespace miralt::testing {
namespace {

using PanelTest = PlotTest;

TEST_F(PanelTest, TwoByTwoPanelsWithTitlesAndNamesDoNotOverlap) {
  for (const int titleLine : {1, 4}) {
    SCOPED_TRACE(titleLine);
    std::vector<Box> boxes;
    for (int k = 1; k <= 4; ++k) {
      NAME("Time in seconds", "X");
      NAME("Amplitude", "Y");
      TITLIN("Panel " + std::to_string(k), titleLine);
      PANEL(2, 2, k);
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
    TITLIN(" ", titleLine);
  }
}

TEST_F(PanelTest, BadPanelsWarnAndKeepTheLayout) {
  const int nxa = detail::state().axis.nxa, nxl = detail::state().axis.nxl;
  EXPECT_EQ(printed([] {
              PANEL(2, 2, 5);
              PANEL(0, 2, 1);
              PANMRG(-5, 0, 0, 0);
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
