// Pixel access between IMGINI and IMGFIN, whole images to and from files, and the image
// that IMGFIN embeds in PostScript.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "core/state.h"
#include "device/platform/raster_buffer.h"
#include "image/image.h"
#include "miralt.h"
#include "support/command.h"
#include "support/console.h"
#include "support/ppm.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;
using miralt::testing::readPpm;
using Ppm = miralt::testing::RgbPicture;

class ImageTest : public miralt::testing::LibraryTest {
 protected:
  void open(const char* format, const char* file) {
    METAFL(format);
    SETFIL(file);
    MIRINI();
    ASSERT_EQ(state().core.level, 1);
  }
  static std::string warning(int n, const char* text, const char* routine) {
    std::string number = std::to_string(n);
    return " <<<< Warning" + std::string(4 - number.size(), ' ') + number + ": " + text + " in " +
           routine + "!\n";
  }
};

TEST_F(ImageTest, ImageModeWarnings) {
  open("CGM", "plot.cgm");
  int iclr = -7;
  CaptureStdout();
  IMGINI();
  RPIXEL(0, 0, iclr);
  IMGFIN();
  EXPECT_EQ(GetCapturedStdout(),
            warning(40, "Fileformat and output device are incompatible", "IMGINI") +
                warning(55, "No call to IMGINI", "RPIXEL") + warning(55, "No call to IMGINI", "IMGFIN"));
  EXPECT_EQ(state().image.mode, 0);
  EXPECT_EQ(iclr, 0);
}

TEST_F(ImageTest, NoMemoryForThePixelsOfAPostScriptPage) {
  open("POST", "plot.ps");
  state().page.windowWidth = state().page.windowHeight = 1000000;
  CaptureStdout();
  IMGINI();
  EXPECT_EQ(GetCapturedStdout(), warning(53, "Not enough memory", "IMGINI"));
  EXPECT_EQ(state().image.mode, 0);
}

TEST_F(ImageTest, PixelsRoundTripOnTheRasterBuffer) {
  open("PNG", "plot.png");
  IMGINI();
  ASSERT_EQ(state().image.mode, 1);
  CaptureStdout();
  IMGINI();
  EXPECT_EQ(GetCapturedStdout(), warning(54, "No call to IMGFIN", "IMGINI"));

  int iclr = 0;
  WPIXEL(3, 4, 5);
  RPIXEL(3, 4, iclr);
  EXPECT_EQ(iclr, 5);

  // A rectangle of indices, row by row; its rows read back one by one.
  const char block[6] = {1, 2, 3, 4, 5, 6};
  WPIXLS(block, 10, 20, 3, 2);
  char back[6] = {};
  RPIXLS(back, 10, 20, 3, 2);
  EXPECT_EQ(std::string(back, 6), std::string(block, 6));
  char row[3] = {};
  RPXROW(row, 10, 21, 3);
  EXPECT_EQ(std::string(row, 3), std::string(block + 3, 3));
  RPIXEL(12, 20, iclr);
  EXPECT_EQ(iclr, 3);

  IMGFIN();
  EXPECT_EQ(state().image.mode, 0);
}

TEST_F(ImageTest, TrueColourPixelsAreExplicitColours) {
  open("PPM", "plot.ppm");  // a true-colour raster
  IMGINI();
  IMGTRU("ON");
  int iclr = 0;
  // Three bytes R, G, B per pixel.
  const char rgb[6] = {'\x10', '\x20', '\x30', '\xFF', '\x00', '\x80'};
  WPXROW(rgb, 30, 40, 2);
  char rgbBack[6] = {};
  RPXROW(rgbBack, 30, 40, 2);
  EXPECT_EQ(std::string(rgbBack, 6), std::string(rgb, 6));
  RPIXEL(31, 40, iclr);
  EXPECT_EQ(iclr, 0x018000FF);
  WPIXEL(32, 40, 0x01030201);
  RPIXEL(32, 40, iclr);
  EXPECT_EQ(iclr, 0x01030201);

  IMGFIN();
}

TEST_F(ImageTest, PositionsOutsideThePixelAreaTouchNothing) {
  open("PNG", "plot.png");
  IMGINI();
  const int w = imagePixels()->width(), h = imagePixels()->height();
  WPIXEL(w - 1, h - 1, 9);
  const char block[4] = {1, 1, 1, 1};
  int iclr = -1;
  for (int flag : {0, 1}) {
    state().image.trueColour = flag;
    CaptureStdout();
    RPIXEL(w, 0, iclr);
    EXPECT_EQ(GetCapturedStdout(), warning(58, "Array is out of screen", "RPIXEL"));
    EXPECT_EQ(iclr, flag);
  }
  state().image.trueColour = 0;
  CaptureStdout();
  WPIXLS(block, w - 1, h - 1, 2, 2);  // the far corner lies outside
  WPXROW(block, -1, 0, 2);
  RPXROW(nullptr, 0, h, 1);
  WPIXLS(block, 0, 0, 0, 2);
  EXPECT_EQ(GetCapturedStdout(),
            warning(58, "Array is out of screen", "WPIXLS") + warning(58, "Array is out of screen", "WPXROW") +
                warning(58, "Array is out of screen", "RPXROW") +
                " <<<< Warning   2: Incorrect parameter in WPIXLS!   (   0)\n");
  RPIXEL(w - 1, h - 1, iclr);
  EXPECT_EQ(iclr, 9);
  RPIXEL(0, 0, iclr);
  EXPECT_EQ(iclr, 0);
}

TEST_F(ImageTest, ScreenEndsPixelAccessWithoutAFile) {
  open("XWIN", "screen.png");
  IMGINI();
  ASSERT_EQ(state().image.mode, 1);
  int iclr = 0;
  WPIXEL(5, 5, 3);
  RPIXEL(5, 5, iclr);
  EXPECT_EQ(iclr, 3);
  IMGFIN();
  EXPECT_EQ(state().image.mode, 0);
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(ImageTest, WholeImagesToAndFromFiles) {
  open("PNG", "plot.png");
  IMGINI();
  WPIXEL(7, 8, 4);
  IMGFIN();
  RIMAGE("copy.png");
  RIMAGE("copy.png");  // an existing file is not overwritten
  EXPECT_TRUE(std::filesystem::exists("copy.png"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.path().extension() == ".png";
  EXPECT_EQ(files, 2);

  IMGINI();
  WPIXEL(7, 8, 0);
  IMGFIN();
  WIMAGE("copy.png");
  IMGINI();
  int iclr = 0;
  RPIXEL(7, 8, iclr);
  EXPECT_EQ(iclr, 4);
  IMGFIN();

  // A raw image of 20 bytes whose header claims 65536 x 65536 true-colour pixels.
  std::ofstream("huge.img", std::ios::binary)
      << std::string("MIRIMAG1\0\0\1\0\0\0\1\0\3\0\0\0", 20);
  CaptureStdout();
  RIMAGE("copy.xyz");
  WIMAGE("missing.png");
  WIMAGE("huge.img");
  const std::string fileError = warning(36, "File error", "WIMAGE");
  EXPECT_EQ(GetCapturedStdout(),
            warning(56, "Incorrect file format", "RIMAGE") +
                fileError.substr(0, fileError.size() - 1) + "   (missing.png: No such file or directory)\n" +
                fileError.substr(0, fileError.size() - 1) + "   (huge.img: shorter than its header says)\n");
}

TEST_F(ImageTest, WholeImagesNeedAScreenOrRasterOutput) {
  open("POST", "plot.ps");
  CaptureStdout();
  RIMAGE("copy.png");
  EXPECT_EQ(GetCapturedStdout(), warning(40, "Fileformat and output device are incompatible", "RIMAGE"));
  EXPECT_FALSE(std::filesystem::exists("copy.png"));
}

// An image under the plot file's name, however spelt, is refused: it would take the
// plot's name (the plot moved to "plot_1.png") or, with FILMOD("BREAK"), lose the plot.
TEST_F(ImageTest, WholeImagesNeverTakeThePlotFilesName) {
  for (const char* mode : {"VERSION", "BREAK"}) {
    SCOPED_TRACE(mode);
    FILMOD(mode);
    open("PNG", "plot.png");
    CaptureStdout();
    RIMAGE("plot.png");
    RIMAGE("./plot.png");
    EXPECT_EQ(GetCapturedStdout(), " <<<< Warning  37: Incorrect filename in RIMAGE!   (plot.png)\n"
                                   " <<<< Warning  37: Incorrect filename in RIMAGE!   (./plot.png)\n");
    EXPECT_FALSE(std::filesystem::exists("plot.png"));
    MIRFIN();
    EXPECT_EQ(state().device.plotFileName, "plot.png");
    EXPECT_TRUE(std::filesystem::exists("plot.png"));
    EXPECT_FALSE(std::filesystem::exists("plot_1.png"));
    std::filesystem::remove("plot.png");
  }
}

// A red block written into the image of a PostScript page, rendered by Ghostscript at
// 72 dpi (one pixel per point): the red lies where the pixels lie on the page.
void checkPostScriptImage(bool portrait) {
  METAFL("POST");
  SETFIL("image.ps");
  if (portrait) PAGFMT("DA4P");
  MIRINI();
  IMGINI();
  const RasterBuffer& b = *imagePixels();
  const int pw = b.width(), ph = b.height();
  IMGTRU("ON");
  // A block of 100 x 50 pixels with its corner at pixel (200, 150).
  const int bx = 200, by = 150, bw = 100, bh = 50;
  std::vector<char> red(static_cast<std::size_t>(bw) * bh * 3, 0);
  for (std::size_t i = 0; i < red.size(); i += 3) red[i] = '\xFF';
  WPIXLS(red.data(), bx, by, bw, bh);
  const float s = state().device.scale;
  const float nxp = static_cast<float>(state().page.nxp), nyp = static_cast<float>(state().page.nyp);
  IMGFIN();
  MIRFIN();

  // The dictionary as listed, with the blanks of the number fields collapsed.
  std::string text;
  {
    std::ifstream in("image.ps");
    for (std::string line; std::getline(in, line);) text += line;
  }
  // The image covers the drawn pixels only.
  const std::string dict = "<< /ImageType 1 /Width " + std::to_string(bw) + "/Height " + std::to_string(bh) +
                           "/BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [ " + std::to_string(bw) +
                           " 0 0 -" + std::to_string(bh) + " 0 " + std::to_string(bh) +
                           "] /DataSource currentfile /ASCIIHexDecode filter >> image ";
  EXPECT_NE(text.find("/DeviceRGB setcolorspace gsave "), std::string::npos);
  EXPECT_EQ(text.find(" translate 90 rotate ") != std::string::npos, !portrait);
  EXPECT_NE(text.find(dict), std::string::npos);
  EXPECT_NE(text.find("FF0000FF0000"), std::string::npos);
  EXPECT_NE(text.find("> grestore "), std::string::npos);

  const miralt::testing::CommandResult gs = miralt::testing::runCommand(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=ppmraw -r72 -dDEVICEWIDTHPOINTS=700 "
      "-dDEVICEHEIGHTPOINTS=900 -dFIXEDMEDIA -sOutputFile=image.ppm image.ps 2>&1");
  ASSERT_EQ(gs.status, 0) << gs.output;
  const Ppm page = readPpm("image.ppm");
  ASSERT_EQ(page.width, 700);
  // Plot coordinates to points, from the origin shifted by 150 and 200 device units; on
  // the landscape page plot x runs up the sheet and plot y to the right.
  const double k = 0.1417322835;
  auto colourAt = [&](double px, double py) {
    const double x = px * nxp / pw, y = py * nyp / ph;
    const double across = portrait ? s * x * k : s * y * k;
    const double up = portrait ? s * (nyp - y) * k : s * x * k;
    return page.at(static_cast<int>(150 * k + across), page.height - 1 - static_cast<int>(200 * k + up));
  };
  auto isRed = [&](double px, double py) {
    const std::uint8_t* c = colourAt(px, py);
    return c[0] > 200 && c[1] < 60 && c[2] < 60;
  };
  // Far from the block the page keeps what lies beneath: the blank sheet.
  const std::uint8_t* away = colourAt(bx + bw + 200, by + bh + 100);
  EXPECT_TRUE(away[0] == 255 && away[1] == 255 && away[2] == 255);
  EXPECT_TRUE(isRed(bx + bw / 2.0, by + bh / 2.0));
  EXPECT_TRUE(isRed(bx + 2, by + 2));
  EXPECT_TRUE(isRed(bx + bw - 2, by + bh - 2));
  EXPECT_FALSE(isRed(bx - 3, by + bh / 2.0));
  EXPECT_FALSE(isRed(bx + bw + 3, by + bh / 2.0));
  EXPECT_FALSE(isRed(bx + bw / 2.0, by - 3));
  EXPECT_FALSE(isRed(bx + bw / 2.0, by + bh + 3));
}

// A red block written into the image of a PDF page over a blue page-wide area, rendered
// at 72 dpi: the red lies where the pixels lie on the page. The image covers the drawn
// pixels, or a given box 50 pixels wider on every side, whose white hides the blue unless
// white is transparent; beyond the box the blue stays.
void checkPdfImage(bool portrait, bool maskWhite, bool withBox) {
  METAFL("PDF");
  SETFIL("image.pdf");
  if (portrait) PAGFMT("DA4P");
  MIRINI();
  const int nxp = state().page.nxp, nyp = state().page.nyp;
  SETRGB(0.f, 0.f, 1.f);
  SHDPAT(16);
  const int ax[] = {0, nxp, nxp, 0}, ay[] = {0, 0, nyp, nyp};
  AREAF(ax, ay, 4);
  IMGINI();
  const RasterBuffer& b = *imagePixels();
  const int pw = b.width(), ph = b.height();
  IMGTRU("ON");
  IMGTRN(maskWhite ? "ON" : "OFF");
  const int bx = 200, by = 150, bw = 100, bh = 50;
  if (withBox) {
    ImageState& im = state().image;
    im.boxOn = 1;
    im.boxX = bx - 50, im.boxY = by - 50, im.boxWidth = bw + 100, im.boxHeight = bh + 100;
  }
  std::vector<char> red(static_cast<std::size_t>(bw) * bh * 3, 0);
  for (std::size_t i = 0; i < red.size(); i += 3) red[i] = '\xFF';
  WPIXLS(red.data(), bx, by, bw, bh);
  const float s = state().device.scale;
  IMGFIN();
  MIRFIN();

  const auto rendered = miralt::testing::runCommand("pdftoppm -r 72 -singlefile image.pdf page 2>&1");
  ASSERT_EQ(rendered.status, 0) << rendered.output;
  const Ppm page = readPpm("page.ppm");
  ASSERT_EQ(page.width, static_cast<int>(s * nxp + 0.5f));
  // The colour at a pixel of the buffer, as the page shows it upright.
  auto at = [&](double px, double py) {
    const std::uint8_t* c = page.at(static_cast<int>(s * px * nxp / pw), static_cast<int>(s * py * nyp / ph));
    return c[0] > 200 && c[1] < 60 && c[2] < 60 ? 'r' : c[2] > 200 && c[0] < 60 && c[1] < 60 ? 'b' : '-';
  };
  const char around = withBox && !maskWhite ? '-' : 'b';
  EXPECT_EQ(at(bx + bw / 2.0, by + bh / 2.0), 'r');
  EXPECT_EQ(at(bx + 2, by + 2), 'r');
  EXPECT_EQ(at(bx + bw - 2, by + bh - 2), 'r');
  EXPECT_EQ(at(bx - 3, by + bh / 2.0), around);
  EXPECT_EQ(at(bx + bw + 3, by + bh / 2.0), around);
  EXPECT_EQ(at(bx + bw / 2.0, by - 3), around);
  EXPECT_EQ(at(bx + bw / 2.0, by + bh + 3), around);
  EXPECT_EQ(at(bx + bw + 60, by + bh / 2.0), 'b');
  EXPECT_EQ(at(bx - 60, by - 60), 'b');
}

// What IMGFIN embeds in PostScript: the box of the drawn pixels (by default), a given
// rectangle (before the crop), or the whole page, read back from the image dictionary.
TEST_F(ImageTest, EmbeddedRectangleFollowsBoxAndCrop) {
  struct Case {
    const char* setup;
    int width, height;
  };
  const Case cases[] = {{"page", 853, 603}, {"box", 30, 40}, {"crop", 5, 3}, {"crop and box", 30, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    state() = State{};
    METAFL("POST");
    SETFIL("image.ps");
    MIRINI();
    const std::string setup = c.setup;
    if (setup == "page") IMGCRP("OFF");  // the whole page only when asked for
    if (setup.find("box") != std::string::npos) IMGBOX(10, 20, 30, 40);
    if (setup.starts_with("crop")) IMGCRP("ON");
    IMGINI();
    WPIXEL(100, 100, 1);
    WPIXEL(104, 102, 1);
    IMGFIN();
    miralt::testing::printed(MIRFIN);
    std::string text;
    std::ifstream in("image.ps");
    for (std::string line; std::getline(in, line);) text += line;
    EXPECT_NE(text.find("/Width " + std::to_string(c.width) + "/Height " + std::to_string(c.height)),
              std::string::npos);
    std::filesystem::remove("image.ps");
  }
}

TEST_F(ImageTest, PdfImageOnALandscapePage) { checkPdfImage(false, false, false); }

TEST_F(ImageTest, PdfImageOfABoxHidesWhatLiesBeneath) { checkPdfImage(false, false, true); }

TEST_F(ImageTest, PdfImageOnAPortraitPageWithWhiteTransparent) { checkPdfImage(true, true, true); }

TEST_F(ImageTest, TerminationEndsAnOpenImageMode) {
  open("EPS", "open.eps");
  IMGINI();
  WPIXEL(0, 0, 1);
  MIRFIN();
  EXPECT_EQ(state().image.mode, 0);
  EXPECT_NE(miralt::testing::readFile("open.eps").find(">> image "), std::string::npos);
}

TEST_F(ImageTest, PostScriptImageOnALandscapePage) { checkPostScriptImage(false); }

TEST_F(ImageTest, PostScriptImageOnAPortraitPage) { checkPostScriptImage(true); }

}  // namespace
}  // namespace miralt::detail
