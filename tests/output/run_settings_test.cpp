// Settings of the run: given before MIRINI, they hold for every plot of the run and reach
// the real outputs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "miralt.h"
#include "output_test_support.h"
#include "support/command.h"

namespace miralt {
namespace {

using testing::readFile;
using testing::recordsOf;
using testing::runCommand;

using RunSettingsTest = testing::LibraryTest;

// An axis system with one curve: what the pixel and page tests draw.
void drawPlot() {
  const float x[] = {0.f, 2.f, 4.f, 6.f, 8.f, 10.f};
  const float y[] = {0.f, 1.f, -1.f, 0.5f, -0.5f, 0.f};
  NAME("Time", "X");
  NAME("Value", "Y");
  TITLIN("A page", 1);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  TITLE();
  COLOR("RED");
  CURVE(x, y, 6);
}

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string identify(const std::string& file, const std::string& format) {
  return runCommand("convert " + file + " -format '" + format + "' info:").output;
}

// The colour type recorded in a PNG header: 2 true colour, 3 indexed.
int pngColourType(const std::string& file) { return readFile(file).at(25); }

TEST_F(RunSettingsTest, WarningsToStandardErrorAndNoProtocolHoldForEveryPlot) {
  WRNDST("STDERR");
  PROMOD("OFF");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  for (int plot = 0; plot < 2; ++plot) {
    METAFL("VIRT");
    MIRINI();
    COLOR("NOSUCH");
    const float x[] = {0.f, 1.f};
    CURVE(x, x, 2);  // before GRAF: the level warning
    int n = 0;
    GETWRN(n);
    EXPECT_EQ(n, 2);
    MIRFIN();
  }
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(countOf(err, " <<<< Warning   2: Incorrect parameter in COLOR!   (NOSUCH)\n"), 2);
  EXPECT_EQ(countOf(err, " <<<< Warning   3: Incorrect level in CURVE!   (   1)\n"), 2);
  EXPECT_EQ(countOf(err, "\n"), 4);
}

TEST_F(RunSettingsTest, WarningsSwitchedOffAreStillCounted) {
  METAFL("VIRT");
  MIRINI();
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  const std::string silent = testing::printed([] {
    WRNMOD("OFF");
    COLOR("NOSUCH");
    LINTYP(9);
  });
  EXPECT_EQ(silent, "");
  int n = 0;
  GETWRN(n);
  EXPECT_EQ(n, 2);
  WRNMOD("ON");
  EXPECT_NE(testing::printed([] { LINTYP(9); }), "");
  PROMOD("OFF");
  MIRFIN();
  // The count starts again at the next MIRINI.
  MIRINI();
  GETWRN(n);
  EXPECT_EQ(n, 0);
  MIRFIN();
}

TEST_F(RunSettingsTest, ErrorFileTakesWarningsAndProtocolAppended) {
  { std::ofstream("run.err") << "earlier run\n"; }
  ERRFIL("run.err", "APPEND");
  WRNDST("FILE");
  PROMOD("FILE");
  METAFL("VIRT");
  const std::string console = testing::printed([] {
    MIRINI();
    COLOR("NOSUCH");
    MIRFIN();
  });
  EXPECT_EQ(console, "");
  const std::vector<std::string> lines = recordsOf("run.err");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "earlier run");
  EXPECT_EQ(lines[1], " <<<< Warning   2: Incorrect parameter in COLOR!   (NOSUCH)");
  const std::string text = readFile("run.err");
  EXPECT_NE(text.find("Warnings: 1 "), std::string::npos) << text;
  EXPECT_NE(text.find("  <<  Err-file: run.err "), std::string::npos) << text;
}

// The error file must never be the plot file: warnings and the protocol appended to the
// plot would spoil it. Refused before MIRINI (the name of SETFIL) and after it (the name
// MIRINI settled, however it is spelt); a name given before SETFIL is not opened.
TEST_F(RunSettingsTest, ErrorFileIsNeverThePlotFile) {
  METAFL("POST");
  SETFIL("plot.ps");
  EXPECT_EQ(testing::printed([] { ERRFIL("plot.ps", "APPEND"); }),
            " <<<< Warning  37: Incorrect filename in ERRFIL!   (plot.ps)\n");
  ERRFIL("run.err", "APPEND");
  PROMOD("FILE");
  const std::string console = testing::printed([] {
    MIRINI();
    ERRFIL("./plot.ps", "NEW");
    MIRFIN();
  });
  EXPECT_EQ(console, " <<<< Warning  37: Incorrect filename in ERRFIL!   (./plot.ps)\n");
  EXPECT_NE(readFile("run.err").find("Metafile: plot.ps"), std::string::npos);
  const std::string plot = readFile("plot.ps");
  EXPECT_EQ(plot.find("Metafile"), std::string::npos);
  EXPECT_EQ(plot.find("Warning"), std::string::npos);

  // ERRFIL before SETFIL: the error file stays closed, warnings and protocol on the console.
  ERRFIL("second.ps", "APPEND");
  PROMOD("FILE");
  SETFIL("second.ps");
  const std::string second = testing::printed([] {
    MIRINI();
    COLOR("NOSUCH");
    MIRFIN();
  });
  EXPECT_NE(second.find("Metafile: second.ps"), std::string::npos) << second;
  EXPECT_EQ(readFile("second.ps").find("Warning"), std::string::npos);
}

// A window writes no plot file, so an earlier plot's name is free for the error file.
TEST_F(RunSettingsTest, TheWindowDoesNotTakeOverTheLastPlotFilesName) {
  METAFL("POST");
  SETFIL("earlier.ps");
  MIRINI();
  MIRFIN();
  METAFL("XWIN");
  MIRINI();
  detail::state().device.waitForWindow = false;
  EXPECT_EQ(testing::printed([] { ERRFIL("earlier.ps", "APPEND"); }), "");
  MIRFIN();
}

TEST_F(RunSettingsTest, ScalingCheckLinesFollowTheSwitch) {
  METAFL("VIRT");
  PROMOD("OFF");
  MIRINI();
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  const float x[] = {5.f, 12.f}, y[] = {0.f, 0.f};
  EXPECT_EQ(testing::printed([&] { CURVE(x, y, 2); }),
            " <<<< (     12.0000 /      0.0000) out of axis scaling!\n");
  CHKMOD("OFF");
  EXPECT_EQ(testing::printed([&] { CURVE(x, y, 2); }), "");
  MIRFIN();
}

TEST_F(RunSettingsTest, PixelSizeGivesTheRasterAndTrueColourItsDepth) {
  PROMOD("OFF");
  METAFL("PNG");
  SETFIL("today.png");
  MIRINI();
  drawPlot();
  MIRFIN();
  EXPECT_EQ(identify("today.png", "%wx%h"), "853x603");
  EXPECT_EQ(pngColourType("today.png"), 3);

  PIXSIZ(1600, 1131);
  TRUCLR("ON");
  SETFIL("own.png");
  MIRINI();
  drawPlot();
  MIRFIN();
  EXPECT_EQ(identify("own.png", "%wx%h"), "1600x1131");
  EXPECT_EQ(pngColourType("own.png"), 2);
  EXPECT_EQ(runCommand("pngcheck -q own.png").status, 0);
}

TEST_F(RunSettingsTest, FinerRasterShowsTheSamePage) {
  // The drawing's extent, as a fraction of the raster, is the same at 853 and 3000 pixels,
  // and so is its ink: thin lines widen with the pixels.
  PROMOD("OFF");
  METAFL("PNG");
  SCRMOD("REVERS");  // dark strokes on white: the trimmed box is the drawing
  SETFIL("coarse.png");
  MIRINI();
  drawPlot();
  MIRFIN();
  PIXSIZ(3000, 2121);
  SETFIL("fine.png");
  MIRINI();
  drawPlot();
  MIRFIN();
  int w[2], h[2], x[2], y[2];
  double ink[2];
  const char* files[] = {"coarse.png", "fine.png"};
  for (int i = 0; i < 2; ++i) {
    const std::string box = identify(files[i], "%@ %[fx:1-mean]");
    ASSERT_EQ(std::sscanf(box.c_str(), "%dx%d+%d+%d %lf", &w[i], &h[i], &x[i], &y[i], &ink[i]), 5)
        << box;
  }
  EXPECT_NEAR(ink[1], ink[0], 0.35 * ink[0]);  // with one-pixel lines it would be a third
  const double k = 2999.0 / 852.0;
  EXPECT_NEAR(w[1], w[0] * k, 2 * k);
  EXPECT_NEAR(h[1], h[0] * k, 2 * k);
  EXPECT_NEAR(x[1], x[0] * k, 2 * k);
  EXPECT_NEAR(y[1], y[0] * k, 2 * k);
}

}  // namespace
}  // namespace miralt
