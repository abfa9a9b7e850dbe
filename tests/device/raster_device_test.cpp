#include "device/raster_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/platform/raster_buffer.h"
#include "device/pixel_mapping.h"
#include "miralt.h"
#include "support/command.h"
#include "device/device_fixture.h"

namespace miralt::detail {
namespace {

using testing::runCommand;

class RasterDeviceTest : public testing::DeviceTest {
 protected:
  RasterDevice& open(int code, const std::string& file = "") {
    state().device.plotFileName = file;
    device_ = std::make_unique<RasterDevice>(code);
    EXPECT_TRUE(device_->start());
    return *device_;
  }
  std::unique_ptr<RasterDevice> device_;
};

TEST_F(RasterDeviceTest, StartSizesTheBufferFromTheWindowAndPage) {
  RasterDevice& d = open(604);
  ASSERT_NE(d.raster(), nullptr);
  EXPECT_EQ(d.raster()->width(), 853);
  EXPECT_EQ(d.raster()->height(), 603);
  EXPECT_FLOAT_EQ(state().device.scale, 602.f / 2099.f);
  EXPECT_EQ(state().device.colourDepth, 8);
  EXPECT_EQ(d.raster()->qqvrpx(400, 300, 1), 0x01000000);  // black page

  // A page fit only to the width limit: a narrow window gives the smaller factor.
  state().page.windowWidth = 400;
  open(604);
  EXPECT_FLOAT_EQ(state().device.scale, 399.f / 2969.f);
}

TEST_F(RasterDeviceTest, DepthAndPageColourFollowCodeAndScreenMode) {
  open(605);
  EXPECT_EQ(state().device.colourDepth, 24);
  state().run.trueColour = 1;
  state().core.effectiveScreenMode = 2;
  RasterDevice& d = open(607);
  EXPECT_EQ(state().device.colourDepth, 24);
  EXPECT_EQ(d.raster()->qqvrpx(0, 0, 1), 0x01FFFFFF);  // reversed: white page
}

TEST_F(RasterDeviceTest, DrawsRoundedSegmentsAndMovesDrawNothing) {
  RasterDevice& d = open(603);
  RasterBuffer& b = *d.raster();
  d.colour(9, 9, {});
  d.draw(100.f, 100.f, 3);  // 28.68 -> 29
  int x, y, w, h;
  EXPECT_FALSE(b.qqvcrp(x, y, w, h));
  d.draw(1000.f, 100.f, 2);  // 286.8 -> 287
  d.draw(1000.f, 1500.f, 3);
  d.draw(1000.f, 1504.f, 2);  // 430.2 and 431.3: one pixel on row 430 and one on 431
  ASSERT_TRUE(b.qqvcrp(x, y, w, h));
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{29, 29, 259, 403}));
  EXPECT_EQ(b.qqvrpx(29, 29, 0), 9);
  EXPECT_EQ(b.qqvrpx(287, 29, 0), 9);
  EXPECT_EQ(b.qqvrpx(288, 29, 0), 0);
  EXPECT_EQ(b.qqvrpx(287, 430, 0), 9);
  EXPECT_EQ(b.qqvrpx(287, 431, 0), 9);
  EXPECT_EQ(b.qqvrpx(287, 100, 0), 0);
}

// Whole polylines paint what the same points drawn one by one paint, with thin and wide
// pens, dense runs on one pixel, a lone dot after a move and runs that continue.
TEST_F(RasterDeviceTest, WholePolylinesPaintWhatPointByPointPaints) {
  struct Run {
    std::vector<float> x, y;
    bool continues;
  };
  const std::vector<Run> runs = {
      {{100.f, 100.5f, 101.f, 101.2f, 400.f, 400.1f}, {100.f, 100.f, 100.2f, 101.f, 300.f, 300.f}, false},
      {{400.2f, 700.f, 700.1f}, {300.f, 900.f, 900.f}, true},
      {{1500.2f, 1500.3f, 2500.f}, {800.f, 800.f, 1700.f}, false},
      {{1500.f, 1500.1f}, {1200.f, 1200.1f}, false},  // a dot: a move and a draw on one pixel
  };
  std::vector<int> pixels[2];
  for (int whole = 0; whole < 2; ++whole) {
    RasterDevice& d = open(603);
    RasterBuffer& b = *d.raster();
    d.colour(9, 9, {});
    std::vector<Run> pass = runs;
    for (int pen : {1, 3}) {
      b.setPen(pen);
      for (const Run& r : pass) {
        if (whole) {
          d.polyline(r.x, r.y, r.continues);
        } else {
          for (std::size_t i = 0; i < r.x.size(); ++i)
            d.draw(r.x[i], r.y[i], i == 0 && !r.continues ? 3 : 2);
        }
      }
      d.colour(5, 5, {});
      for (Run& r : pass) {
        for (float& v : r.y) v += 40.f;  // the wide pass beside the thin one
      }
    }
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) pixels[whole].push_back(b.qqvrpx(x, y, 0));
  }
  EXPECT_GT(std::count(pixels[0].begin(), pixels[0].end(), 9), 100);  // the thin pass shows
  EXPECT_EQ(pixels[1], pixels[0]);
}

TEST_F(RasterDeviceTest, BoxesTileAndPolygonsAndClipWork) {
  RasterDevice& d = open(603);
  RasterBuffer& b = *d.raster();
  // Two boxes side by side in plot units meet without a gap or overlap.
  EXPECT_TRUE(d.fillBox(0, 0, 7, 10, 3, {}));
  EXPECT_TRUE(d.fillBox(7, 0, 7, 10, 4, {}));
  EXPECT_EQ(b.qqvrpx(1, 1, 0), 3);  // 7 -> 2.5 -> 2: first box is pixels 0 and 1
  EXPECT_EQ(b.qqvrpx(2, 1, 0), 4);
  EXPECT_EQ(b.qqvrpx(4, 1, 0), 0);  // 14 -> 4.5 -> 4 is not in the second box
  d.colour(6, 6, {});
  const float px[] = {1000.f, 2000.f, 1000.f}, py[] = {1000.f, 1000.f, 2000.f};
  d.clip(0, 0, 1400, 2099, true);
  EXPECT_TRUE(d.fillPolygon(px, py, 3));
  EXPECT_EQ(b.qqvrpx(toDevice(state().device.scale, 1100.f), toDevice(state().device.scale, 1100.f), 0), 6);
  EXPECT_EQ(b.qqvrpx(toDevice(state().device.scale, 1450.f), toDevice(state().device.scale, 1100.f), 0), 0);
  d.erase();
  EXPECT_EQ(b.qqvrpx(1, 1, 0), 0);
}

TEST_F(RasterDeviceTest, FinishWritesTheFileOfItsCode) {
  const struct {
    int code;
    const char* file;
    const char* format;
  } cases[] = {{601, "MIRALT.TIF", "TIFF"}, {604, "MIRALT.PNG", "PNG"}, {605, "MIRALT.PPM", "PPM"},
               {606, "MIRALT.BMP", "BMP3"}, {607, "MIRALT.GIF", "GIF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    RasterDevice& d = open(c.code, c.file);
    std::vector<int> table(256, 0xFF0000);
    table[1] = 0x00FF00;
    d.colourTable(table.data(), 256);
    d.erase();  // a red page
    d.colour(0x0100FF00, -1, {0, 255, 0});
    d.draw(0.f, 1000.f, 3);
    d.draw(2969.f, 1000.f, 2);
    EXPECT_TRUE(d.finish().written);
    EXPECT_EQ(d.raster(), nullptr);
    const auto r = runCommand(std::string("convert ") + c.file +
                              " -format '%m %wx%h %[pixel:p{5,5}] %[pixel:p{5,287}]' info:");
    EXPECT_EQ(r.output, std::string(c.format) + " 853x603 srgb(255,0,0) srgb(0,255,0)");
  }
  EXPECT_EQ(runCommand("pngcheck -q MIRALT.PNG").status, 0);
  EXPECT_EQ(runCommand("tiffinfo -D MIRALT.TIF >/dev/null 2>&1").status, 0);

  // The raw image has the documented size; an existing file gets a version number.
  open(602, "MIRALT.IMG").finish();
  EXPECT_EQ(std::filesystem::file_size("MIRALT.IMG"), 20u + 768u + 853u * 603u);
  RasterDevice& again = open(604, "MIRALT.PNG");
  EXPECT_TRUE(again.finish().written);
  EXPECT_EQ(state().device.plotFileName, "MIRALT_1.PNG");
  EXPECT_TRUE(std::filesystem::exists("MIRALT_1.PNG"));
}

TEST_F(RasterDeviceTest, FailuresWarnAndWriteNothing) {
  ::testing::internal::CaptureStdout();
  state().page.windowWidth = 2000000000, state().page.windowHeight = 2000000000;
  RasterDevice huge(604);
  EXPECT_FALSE(huge.start());
  state().page.windowWidth = 853, state().page.windowHeight = 603;

  std::ofstream("MIRALT.GIF") << "x";
  state().core.fileMode = 2;
  EXPECT_FALSE(open(607, "MIRALT.GIF").finish().written);
  state().core.fileMode = 0;
  EXPECT_EQ(open(606, "no/such/dir/MIRALT.BMP").finish().failure, "No such file or directory");
  EXPECT_FALSE(open(603).finish().written);  // the memory buffer writes no file
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Warning  53: Not enough memory"), std::string::npos) << out;
  EXPECT_NE(out.find("Warning 169: Plotfile does exist"), std::string::npos) << out;
  EXPECT_EQ(testing::readFile("MIRALT.GIF"), "x");
}

TEST(RasterOutput, AWholePlotEndsAsAPngFile) {
  testing::ScratchDir dir;
  state() = State{};
  ::testing::internal::CaptureStdout();
  METAFL("png");
  MIRINI();
  COLOR("RED");
  LINE(0, 1000, 2969, 1000);
  MIRFIN();
  const std::string protocol = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(protocol.find("Metafile: MIRALT.PNG"), std::string::npos) << protocol;
  const auto r = runCommand("convert MIRALT.PNG -format '%wx%h %[pixel:p{100,287}] %[pixel:p{100,100}]' info:");
  EXPECT_EQ(r.output, "853x603 srgb(255,0,0) srgb(0,0,0)");
  EXPECT_EQ(runCommand("pngcheck -q MIRALT.PNG").status, 0);
  state() = State{};
}

}  // namespace
}  // namespace miralt::detail
