// Lines through the whole library onto real outputs.
#include <gtest/gtest.h>

#include "core/state.h"
#include "core/text_utils.h"
#include "miralt.h"
#include "support/scratch.h"

namespace miralt {
namespace {

using PlotFileTest = miralt::testing::LibraryTest;

std::string plotFileText() {
  const std::string name = detail::state().device.plotFileName;
  ::testing::internal::CaptureStdout();
  MIRFIN();
  ::testing::internal::GetCapturedStdout();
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

}  // namespace
}  // namespace miralt
