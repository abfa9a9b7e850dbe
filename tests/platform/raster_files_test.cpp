/*
 * Writes a small drawn RasterBuffer to each raster file kind through QQRFIL, then checks the files
 * with ImageMagick's identify and convert, and with pngcheck and tiffinfo for PNG and TIFF
 * structure. Most pixel checks compare a decoded file with the buffer's own rowRgb rows rather
 * than with fixed values. Further cases cover the raw layout of kind 2, colour reduction in GIF
 * output, and the status when a path cannot be written.
 */
#include "device/platform/raster_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "device/platform/raster_buffer.h"
#include "support/command.h"
#include "support/ppm.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using namespace std::string_literals;

using testing::runCommand;

using Image = testing::RgbPicture;

// The file decoded by ImageMagick into RGB pixels; raw input ("gray:f", "rgb:f") needs
// its size and header offset as "WxH+offset".
Image decode(const std::string& input, const std::string& rawSize = "") {
  // Raw input carries no size, so ImageMagick gets it through -size: "37x23+788" reads a 37 by 23
  // image after skipping 788 header bytes. Without rawSize the format comes from the file itself.
  const std::string size = rawSize.empty() ? "" : "-size " + rawSize + " -depth 8 ";
  const auto r =
      runCommand("convert -regard-warnings " + size + "'" + input + "' -depth 8 ppm:- 2>/dev/null");
  // -regard-warnings turns a warning into a failing status, and any failure gives an empty Image,
  // so the callers' checks on width and pixels fail.
  if (r.status != 0) return {};
  std::istringstream in(r.output);
  return testing::parsePpm(in);
}

Image pixelsOf(const RasterBuffer& b) {
  Image image{b.width(), b.height(), std::vector<std::uint8_t>(b.width() * b.height() * 3)};
  // Each row goes to byte y * width * 3, so in a 37 wide buffer row 2 starts at byte 222.
  for (int y = 0; y < b.height(); ++y) b.rowRgb(y, image.rgb.data() + y * b.width() * 3);
  return image;
}

// A small plot: a coloured frame, a diagonal, a filled box and a few single pixels.
std::unique_ptr<RasterBuffer> picture(int depth) {
  int status = 0;
  auto b = RasterBuffer::qqvini(37, 23, depth, status);
  const int table[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808000};
  b->qqvvlt(table, 6);
  b->qqvclr(2);
  const int fx[] = {0, 36, 36, 0}, fy[] = {0, 0, 22, 22};
  for (int i = 0; i < 4; ++i) b->qqvlin(fx[i], fy[i], fx[(i + 1) % 4], fy[(i + 1) % 4]);
  // The frame is drawn with value 2; the later strokes use an explicit colour on a 24-bit buffer
  // and table index 3 on an 8-bit one.
  b->qqvclr(depth == 24 ? 0x01402010 : 3);
  b->qqvlin(2, 20, 34, 3);
  b->qqvfll(5, 5, 7, 4, 4);
  b->qqvwpx(30, 18, 5);
  b->qqvwpx(31, 18, 1);
  return b;
}

class RasterFiles : public testing::LibraryTest {};

TEST_F(RasterFiles, EveryFormatDecodesToTheBufferPixels) {
  const struct {
    int kind;
    const char* name;
    const char* format;
  } kinds[] = {{4, "plot.png", "PNG"}, {1, "plot.tif", "TIFF"}, {7, "plot.gif", "GIF"},
               {6, "plot.bmp", "BMP3"}, {5, "plot.ppm", "PPM"}};
  for (int depth : {8, 24}) {
    const auto b = picture(depth);
    const Image expected = pixelsOf(*b);
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(k.name) + " depth " + std::to_string(depth));
      // ASSERT ends the test here, so identify and convert never read a file that was not written.
      ASSERT_EQ(QQRFIL(*b, k.kind, k.name), 0);
      const auto id = runCommand(std::string("identify -format '%m %wx%h' ") + k.name);
      EXPECT_EQ(id.output, std::string(k.format) + " 37x23");
      const Image got = decode(k.name);
      EXPECT_EQ(got.width, 37);
      EXPECT_EQ(got.height, 23);
      // The picture uses only a handful of colours, so every format, GIF included, must keep each
      // pixel exact.
      EXPECT_TRUE(got.rgb == expected.rgb);
    }
    EXPECT_EQ(runCommand("pngcheck -q plot.png").status, 0);
    EXPECT_EQ(runCommand("tiffinfo -D plot.tif >/dev/null 2>&1").status, 0);
  }
}

TEST_F(RasterFiles, RawImageLayout) {
  // Header of 20 bytes, then for an indexed buffer the 256 table entries as R, G, B.
  const auto indexed = picture(8);
  ASSERT_EQ(QQRFIL(*indexed, 2, "plot.img"), 0);
  const std::string bytes = testing::readFile("plot.img");
  // 20 header bytes, 256 table entries of 3 bytes (768) and one index byte per pixel (37 * 23 =
  // 851) give 1639 bytes.
  ASSERT_EQ(bytes.size(), 20u + 768u + 37u * 23u);
  EXPECT_EQ(bytes.substr(0, 8), "MIRIMAG1");
  EXPECT_EQ(bytes.substr(8, 12), std::string("\x25\0\0\0\x17\0\0\0\1\0\0\0", 12));
  // Entry 2 begins at byte 20 + 3 * 2 = 26, and the picture's table put 0xFF0000 there.
  EXPECT_EQ(bytes.substr(20 + 3 * 2, 3), "\xFF\0\0"s);
  // Skipping the 788 bytes of header and table leaves the index bytes, which gray decoding turns
  // into equal R, G and B values.
  const Image indices = decode("gray:plot.img", "37x23+788");
  ASSERT_EQ(indices.rgb.size(), 37u * 23u * 3u);
  EXPECT_EQ(indices.rgb[0], 2);                     // frame corner: index 2
  EXPECT_EQ(indices.rgb[(6 * 37 + 6) * 3], 4);      // inside the box

  const auto rgb = picture(24);
  ASSERT_EQ(QQRFIL(*rgb, 2, "true.img"), 0);
  // A 24-bit buffer writes no table, so its RGB pixels start right after the 20 byte header.
  EXPECT_EQ(decode("rgb:true.img", "37x23+20").rgb, pixelsOf(*rgb).rgb);
}

TEST_F(RasterFiles, GifOfManyColoursIsReduced) {
  int status = 0;
  auto b = RasterBuffer::qqvini(40, 30, 24, status);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) b->qqvwpx(x, y, 0x01000000 | (x * 6) << 8 | y * 8);
  ASSERT_EQ(QQRFIL(*b, 7, "many.gif"), 0);
  const Image got = decode("many.gif");
  ASSERT_EQ(got.rgb.size(), 40u * 30u * 3u);
  const Image want = pixelsOf(*b);
  int worst = 0;
  for (std::size_t i = 0; i < got.rgb.size(); ++i) worst = std::max(worst, std::abs(got.rgb[i] - want.rgb[i]));
  EXPECT_LT(worst, 48);
}

// Beyond 256 colours the frequent colours and the table's keep their exact values: a
// white page stays white, not the (248, 248, 248) of a 5-bit median cut.
TEST_F(RasterFiles, GifOfManyColoursKeepsItsFrequentColoursExactly) {
  for (int depth : {24, 32}) {
    SCOPED_TRACE(depth);
    int status = 0;
    auto b = RasterBuffer::qqvini(200, 100, depth, status);
    const int table[] = {0xFFFFFF, 0x000000, 0xFF0000};
    b->qqvvlt(table, 3);
    b->qqvers();
    b->qqvfll(0, 0, 40, 30, 1);
    b->qqvfll(40, 0, 40, 30, 2);
    b->qqvfll(80, 0, 40, 30, 0x01F2F2F2);  // an explicit light grey, 6 % of the page
    b->qqvfll(120, 0, 3, 10, 0x01123456);  // 0.15 %: may move
    // 296 further colours of a few pixels each, a smooth ramp along the bottom rows.
    for (int i = 0; i < 296; ++i)
      for (int k = 0; k < 5; ++k)
        b->qqvwpx(i % 200, 60 + (i / 200) * 10 + k, 0x01000000 | (i % 256) << 8 | (40 + i / 4));
    ASSERT_EQ(QQRFIL(*b, 7, "many.gif"), 0);
    const Image got = decode("many.gif");
    ASSERT_EQ(got.width, 200);
    const Image want = pixelsOf(*b);
    // Points in the filled blocks and in the page away from them must come back exactly.
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {90, 10}, {150, 50}, {199, 99}}) {
      EXPECT_EQ(std::vector<int>(got.at(x, y), got.at(x, y) + 3),
                std::vector<int>(want.at(x, y), want.at(x, y) + 3))
          << x << "," << y;
    }
    int worst = 0;
    for (std::size_t i = 0; i < got.rgb.size(); ++i)
      worst = std::max(worst, std::abs(got.rgb[i] - want.rgb[i]));
    EXPECT_LT(worst, 48);
  }
}

TEST_F(RasterFiles, UnwritableFileGivesStatusOneAndNoFile) {
  const auto b = picture(8);
  // Each file kind must fail with status 1 when the directory in the path does not exist.
  for (int kind : {1, 2, 4, 5, 6, 7}) {
    EXPECT_EQ(QQRFIL(*b, kind, "missing/dir/plot"), 1) << kind;
  }
  // Kind 3 also returns 1 and must leave no file named "virtual" behind.
  EXPECT_EQ(QQRFIL(*b, 3, "virtual"), 1);
  EXPECT_FALSE(std::filesystem::exists("virtual"));
}

}  // namespace
}  // namespace miralt::detail
