/*
 * Drives a WmfDevice through start, colour, draw and fill calls and then finish, and checks the
 * written metafile two ways: its header bytes directly, and how external readers (wmf2svg, wmf2gd,
 * ImageMagick) render it. A pen value of 3 moves and 2 draws. Each test sets the plot file name in
 * the shared state before start, because start opens that file.
 */
#include "device/wmf_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "device/device_fixture.h"
#include "support/command.h"

namespace miralt::detail {
namespace {

using testing::runCommand;

class WmfDeviceTest : public testing::DeviceTest {};

TEST_F(WmfDeviceTest, MetafileIsReadWithItsPicture) {
  state().device.plotFileName = "plot.wmf";
  WmfDevice wmf;
  ASSERT_TRUE(wmf.start());
  // Plot units become twips: 1440 per inch over 254 units per inch, about 5.67 per unit.
  EXPECT_FLOAT_EQ(state().device.scale, 1440.f / 254.f);
  wmf.colour(0x010000FF, -1, {255, 0, 0});
  wmf.draw(0.f, 0.f, 3);
  wmf.draw(2969.f, 0.f, 2);
  wmf.draw(2969.f, 2099.f, 2);
  wmf.draw(0.f, 2099.f, 2);
  wmf.draw(0.f, 0.f, 2);
  wmf.fillBox(300, 300, 400, 300, 0x01FF0000, {0, 0, 255});
  wmf.colour(0x0100FF00, -1, {0, 255, 0});
  const float tx[] = {1000.f, 1600.f, 1000.f}, ty[] = {1300.f, 1300.f, 1900.f};
  wmf.fillPolygon(tx, ty, 3);
  // The file is only read once finish reports it written, so the header sizes are final.
  ASSERT_TRUE(wmf.finish().written);

  const std::string bytes = testing::readFile("plot.wmf");
  ASSERT_GE(bytes.size(), 40u);
  EXPECT_EQ(bytes.substr(0, 4), "\xD7\xCD\xC6\x9A");
  // The metafile header's size counts every 16-bit word after the placeable header.
  const auto word = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
  // Offset 22 skips the placeable header; the 32-bit size sits at offset 6 as a low word and then
  // a high word, counted in 16-bit words.
  EXPECT_EQ(word(22 + 6) + (word(22 + 8) << 16), static_cast<int>((bytes.size() - 22) / 2));
  // 2969 × 1440 / 254 = 16832.1, which truncates to 16832; 2099 × 1440 / 254 = 11899.8, which
  // gives 11900 on the next line.
  EXPECT_EQ(word(10), 16832);  // 2969 plot units in twips
  EXPECT_EQ(word(12), 11900);

  const auto svg = runCommand("wmf2svg -o plot.svg plot.wmf 2>&1");
  ASSERT_EQ(svg.status, 0) << svg.output;
  const std::string text = testing::readFile("plot.svg");
  EXPECT_NE(text.find("polyline"), std::string::npos);
  EXPECT_NE(text.find("polygon"), std::string::npos);
  EXPECT_NE(text.find("rect"), std::string::npos);
  ASSERT_EQ(runCommand("wmf2gd -t png -o plot.png plot.wmf 2>&1").status, 0);
  // Rendered at the picture's proportions, the page fills the image.
  const auto size = runCommand("identify -format '%w %h' plot.png").output;
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(size.c_str(), "%d %d", &w, &h), 2);
  // Turns a plot point into a pixel by its share of the 2969 × 2099 page, so the check does not
  // depend on the rendered image size.
  const auto at = [&](float x, float y) {
    return runCommand("convert plot.png -alpha off -format '%[pixel:p{" + std::to_string(static_cast<int>(x / 2969.f * w)) +
                      "," + std::to_string(static_cast<int>(y / 2099.f * h)) + "}]' info:")
        .output;
  };
  EXPECT_EQ(at(500, 450), "srgb(0,0,255)");
  // (1100, 1400) lies 100 + 100 = 200 units past the triangle's corner, under its 600-unit legs,
  // so it is green; (1500, 1800) gives 500 + 500 = 1000, so it stays white.
  EXPECT_EQ(at(1100, 1400), "srgb(0,255,0)");
  EXPECT_EQ(at(1500, 1800), "srgb(255,255,255)");
}

TEST_F(WmfDeviceTest, APolygonOfAnySizeIsReadWhole) {
  state().device.plotFileName = "big.wmf";
  WmfDevice wmf;
  ASSERT_TRUE(wmf.start());
  wmf.colour(0x01000000, -1, {0, 0, 0});
  wmf.draw(0.f, 0.f, 3);  // the page's frame, so the reader maps the whole page
  wmf.draw(2969.f, 0.f, 2);
  wmf.draw(2969.f, 2099.f, 2);
  wmf.draw(0.f, 2099.f, 2);
  wmf.draw(0.f, 0.f, 2);
  wmf.colour(0x0100FF00, -1, {0, 255, 0});
  // A disc of 70,000 points: more than a 16-bit count of one record can say.
  constexpr int n = 70000;
  std::vector<float> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * 3.14159265358979 * i / n;
    x[i] = static_cast<float>(1485.0 + 800.0 * std::cos(a));
    y[i] = static_cast<float>(1050.0 + 800.0 * std::sin(a));
  }
  wmf.fillPolygon(x.data(), y.data(), n);
  ASSERT_TRUE(wmf.finish().written);

  const auto svg = runCommand("wmf2svg -o big.svg big.wmf 2>&1");
  ASSERT_EQ(svg.status, 0) << svg.output;
  ASSERT_EQ(runCommand("wmf2gd -t png -o big.png big.wmf 2>&1").status, 0);
  const auto size = runCommand("identify -format '%w %h' big.png").output;
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(size.c_str(), "%d %d", &w, &h), 2);
  const auto at = [&](float px, float py) {
    return runCommand("convert big.png -alpha off -format '%[pixel:p{" +
                      std::to_string(static_cast<int>(px / 2969.f * w)) + "," +
                      std::to_string(static_cast<int>(py / 2099.f * h)) + "}]' info:")
        .output;
  };
  // These points lie inside the disc of radius 800 around (1485, 1050): (900, 1500) is about 738
  // units from the centre.
  for (const auto& [px, py] : {std::pair{1485.f, 1050.f}, {2200.f, 1050.f}, {1485.f, 350.f},
                               {900.f, 1500.f}})
    EXPECT_EQ(at(px, py), "srgb(0,255,0)") << px << " " << py;
  // (2350, 1050) is 865 units from the centre, just outside the disc.
  for (const auto& [px, py] : {std::pair{300.f, 300.f}, {2700.f, 1900.f}, {2350.f, 1050.f}})
    EXPECT_EQ(at(px, py), "srgb(255,255,255)") << px << " " << py;
}

// A path through missing directories makes start fail and print warning 36.
TEST_F(WmfDeviceTest, UnwritableFileFailsTheStart) {
  state().device.plotFileName = "no/such/dir/plot.wmf";
  ::testing::internal::CaptureStdout();
  WmfDevice wmf;
  EXPECT_FALSE(wmf.start());
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Warning  36: File error"), std::string::npos);
}

}  // namespace
}  // namespace miralt::detail
