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
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "plain");
    // Either way the page is 400 x 600 points and the image covers (100,100)-(300,300).
    ASSERT_TRUE(turned ? qqpdf1("image.pdf", 600, 400, true) : qqpdf1("image.pdf", 400, 600, false));
    if (turned) {
      qqpdf7(rgb, 2, 2, 100, 100, 300, 300);
    } else {
      qqpdf7(rgb, 2, 2, 100, 500, 300, 300);
    }
    ASSERT_EQ(qqpdf2(0, 0, kPdfEnd), 0);
    ASSERT_EQ(runCommand("qpdf --check image.pdf >/dev/null 2>&1").status, 0);
    ASSERT_EQ(runCommand("pdftoppm -r 72 -png -singlefile image.pdf page 2>&1").output, "");
    EXPECT_EQ(runCommand("convert page.png -format '%wx%h %[pixel:p{150,150}] %[pixel:p{250,150}] "
                         "%[pixel:p{150,250}] %[pixel:p{250,250}] %[pixel:p{350,350}]' info:")
                  .output,
              "400x600 srgb(255,0,0) srgb(0,255,0) srgb(0,0,255) srgb(255,255,0) srgb(255,255,255)");
  }
  EXPECT_EQ(qqpdf2(0, 0, kPdfEnd), 1);  // no document open
}

}  // namespace
}  // namespace miralt::detail
