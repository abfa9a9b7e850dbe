#include <gtest/gtest.h>

#include <cmath>

#include "plot_settings/plot_fixture.h"

namespace miralt::testing {
namespace {

// Titles of the displacement plot's axis system (x 350..2349, top edge 276, bottom 1425).
class TitleTest : public PlotTest {
 protected:
  // The strokes of TITLE with the title lines given, after GRAF.
  std::vector<Stroke> title() {
    displacementAxes();
    startTrace();
    TITLE();
    detail::QQSTRK();
    return trace->lines();
  }
};

TEST_F(TitleTest, JustificationPositionDistanceAndHeight) {
  struct Case {
    const char* just;
    const char* pos;
    int distance, height;
    float left, top;  // expected left edge and top; NAN where not checked
  };
  const float any = std::nanf("");
  // The text "EEEE" is 4 * 35 = 140 units wide at height 36 on an axis 2000 long; its line
  // starts 3 heights above the axis system, or 4 heights plus 3 line spacings below it.
  const Case cases[] = {
      {"CENT", "ABOVE", 0, 0, 350 + 930, 1425 - 1150 - 108},
      {"LEFT", "ABOVE", 0, 0, 350, any},
      {"RIGHT", "ABOVE", 0, 0, 350 + 1860, any},
      {"CENT", "ABOVE", 100, 0, any, 1425 - 1150 - 100 - 108},
      {"CENT", "BELOW", 0, 0, any, 1425 + 162 + 144},
      {"CENT", "BELOW", 100, 0, any, 1425 + 100 + 162 + 144},
      {"RIGHT", "ABOVE", 0, 72, 350 + 2000 - 4 * 71, 1425 - 1150 - 216},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.just) + " " + c.pos + " " + std::to_string(c.distance));
    TITLIN("EEEE", 4);
    TITJUS(c.just);
    TITPOS(c.pos);
    TITDST(c.distance);
    TITHGT(c.height);
    const Stroke all = merged(title());
    ASSERT_FALSE(all.points.empty());
    const float h = c.height == 0 ? 36.f : static_cast<float>(c.height);
    if (!std::isnan(c.left)) {
      EXPECT_NEAR(all.minX(), c.left, 1.f);
    }
    if (!std::isnan(c.top)) {
      EXPECT_NEAR(all.minY(), c.top, 2.f);
    }
    EXPECT_NEAR(all.maxY() - all.minY(), h - 1.f, 2.f);
    ENDGRF();
  }
}

TEST_F(TitleTest, SpacingSeparatesTheLines) {
  TITLIN("EEEE", 3);
  TITLIN("EEEE", 4);
  TITSPC(3.f);
  const auto strokes = title();
  float top3 = 1e9f, top4 = 1e9f;
  for (const Stroke& s : strokes) {
    float& top = s.minY() < 150.f ? top3 : top4;
    top = std::min(top, s.minY());
  }
  EXPECT_NEAR(top4 - top3, 3.f * 36.f, 1.f);
}

}  // namespace
}  // namespace miralt::testing
