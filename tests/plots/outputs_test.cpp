// The measured-series figure (two series with symbols, error bars and a legend) on every
// file output: each judged by its real reader, and the pictures the renderers make of the
// vector outputs agree with the raster output on where the two series lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/command.h"
#include "support/ppm.h"
#include "support/scratch.h"

namespace miralt::testing {
namespace {

using MeasuredSeriesTest = LibraryTest;

struct Centre {
  double x = 0, y = 0;  // fractions of the page width and height, from the upper left
  long count = 0;
};

// Hue classes of the two series: warm (red, orange) and blue; 0 for other ink.
int seriesOf(const std::uint8_t* c) {
  const int r = c[0], g = c[1], b = c[2];
  return r > g + 60 && r > b + 60 ? 1 : b > r + 60 && b > g + 30 ? 2 : 0;
}

// Centres of the two series' ink as fractions of the box both series span together, so
// that page margins and resolutions of the renderers do not count. A page rendered upright
// (PostScript turns landscape pages) is turned back.
std::pair<Centre, Centre> seriesCentres(const RgbPicture& p) {
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (seriesOf(p.at(x, y)) != 0)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  const bool turned = p.height > p.width;
  Centre warm, blue;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int k = seriesOf(p.at(x, y));
      if (k == 0) continue;
      Centre& c = k == 1 ? warm : blue;
      const double u = (x - x0 + 0.5) / (x1 - x0 + 1), v = (y - y0 + 0.5) / (y1 - y0 + 1);
      c.x += turned ? 1.0 - v : u;
      c.y += turned ? u : v;
      ++c.count;
    }
  for (Centre* c : {&warm, &blue})
    if (c->count > 0) c->x /= static_cast<double>(c->count), c->y /= static_cast<double>(c->count);
  return {warm, blue};
}

CommandResult run(const std::string& command) { return runCommand(command + " 2>&1"); }

TEST_F(MeasuredSeriesTest, EveryOutputIsReadAndDrawsTheSeriesAlike) {
  const std::string example = std::string(MIRALT_TOOLS_DIR) + "/measured_series ";
  struct Case {
    const char* keyword;
    const char* file;
    const char* reader;  // checks the file; a picture, when made, is x.ppm
  };
  const Case cases[] = {
      {"PNG", "m.png", "pngcheck m.png && convert m.png x.ppm"},
      {"PSCL", "m.ps",
       "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r40 -sOutputFile=x.ppm m.ps"},
      {"PDF", "m.pdf", "qpdf --check m.pdf && pdftoppm -r 40 -singlefile m.pdf x"},
      {"SVG", "m.svg", "xmllint --noout --valid --nonet m.svg && rsvg-convert -o x.png m.svg "
                       "&& convert x.png -background white -flatten x.ppm"},
      {"CGM", "m.cgm",
       "timeout 5 cgm2ncgm < m.cgm > x.ncgm && timeout 20 ctrans -d CTXT x.ncgm | grep -c POLYLINE"},
      {"HPA4", "m.hpg", "hp2xx -m png -f x.png m.hpg"},
      {"WMF", "m.wmf", "wmf2svg -o x.svg m.wmf && wmf2gd -t png -o x.png m.wmf"},
      {"IPE", "m.ipe", "ipetoipe -xml m.ipe x.ipe"},
      {"JAVA", "m.java", "javac -d classes m.java"},
      {"GKSM", "m.gks", "test $(wc -l < m.gks) -gt 100"},
  };
  std::pair<Centre, Centre> raster;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    std::filesystem::remove("x.ppm");
    const auto made = run(example + c.file + " " + c.keyword);
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("Warnings: 0 "), std::string::npos) << made.output;
    const auto read = run(c.reader);
    ASSERT_EQ(read.status, 0) << read.output;
    if (std::string(c.keyword) == "HPA4") {
      EXPECT_NE(read.output.find("command(s) ignored: 0\n"), std::string::npos) << read.output;
    }
    if (!std::filesystem::exists("x.ppm")) continue;
    const RgbPicture p = readPpm("x.ppm");
    ASSERT_GT(p.width, 0);
    const auto centres = seriesCentres(p);
    EXPECT_GT(centres.first.count, 100);
    EXPECT_GT(centres.second.count, 100);
    if (raster.first.count == 0) {
      raster = centres;
      continue;
    }
    EXPECT_NEAR(centres.first.x, raster.first.x, 0.02);
    EXPECT_NEAR(centres.first.y, raster.first.y, 0.02);
    EXPECT_NEAR(centres.second.x, raster.second.x, 0.02);
    EXPECT_NEAR(centres.second.y, raster.second.y, 0.02);
  }
}

}  // namespace
}  // namespace miralt::testing
