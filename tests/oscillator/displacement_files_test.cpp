// The displacement plot on the raster files keeps the colours the window shows: the light
// grey axis background, the grey grid and the red curve.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "support/command.h"
#include "support/scratch.h"

namespace oscillator::testing {
namespace {

using miralt::testing::runCommand;

// Pixel count of each colour "r,g,b" inside the axis rectangle of the default page
// (plot x 350 to 2350, y 275 to 1425 at 603/2099 pixels per unit), its frame left out.
std::map<std::string, int> axisColours(const std::string& file) {
  const auto r = runCommand("convert '" + file +
                            "' -crop 560x315+107+82 +repage -depth 8 -format %c histogram:info:");
  std::map<std::string, int> counts;
  std::istringstream lines(r.output);
  std::string line;
  while (std::getline(lines, line)) {
    const auto open = line.find('('), close = line.find(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    counts[line.substr(open + 1, close - open - 1)] += std::stoi(line.substr(0, line.find(':')));
  }
  return counts;
}

TEST(DisplacementFiles, RasterFilesShowTheExplicitColoursExactly) {
  miralt::testing::ScratchDir dir;
  const struct {
    const char *keyword, *file;
  } outputs[] = {{"PNG", "MIRALT.PNG"}, {"TIFF", "MIRALT.TIF"}, {"GIF", "MIRALT.GIF"},
                 {"BMP", "MIRALT.BMP"}, {"PPM", "MIRALT.PPM"}};
  for (const auto& o : outputs) {
    SCOPED_TRACE(o.keyword);
    ASSERT_EQ(runCommand(std::string(MIRALT_TOOLS_DIR) + "/displacement_plot " + o.keyword +
                         " >/dev/null").status, 0);
    const auto counts = axisColours(o.file);
    int most = 0;
    std::string dominant;
    for (const auto& [colour, n] : counts)
      if (n > most) most = n, dominant = colour;
    EXPECT_EQ(dominant, "242,242,242");
    EXPECT_GT(counts.count("179,179,179") ? counts.at("179,179,179") : 0, 2000);  // 8 grid lines
    EXPECT_GT(counts.count("255,0,0") ? counts.at("255,0,0") : 0, 500);
    EXPECT_EQ(counts.count("255,255,255"), 0u);  // nothing of the page shows through
  }
}

}  // namespace
}  // namespace oscillator::testing
