// The page and plot-file settings of the run, judged on the real outputs by their readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/state.h"
#include "device/platform/raster_buffer.h"
#include "miralt.h"
#include "output_test_support.h"
#include "support/command.h"

namespace miralt {
namespace {

using testing::readFile;
using testing::recordsOf;
using testing::runCommand;

class PageSettingsTest : public testing::LibraryTest {
 protected:
  PageSettingsTest() { PROMOD("OFF"); }

  // One plot on the output fmt into file: the default axis system, framed and labelled.
  static void plot(const char* fmt, const std::string& file) {
    METAFL(fmt);
    SETFIL(file);
    MIRINI();
    GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f);
    MIRFIN();
  }
};

struct Extent {
  int w = 0, h = 0;          // the picture
  int inkW = 0, inkH = 0;    // what is drawn on it
};

// Picture size and the extent of its drawing, read by ImageMagick from a raster file.
Extent extentOf(const std::string& png) {
  Extent e;
  const std::string out =
      runCommand("convert " + png + " -format '%w %h ' info: && convert " + png +
                 " -trim -format '%w %h' info:")
          .output;
  EXPECT_EQ(std::sscanf(out.c_str(), "%d %d %d %d", &e.w, &e.h, &e.inkW, &e.inkH), 4) << out;
  return e;
}

TEST_F(PageSettingsTest, PortraitPageComesOutPortraitOnEveryOutput) {
  // The default axis system of a portrait page is taller than wide: a page drawn on its
  // side would show it wider than tall.
  PAGFMT("DA4P");
  struct Case {
    const char* fmt;
    const char* file;
    const char* render;  // a reader's picture of the file in page.png
  } cases[] = {
      {"PNG", "page.png", ""},
      {"PDF", "page.pdf", "pdftoppm -r 36 -png -singlefile page.pdf page"},
      {"PS", "page.ps",
       "gs -q -dSAFER -dNOPAUSE -dBATCH -dEPSCrop -sDEVICE=png16m -r36 -sOutputFile=page.png "
       "page.ps"},
      {"EPS", "page.eps",
       "gs -q -dSAFER -dNOPAUSE -dBATCH -dEPSCrop -sDEVICE=png16m -r36 -sOutputFile=page.png "
       "page.eps"},
      {"SVG", "page.svg", "rsvg-convert -o page.png page.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fmt);
    plot(c.fmt, c.file);
    if (*c.render) {
      ASSERT_EQ(runCommand(std::string(c.render) + " 2>&1").status, 0);
    }
    const Extent e = extentOf("page.png");
    EXPECT_GT(e.h, e.w * 4 / 3);
    EXPECT_GT(e.inkH, e.inkW);
    std::remove("page.png");
  }
  EXPECT_NE(readFile("page.ps").find("%%Creator: MIRALT 10.2 P"), std::string::npos);
}

TEST_F(PageSettingsTest, PageFormatsAndOwnSizesReachThePdfPageAndTheProtocol) {
  struct Case {
    const char* key;
    int w, h;  // plot units
    const char* pts;
  } cases[] = {{"DA3L", 4199, 2969, "1190.27 x 841.606 pts"},
               {"DA5P", 1479, 2099, "419.244 x 594.992 pts"},
               {"USAL", 2793, 2158, "791.717 x 611.717 pts"},
               {"", 3000, 1500, "850.394 x 425.197 pts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    if (*c.key)
      PAGFMT(c.key);
    else
      PAGSIZ(c.w, c.h);
    METAFL("PDF");
    SETFIL("page.pdf");
    MIRINI();
    EXPECT_EQ(detail::state().page.nxp, c.w);
    EXPECT_EQ(detail::state().page.nyp, c.h);
    PROMOD("ON");
    const std::string protocol = testing::printed([] { MIRFIN(); });
    PROMOD("OFF");
    EXPECT_NE(protocol.find(std::string("Pageformat: ") + (*c.key ? c.key : "OWN ")),
              std::string::npos);
    EXPECT_NE(runCommand("pdfinfo page.pdf").output.find(c.pts), std::string::npos);
    std::remove("page.pdf");
  }
}

TEST_F(PageSettingsTest, RasterFollowsThePageAspectAndTheWindowSize) {
  PAGSIZ(1000, 1000);
  plot("PNG", "square.png");
  Extent e = extentOf("square.png");
  EXPECT_EQ(e.w, 853);
  EXPECT_EQ(e.h, 853);

  PAGFMT("DA4L");
  WINGEO(-1, -1, 400, 300);
  plot("PNG", "window.png");
  e = extentOf("window.png");
  EXPECT_EQ(e.w, 400);
  EXPECT_EQ(e.h, 300);
  WINGEO(20, 30, 500, 400);
  METAFL("VIRT");
  MIRINI();
  EXPECT_EQ(detail::state().page.windowX, 20);
  EXPECT_EQ(detail::state().page.windowY, 30);
  EXPECT_EQ(detail::state().device.device->raster()->width(), 500);
  MIRFIN();
}

TEST_F(PageSettingsTest, LowerLeftOriginMeasuresPositionsUpwards) {
  PAGORG("LOWER");
  METAFL("VIRT");
  MIRINI();
  HEIGHT(50);
  MESSAG("LOW", 100, 100);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(detail::state().device.device->raster()->qqvcrp(x, y, w, h));
  const float s = detail::state().device.scale;
  // The text's reference point, its upper left corner, lies 100 units above the bottom.
  EXPECT_NEAR(y, s * (2099 - 100), 2.f);
  EXPECT_NEAR(x, s * 100, 2.f);
  MIRFIN();
  // The origin mode holds for the next plot too.
  MIRINI();
  EXPECT_EQ(detail::state().page.lowerLeftOrigin, 1);
  MIRFIN();
}

TEST_F(PageSettingsTest, VersionedNamesFollowDigitsAndSeparator) {
  { std::ofstream("PLOT.GKS") << "x"; }
  struct Case {
    int digits;
    const char* sep;
    const char* name;
  } cases[] = {{4, "-", "PLOT-1.GKS"}, {4, "NONE", "PLOT1.GKS"}, {4, "_", "PLOT_1.GKS"}};
  for (const Case& c : cases) {
    FILVER(c.digits, c.sep);
    plot("GKSM", "PLOT.GKS");
    EXPECT_EQ(detail::state().device.plotFileName, c.name);
    std::remove(c.name);
  }
  // One digit allows nine versions; the tenth is refused.
  FILVER(1, "_");
  for (int k = 1; k <= 9; ++k) std::ofstream("PLOT_" + std::to_string(k) + ".GKS") << "x";
  METAFL("GKSM");
  SETFIL("PLOT.GKS");
  EXPECT_EQ(testing::printed([] { MIRINI(); }),
            " <<<< Warning 170: Too many file versions in MIRINI!\n");
  EXPECT_EQ(detail::state().core.level, 0);
}

TEST_F(PageSettingsTest, PostScriptBackgroundAndPlotterInitialisation) {
  const std::string black = "    0     0  4198  5938 0 0 0 e ";  // the page turned
  struct Case {
    const char* key;
    const char* fmt;
    bool filled;
  } cases[] = {{"", "PSCL", true}, {"", "PS", false},     {"BLACK", "PS", true},
               {"BLACK", "EPS", true}, {"NONE", "PSCL", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.fmt);
    if (*c.key) PSBGND(c.key);
    plot(c.fmt, "bg.ps");
    const std::vector<std::string> lines = recordsOf("bg.ps");
    bool found = false;
    for (const std::string& l : lines) found = found || l == black;
    EXPECT_EQ(found, c.filled);
    std::remove("bg.ps");
  }

  plot("HPA4", "plain.hpg");
  EXPECT_EQ(recordsOf("plain.hpg").at(0), " SP1;");
  HPGINI("ON");
  plot("HPA4", "init.hpg");
  EXPECT_EQ(recordsOf("init.hpg").at(0), "IN;SP1;LT;PU;");
  EXPECT_EQ(recordsOf("init.hpg").at(1), " SP1;");
}

}  // namespace
}  // namespace miralt
