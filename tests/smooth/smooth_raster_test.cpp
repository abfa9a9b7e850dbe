// The smooth raster mode: area coverage of lines and fills, widths that follow the
// resolution, the files that its readers see, the transparent page, pixel access.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/state.h"
#include "device/device_fixture.h"
#include "device/platform/raster_buffer.h"
#include "device/raster_device.h"
#include "miralt.h"
#include "smooth/sample_page.h"
#include "support/command.h"
#include "support/console.h"
#include "support/ppm.h"

namespace miralt::detail {
namespace {

using testing::runCommand;

class SmoothRasterTest : public testing::DeviceTest {
 protected:
  // A smooth page in memory, black, drawing in white; of the window's size or, with w
  // and h, of that pixel size.
  RasterDevice& open(int w = 0, int h = 0) {
    state().run.smoothRaster = 1;
    state().run.pixelWidth = w, state().run.pixelHeight = h;
    device_ = std::make_unique<RasterDevice>(603);
    EXPECT_TRUE(device_->start());
    device_->lineWidth(1);
    device_->colour(0x01FFFFFF, -1, {255, 255, 255});
    return *device_;
  }
  // Sum of the red channel over the page, in pixels of full coverage, and the number of
  // pixels that are neither page nor full colour.
  void coverage(double& area, int& partial) {
    RasterBuffer& b = *device_->raster();
    area = 0.0, partial = 0;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(b.width()) * 3);
    for (int y = 0; y < b.height(); ++y) {
      b.rowRgb(y, row.data());
      for (int x = 0; x < b.width(); ++x) {
        area += row[3 * x] / 255.0;
        partial += row[3 * x] > 0 && row[3 * x] < 255;
      }
    }
  }
  std::unique_ptr<RasterDevice> device_;
};

TEST_F(SmoothRasterTest, DiagonalLineCoversItsAreaWithSoftEdges) {
  RasterDevice& d = open();
  d.lineWidth(40);  // plot units; butt ends by default
  d.draw(500.f, 500.f, 3);
  d.draw(2000.f, 1500.f, 2);
  const double s = state().device.scale;
  const double length = s * std::hypot(1500.0, 1000.0), width = s * 40.0;
  double area;
  int partial;
  coverage(area, partial);
  EXPECT_NEAR(area, length * width, 0.02 * length * width);
  EXPECT_GT(partial, static_cast<int>(1.5 * length));  // both long edges are soft
}

TEST_F(SmoothRasterTest, PolygonCoversItsArea) {
  RasterDevice& d = open();
  // A concave pentagon, in plot units: shoelace area 1 215 000.
  const float x[] = {300.f, 1900.f, 1500.f, 1100.f, 600.f};
  const float y[] = {300.f, 450.f, 1500.f, 800.f, 1400.f};
  ASSERT_TRUE(d.fillPolygon(x, y, 5));
  double twice = 0.0;
  for (int i = 0, j = 4; i < 5; j = i++) twice += x[j] * y[i] - x[i] * y[j];
  const double s = state().device.scale, expected = std::fabs(twice) / 2.0 * s * s;
  double area;
  int partial;
  coverage(area, partial);
  EXPECT_NEAR(area, expected, 0.01 * expected);
  EXPECT_GT(partial, 100);
}

// A thin line is one pixel of the default page wide, so on paper it keeps its width at
// any pixel size; so does a wide one.
TEST_F(SmoothRasterTest, WidthsFollowTheResolution) {
  for (int width : {1, 25}) {
    SCOPED_TRACE(width);
    double onPaper[2];
    const int sizes[2][2] = {{0, 0}, {3000, 2121}};
    for (int k = 0; k < 2; ++k) {
      RasterDevice& d = open(sizes[k][0], sizes[k][1]);
      d.lineWidth(width);
      d.draw(400.f, 400.f, 3);
      d.draw(2400.f, 1700.f, 2);
      double area;
      int partial;
      coverage(area, partial);
      const double s = state().device.scale;
      onPaper[k] = area / (s * std::hypot(2000.0, 1300.0)) / s;  // plot units
    }
    EXPECT_NEAR(onPaper[1], onPaper[0], 0.02 * onPaper[0]);
    EXPECT_NEAR(onPaper[0], std::max(width, 3) * 1.0, width == 1 ? 0.8 : 1.5);
  }
}

// What was drawn before a pixel access is on the page, and what is drawn after it lies
// over the pixels written.
TEST_F(SmoothRasterTest, PixelAccessSeesTheDrawingInOrder) {
  RasterDevice& d = open();
  d.draw(0.f, 1000.f, 3);
  d.draw(2969.f, 1000.f, 2);
  RasterBuffer& b = *d.raster();
  EXPECT_GT(b.qqvrpx(400, 287, 1) & 0xFF, 100);
  b.qqvwpx(400, 100, 0x010000FF);
  d.draw(400.f / state().device.scale, 0.f, 3);
  d.draw(400.f / state().device.scale, 2000.f, 2);
  EXPECT_EQ(d.raster()->qqvrpx(400, 100, 1) & 0xFF, 0xFF);
  EXPECT_GT(d.raster()->qqvrpx(400, 100, 1) >> 8 & 0xFF, 100);  // white laid over red
}

// Every raster output of the smooth mode gives its reader the same picture (GIF within
// its palette), and the PNG checker accepts it.
TEST_F(SmoothRasterTest, ReadersSeeTheSamePictureInEveryFormat) {
  state().core.level = 0;
  const struct {
    const char* output;
    const char* file;
    int tolerance;
  } formats[] = {{"PPM", "page.ppm", 0}, {"PNG", "page.png", 0}, {"TIFF", "page.tif", 0},
                 {"BMP", "page.bmp", 0}, {"GIF", "page.gif", 24}};
  testing::RgbPicture reference;
  for (const auto& f : formats) {
    SCOPED_TRACE(f.output);
    RASMOD("SMOOTH");
    testing::printed([&] { testing::drawSamplePage(f.output, f.file); });
    const auto r = runCommand(std::string("convert '") + f.file + "' -depth 8 ppm:- 2>/dev/null");
    std::istringstream in(r.output);
    const testing::RgbPicture p = testing::parsePpm(in);
    ASSERT_EQ(p.width, 853);
    if (reference.width == 0) {
      reference = p;
      continue;
    }
    int worst = 0;
    for (std::size_t i = 0; i < p.rgb.size(); ++i)
      worst = std::max(worst, std::abs(p.rgb[i] - reference.rgb[i]));
    EXPECT_LE(worst, f.tolerance);
  }
  // A smooth page has many shades, not the few colours of the exact one.
  std::set<int> shades;
  for (std::size_t i = 0; i < reference.rgb.size(); i += 3) shades.insert(reference.rgb[i] << 16 | reference.rgb[i + 1] << 8 | reference.rgb[i + 2]);
  EXPECT_GT(shades.size(), 300u);
  const auto check = runCommand("pngcheck page.png 2>&1");
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST_F(SmoothRasterTest, TransparentPngKeepsThePageClear) {
  state().core.level = 0;
  RASMOD("SMOOTH");
  TRNSPR("ON");
  testing::printed([] { testing::drawSamplePage("PNG", "clear.png"); });
  const auto r = runCommand("convert clear.png -format '%[channels] %[fx:minima.a] %[fx:maxima.a]' info: 2>&1");
  EXPECT_EQ(r.output, "srgba 0 1") << r.output;
  // Only PNG keeps the alpha: a GIF of the same page is opaque.
  testing::printed([] { testing::drawSamplePage("GIF", "opaque.gif"); });
  EXPECT_EQ(runCommand("convert opaque.gif -format '%[channels]' info: 2>&1").output, "srgb");
}

TEST_F(SmoothRasterTest, ModesAreSetBeforeInitialisationAndSurviveIt) {
  state().core.level = 0;
  RASMOD("smooth");
  TRNSPR("on");
  EXPECT_EQ(state().run.smoothRaster, 1);
  EXPECT_EQ(state().run.transparentPage, 1);
  const std::string warned = testing::printed([] {
    RASMOD("BLUR");  // a bad keyword changes nothing
    TRNSPR("MAYBE");
  });
  EXPECT_EQ(state().run.smoothRaster, 1);
  EXPECT_EQ(state().run.transparentPage, 1);
  EXPECT_NE(warned.find("RASMOD"), std::string::npos) << warned;
  EXPECT_NE(warned.find("TRNSPR"), std::string::npos) << warned;
  testing::printed([] {
    METAFL("VIRT");
    MIRINI();
    EXPECT_TRUE(state().device.device->raster()->smooth());
    RASMOD("EXACT");  // too late: level 1
    EXPECT_EQ(state().run.smoothRaster, 1);
    MIRFIN();
  });
  RASMOD("EXACT");
  EXPECT_EQ(state().run.smoothRaster, 0);
}

}  // namespace
}  // namespace miralt::detail
