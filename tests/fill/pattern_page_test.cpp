// The page of the 18 built-in patterns, as PostScript and as PNG, judged by their readers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/command.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using PatternPageTest = miralt::testing::LibraryTest;
using miralt::testing::runCommand;

// Share of the page's pixels that are dark, from a binary greyscale PGM.
double inkShare(const std::string& pgm) {
  const std::string data = miralt::testing::readFile(pgm);
  // The header is "P5", comments, width, height and maxval, then one byte per pixel.
  std::size_t at = 0;
  int fields = 0;
  while (fields < 4 && at < data.size()) {
    if (data[at] == '#') {
      at = data.find('\n', at) + 1;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(data[at]))) {
      ++at;
      continue;
    }
    while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) ++at;
    ++fields;
  }
  ++at;
  if (at >= data.size()) return 0.0;
  std::size_t dark = 0;
  for (std::size_t i = at; i < data.size(); ++i) dark += static_cast<unsigned char>(data[i]) < 128;
  return static_cast<double>(dark) / static_cast<double>(data.size() - at);
}

TEST_F(PatternPageTest, ReadersAcceptBothPages) {
  const std::string tool = std::string(MIRALT_TOOLS_DIR) + "/pattern_page";
  ASSERT_EQ(runCommand(tool + " POST patterns.ps >/dev/null").status, 0);
  ASSERT_EQ(runCommand(tool + " PNG patterns.png >/dev/null").status, 0);

  const auto gs = runCommand(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r36 -sOutputFile=ps.pgm patterns.ps 2>&1");
  ASSERT_EQ(gs.status, 0) << gs.output;
  const auto png = runCommand("pngcheck patterns.png 2>&1");
  EXPECT_EQ(png.status, 0) << png.output;
  ASSERT_EQ(runCommand("convert patterns.png -depth 8 png.pgm 2>&1").status, 0);
  // Two solid boxes and sixteen hatched ones: much ink, but far from a black page.
  for (const char* page : {"ps.pgm", "png.pgm"}) {
    const double ink = inkShare(page);
    EXPECT_GT(ink, 0.08) << page;
    EXPECT_LT(ink, 0.5) << page;
  }
}

}  // namespace
}  // namespace miralt::detail
