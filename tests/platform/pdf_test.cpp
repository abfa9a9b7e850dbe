#include "device/platform/pdf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/command.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using testing::runCommand;

class PdfImage : public testing::LibraryTest {};

TEST_F(PdfImage, ImagesStandUprightOnPlainAndTurnedSheets) {
  // 2 x 2 pixels: red, green above blue, yellow.
  const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
  PdfDocument pdf;
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "plain");
    // Either way the page is 400 x 600 points and the image covers (100,100)-(300,300).
    ASSERT_EQ(pdf.qqpdf1(createFileStream("image.pdf"), turned ? 600 : 400, turned ? 400 : 600, turned), "");
    if (turned) {
      pdf.qqpdf7(rgb, 2, 2, 100, 100, 300, 300, false);
    } else {
      pdf.qqpdf7(rgb, 2, 2, 100, 500, 300, 300, false);
    }
    ASSERT_EQ(pdf.qqpdf2(0, 0, kPdfEnd), 0);
    ASSERT_EQ(runCommand("qpdf --check image.pdf >/dev/null 2>&1").status, 0);
    ASSERT_EQ(runCommand("pdftoppm -r 72 -png -singlefile image.pdf page 2>&1").output, "");
    EXPECT_EQ(runCommand("convert page.png -format '%wx%h %[pixel:p{150,150}] %[pixel:p{250,150}] "
                         "%[pixel:p{150,250}] %[pixel:p{250,250}] %[pixel:p{350,350}]' info:")
                  .output,
              "400x600 srgb(255,0,0) srgb(0,255,0) srgb(0,0,255) srgb(255,255,0) srgb(255,255,255)");
  }
  EXPECT_EQ(pdf.qqpdf2(0, 0, kPdfEnd), 1);  // no document open
}

TEST_F(PdfImage, DenseStraightRunsShrinkButEveryTurnStays) {
  PdfDocument pdf;
  ASSERT_EQ(pdf.qqpdf1(createFileStream("dense.pdf"), 400, 300, false), "");
  pdf.qqpdf2(10, 3, kPdfWidth);
  // A sawtooth of 4 teeth, each edge drawn through 1000 points on a straight line.
  pdf.qqpdf2(20, 100, kPdfMove);
  for (int tooth = 0; tooth < 4; ++tooth) {
    const double x0 = 20 + tooth * 80;
    for (int i = 1; i <= 1000; ++i) pdf.qqpdf2(x0 + 0.04 * i, 100 + 0.1 * i, kPdfDraw);
    for (int i = 1; i <= 1000; ++i) pdf.qqpdf2(x0 + 40 + 0.04 * i, 200 - 0.1 * i, kPdfDraw);
  }
  // Out along a line and back over it: the far end must stay.
  pdf.qqpdf2(20, 250, kPdfMove);
  for (int i = 1; i <= 500; ++i) pdf.qqpdf2(20 + 0.5 * i, 250, kPdfDraw);
  for (int i = 1; i <= 400; ++i) pdf.qqpdf2(270 - 0.5 * i, 250, kPdfDraw);
  ASSERT_EQ(pdf.qqpdf2(0, 0, kPdfEnd), 0);
  ASSERT_EQ(runCommand("qpdf --qdf --object-streams=disable dense.pdf plain.pdf").status, 0);
  const int segments = std::stoi(runCommand("grep -o ' l' plain.pdf | wc -l").output);
  EXPECT_LE(segments, 12);
  EXPECT_GE(segments, 10);
  ASSERT_EQ(runCommand("pdftoppm -r 72 -png -singlefile dense.pdf page 2>&1").output, "");
  // Page y grows downwards: the sheet's y = 200 is row 100.
  EXPECT_EQ(runCommand("convert page.png -format '%[pixel:p{60,101}] %[pixel:p{100,200}] %[pixel:p{268,50}] "
                       "%[pixel:p{280,50}]' info:")
                .output,
            "srgb(0,0,0) srgb(0,0,0) srgb(0,0,0) srgb(255,255,255)");
}

}  // namespace
}  // namespace miralt::detail
