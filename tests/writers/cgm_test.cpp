#include <gtest/gtest.h>

#include <regex>

#include "device/cgm_device.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using detail::CgmDevice;
using detail::RecordBuffer;

std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

class CgmTest : public WriterTest {
 protected:
  CgmDevice& open(const std::string& name = "plot.cgm") {
    return begin<CgmDevice>(211, name, RecordBuffer::Kind::BinaryRecords);
  }
  // Finishes the file and returns its bytes after the picture start.
  std::string body(CgmDevice& d, const std::string& name = "plot.cgm") {
    d.finish();
    std::string all = readFile(name);
    const std::size_t start = all.find(std::string("\x00\x80", 2), 100);
    return all.substr(start + 2);
  }
};

TEST_F(CgmTest, MetafileAndPictureStart) {
  CgmDevice& d = open();
  d.finish();
  const std::string file = readFile("plot.cgm");
  ASSERT_EQ(file.size(), 240u);  // three records, the last blank-padded
  // BEGIN METAFILE with the 8-character file name and its pad byte, METAFILE VERSION.
  EXPECT_EQ(hex(file.substr(0, 16)), "00 3F 00 09 08 70 6C 6F 74 2E 63 67 6D 00 10 22");
  EXPECT_EQ(hex(file.substr(16, 4)), "00 01 10 5F");
  // METAFILE DESCRIPTION: 89 characters, no pad.
  EXPECT_EQ(hex(file.substr(20, 3)), "00 5A 59");
  const std::string descriptor = file.substr(23, 89);
  EXPECT_TRUE(std::regex_match(
      descriptor, std::regex(R"("ProfileId:CALS","ProfileEd:1.0","Source:MIRALT10.2",)"
                             R"("Date:20\d{6}","ColourClass:colour")")))
      << descriptor;
  EXPECT_EQ(hex(file.substr(112)),
            // METAFILE ELEMENT LIST
            "11 66 00 01 FF FF 00 01 "
            // BEGIN PICTURE "Picture 1"
            "00 7F 00 0A 09 50 69 63 74 75 72 65 20 31 "
            // COLOUR SELECTION MODE, VDC EXTENT 5938 x 4198, BACKGROUND COLOUR, BODY
            "20 42 00 01 20 C8 00 00 00 00 17 32 10 66 20 E4 FF FF FF 00 00 80 "
            // the move to the origin: a polyline of one point at (0, 4198)
            "40 3F 00 04 00 00 10 66 "
            // END PICTURE, END METAFILE, then blanks to the end of the record
            "00 A0 00 40" + [] {
              std::string blanks;
              for (int i = 0; i < 240 - 168; ++i) blanks += " 20";
              return blanks;
            }());
}

TEST_F(CgmTest, PolylinesOfFiftyPointsContinue) {
  CgmDevice& d = open();
  d.DRWCGM(0.f, 0.f, 3);
  for (int i = 1; i <= 120; ++i) d.DRWCGM(i + 0.5f, 1000.f - i, 2);
  std::string b = body(d);
  std::vector<std::vector<std::pair<int, int>>> lines;
  std::size_t at = 0;
  auto u16 = [&](std::size_t i) {
    return static_cast<int>(static_cast<unsigned char>(b[i]) << 8 |
                            static_cast<unsigned char>(b[i + 1]));
  };
  while (at + 4 <= b.size() && b[at] == 0x40 && b[at + 1] == 0x3F) {
    const int len = u16(at + 2);
    lines.emplace_back();
    for (int k = 0; k < len; k += 4) lines.back().emplace_back(u16(at + 4 + k), u16(at + 6 + k));
    at += 4 + len;
  }
  ASSERT_EQ(lines.size(), 4u);  // three, then the final move to the origin
  EXPECT_EQ(lines[0].size(), 50u);
  EXPECT_EQ(lines[1].size(), 50u);
  EXPECT_EQ(lines[2].size(), 23u);
  EXPECT_EQ(lines[1].front(), lines[0].back());
  EXPECT_EQ(lines[2].front(), lines[1].back());
  EXPECT_EQ(lines[0][1], std::make_pair(2, 999));  // 1.5 rounds up
  EXPECT_EQ(lines[2].back(), std::make_pair(121, 880));
}

TEST_F(CgmTest, ColourChangeEndsThePolylineAndTheNextDrawContinues) {
  CgmDevice& d = open();
  d.draw(0.f, 0.f, 3);
  d.draw(100.f, 2099.f, 2);
  d.draw(200.f, 2000.f, 2);
  d.colour(0x01FF8000, -1, {0, 128, 255});
  d.draw(300.f, 2099.f, 2);
  EXPECT_EQ(hex(body(d).substr(0, 34)),
            "40 3F 00 0C 00 00 10 66 00 C8 00 00 01 90 00 C6 "  // three points, 12 bytes
            "50 83 00 80 FF 00 "                                 // LINE COLOUR
            "40 3F 00 08 01 90 00 C6 02 58 00 00");              // continues from (400, 198)
}

TEST_F(CgmTest, StringParametersPadToEvenLength) {
  CgmDevice& d = open("ab.cgm");  // 6 characters: a pad byte
  d.finish();
  EXPECT_EQ(hex(readFile("ab.cgm").substr(0, 12)), "00 3F 00 07 06 61 62 2E 63 67 6D 00");
  detail::state() = detail::State{};
  const std::string dir(200, 'd');
  std::filesystem::create_directory(dir);
  const std::string name = dir + "/" + std::string(99, 'n');  // 300 characters
  CgmDevice& e = open(name);  // long strings count in the long form
  e.finish();
  EXPECT_EQ(hex(readFile(name).substr(0, 8)), "00 3F 01 2F FF 01 2C 64");
}

// NCAR's reader decodes every element of the file.
TEST_F(CgmTest, NcarReaderDecodesTheFile) {
  CgmDevice& d = open();
  d.colour(0x0100FF00, -1, {0, 255, 0});
  d.draw(0.f, 0.f, 3);
  for (auto [x, y] : {std::pair{0.f, 2099.f}, {2969.f, 2099.f}, {2969.f, 0.f}, {0.f, 0.f}})
    d.draw(x, y, 2);
  d.draw(0.f, 500.f, 3);
  for (int i = 1; i <= 120; ++i) d.draw(i * 15.f, i % 2 ? 1600.f : 500.f, 2);
  d.colour(0x010000FF, -1, {255, 0, 0});
  d.draw(100.f, 100.f, 3);
  d.draw(1000.f, 100.f, 2);
  d.finish();
  EXPECT_EQ(std::filesystem::file_size("plot.cgm") % 80, 0u);
  std::string out;
  ASSERT_EQ(run("timeout 5 cgm2ncgm <plot.cgm >plot.ncgm", out), 0) << out;
  ASSERT_EQ(run("timeout 20 ctrans -d CTXT plot.ncgm", out), 0) << out;
  EXPECT_EQ(out.find("FATAL"), std::string::npos) << out;
  EXPECT_NE(out.find("END METAFILE"), std::string::npos) << out;
  std::ptrdiff_t polylines = 0;
  for (std::size_t at = 0; (at = out.find("\nPOLYLINE", at)) != std::string::npos; ++at) ++polylines;
  EXPECT_EQ(polylines, 6);  // frame, three of the zigzag, the red line, the final move
}

}  // namespace
}  // namespace miralt::testing
