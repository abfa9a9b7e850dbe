// The y axis of the displacement plot and the plot of a run without duration.
#include <gtest/gtest.h>

#include "../../app/oscillator/displacement_plot.h"
#include "run_program.h"

namespace oscillator::testing {
namespace {

// Each extreme is truncated toward zero and then moved one unit outward, and ystep is the range
// over 5: -2.7 becomes -2 and then -3, so -3 to 3 gives 6 / 5 = 1.2. All-zero extremes give -1 to
// 1 and 0.4.
TEST(DisplacementAxis, ExtremesTruncateTowardZeroAndWidenByOne) {
  struct Case {
    float minimum, maximum, ymin, ymax, ystep;
  } cases[] = {{-2.7f, 2.7f, -3.f, 3.f, 1.2f},
               {0.f, 0.f, -1.f, 1.f, 0.4f},
               {-0.3f, 5.9f, -1.f, 6.f, 1.4f},
               {-12.5f, 0.f, -13.f, 1.f, 2.8f}};
  for (const Case& c : cases) {
    const DisplacementAxis a = displacementAxis(c.minimum, c.maximum);
    EXPECT_EQ(a.ymin, c.ymin) << c.minimum;
    EXPECT_EQ(a.ymax, c.ymax) << c.maximum;
    EXPECT_FLOAT_EQ(a.ystep, c.ystep) << c.minimum;
  }
}

class DisplacementPlot : public ::testing::Test {
 protected:
  miralt::testing::ScratchDir dir_;
};

TEST_F(DisplacementPlot, ARunWithoutDurationIsRefusedByTheAxisSystemAndEndsNormally) {
  // Mode 1 with M = 1, b = 0.5, k = 10, no force, y(0) = 2 and a damping time of 0, so the run has
  // no duration.
  const ProgramRun run = runOscillator("1\n1 0.5 10 0 0\n2 0 0\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // GRAF warns about the empty scale and the zero step, CURVE then refuses its level, yet the
  // program still ends with status 0 and its closing line.
  EXPECT_NE(run.out.find(" <<<< Warning  10: Begin and end of scaling are equal in GRAF!\n"
                         " <<<< Warning   9: Step equal zero in GRAF!\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" <<<< Warning   3: Incorrect level in CURVE!   (   1)\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("END  OF  MIRALT"), std::string::npos);
}

}  // namespace
}  // namespace oscillator::testing
