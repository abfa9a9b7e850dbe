#include <gtest/gtest.h>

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

}  // namespace
}  // namespace miralt::testing
