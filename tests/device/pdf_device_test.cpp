#include "device/pdf_device.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "device/device_fixture.h"
#include "support/command.h"

namespace miralt::detail {
namespace {

using testing::runCommand;

class PdfDeviceTest : public testing::DeviceTest {
 protected:
  // Renders page 1 at 144 dpi (2 pixels per point) and gives the pixel colour at the
  // plot position (x, y) of a landscape or portrait page as shown.
  std::string colourAt(float x, float y) {
    const float k = 2.f * 72.f / 254.f;
    return runCommand("convert page.png -format '%[pixel:p{" + std::to_string(static_cast<int>(x * k)) + "," +
                      std::to_string(static_cast<int>(y * k)) + "}]' info:")
        .output;
  }
  void render() {
    ASSERT_EQ(runCommand("qpdf --check plot.pdf >/dev/null 2>&1").status, 0);
    ASSERT_EQ(runCommand("pdftoppm -r 144 -png -singlefile plot.pdf page 2>&1").output, "");
  }
  // A plot: a thick red line, a blue box, a green triangle, a clipped black line.
  void drawPlot(PdfDevice& pdf, float lineY) {
    pdf.colour(0x010000FF, -1, {255, 0, 0});
    pdf.draw(3.f / state().device.scale, 3.f / state().device.scale, 6);  // 3 points wide
    pdf.draw(100.f, lineY, 3);
    pdf.draw(1900.f, lineY, 2);
    pdf.draw(1900.f, lineY, 999);
    pdf.fillBox(300, 1300, 400, 300, 0x01FF0000, {0, 0, 255});
    pdf.colour(0x0100FF00, -1, {0, 255, 0});
    const float tx[] = {1000.f, 1600.f, 1000.f}, ty[] = {1300.f, 1300.f, 1900.f};
    pdf.fillPolygon(tx, ty, 3);
    pdf.colour(0x01000000, -1, {0, 0, 0});
    pdf.clip(0, 0, 1000, 2969, true);
    pdf.draw(100.f, 200.f, 3);
    pdf.draw(1900.f, 200.f, 2);
    pdf.clip(0, 0, 0, 0, false);
  }
};

TEST_F(PdfDeviceTest, LandscapePageShowsThePlotUpright) {
  state().device.plotFileName = "plot.pdf";
  PdfDevice pdf;
  ASSERT_TRUE(pdf.start());
  EXPECT_FLOAT_EQ(state().device.scale, 72.f / 254.f);
  drawPlot(pdf, 1000.f);
  ASSERT_TRUE(pdf.finish().written);
  render();
  EXPECT_NE(runCommand("pdfinfo plot.pdf").output.find("841.606 x 594.992 pts"), std::string::npos);
  EXPECT_EQ(colourAt(1000, 1000), "srgb(255,0,0)");
  EXPECT_EQ(colourAt(1000, 1030), "srgb(255,255,255)");
  EXPECT_EQ(colourAt(500, 1450), "srgb(0,0,255)");
  EXPECT_EQ(colourAt(1100, 1400), "srgb(0,255,0)");   // inside the triangle
  EXPECT_EQ(colourAt(1500, 1800), "srgb(255,255,255)");  // beyond its slope
  EXPECT_EQ(colourAt(500, 200), "srgb(0,0,0)");
  EXPECT_EQ(colourAt(1500, 200), "srgb(255,255,255)");  // clipped away
}

TEST_F(PdfDeviceTest, PortraitPageShowsThePlotUpright) {
  state().page.nxp = 2099, state().page.nyp = 2969;
  state().device.plotFileName = "plot.pdf";
  PdfDevice pdf;
  ASSERT_TRUE(pdf.start());
  drawPlot(pdf, 2500.f);
  ASSERT_TRUE(pdf.finish().written);
  render();
  EXPECT_NE(runCommand("pdfinfo plot.pdf").output.find("594.992 x 841.606 pts"), std::string::npos);
  EXPECT_EQ(colourAt(1000, 2500), "srgb(255,0,0)");
  EXPECT_EQ(colourAt(500, 1450), "srgb(0,0,255)");
  EXPECT_EQ(colourAt(1100, 1400), "srgb(0,255,0)");
  EXPECT_EQ(colourAt(1500, 200), "srgb(255,255,255)");
}

TEST_F(PdfDeviceTest, UnwritableFileFailsTheStart) {
  state().device.plotFileName = "no/such/dir/plot.pdf";
  ::testing::internal::CaptureStdout();
  PdfDevice pdf;
  EXPECT_FALSE(pdf.start());
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Warning  36: File error"), std::string::npos);
}

}  // namespace
}  // namespace miralt::detail
