/*
 * Checks the Ipe XML writer by drawing through an IpeDevice and comparing the written plot.ipe
 * text. The fixture pins the clock so the info stamps are fixed, and drawing() finishes the device
 * and returns only the lines between the 11-line header and the closing </page> and </ipe>. Points
 * from draw and the fills are scaled and turned upright, so 2099 plot units become 595.0, while
 * QQIPE2 and QQIPE4 write their coordinates as given. The last test feeds the file to the Ipe
 * tools and checks the size of the rendered page.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/date_time.h"
#include "device/ipe_device.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using detail::IpeDevice;
using detail::RecordBuffer;

class IpeTest : public WriterTest {
 protected:
  IpeTest() {
    std::tm moment{};
    // tm_year counts from 1900 and tm_mon from zero, so these fields give the stamp expected in
    // the info line.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 4;
    moment.tm_hour = 5;
    moment.tm_min = 6;
    moment.tm_sec = 7;
    detail::fixClock(&moment);
  }
  // Passes nullptr to fixClock on teardown, pairing the constructor's call so the pinned moment
  // lasts one test.
  ~IpeTest() override { detail::fixClock(nullptr); }

  IpeDevice& open() { return begin<IpeDevice>(802, "plot.ipe", RecordBuffer::Kind::TextLines); }
  // The lines between the header and the two closing lines.
  std::string drawing(IpeDevice& d) {
    d.finish();
    auto l = lines(readFile("plot.ipe"));
    EXPECT_EQ(l[l.size() - 2], "</page>");
    EXPECT_EQ(l.back(), "</ipe>");
    std::string s;
    // Index 11 skips the header through the <view> line, and i + 2 < size stops before the two
    // closing lines checked above.
    for (std::size_t i = 11; i + 2 < l.size(); ++i) s += l[i] + "\n";
    return s;
  }
};

TEST_F(IpeTest, EmptyPlotIsHeaderWithPageLayoutAndClosingLines) {
  open().finish();
  EXPECT_EQ(readFile("plot.ipe"),
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE ipe SYSTEM \"ipe.dtd\">\n"
            "<ipe version=\"70010\" creator=\"Miralt 10.2\">\n"
            "<info created=\"D:20260304050607\" modified=\"D:20260304050607\"/>\n"
            "<preamble>\\usepackage{times,graphicx}</preamble>\n"
            "<ipestyle name=\"basic\">\n"
            "<layout paper=\"841.6 595.0\" origin=\"0 0\" frame=\"841.6 595.0\"/>\n"
            "</ipestyle>\n"
            "<page>\n"
            "<layer name=\"alpha\"/>\n"
            "<view layers=\"alpha\" active=\"alpha\"/>\n"
            "</page>\n"
            "</ipe>\n");
}

TEST_F(IpeTest, LinePenColourAndRectangle) {
  IpeDevice& d = open();
  // Pen code 3 moves and 2 draws; x 100 scales to 28.35 and is written with one decimal as 28.3,
  // while y 0 becomes 595.0 and y 2099 becomes 0.0.
  d.draw(0.f, 0.f, 3);
  d.draw(100.f, 0.f, 2);
  // The colour's components are written divided by 255, so 128 gives 0.502 in the next path's
  // stroke.
  d.colour(0x01FF0080, -1, {128, 0, 255});
  d.draw(100.f, 2099.f, 2);  // starts at the end of the previous path
  d.draw(0.f, 0.f, 3);
  d.draw(0.f, 0.f, 3);  // a lone point writes no path
  // The box corners come out unscaled, with 30.25 rounding to 30.3, and the components 0, 255, 1
  // give 0 1 0.004 for both stroke and fill.
  d.QQIPE4(1.f, 2.f, 30.25f, -4.f, 0, 255, 1);
  EXPECT_EQ(drawing(d),
            "<path layer=\"alpha\" stroke=\"0 0 0\" pen=\"0.709\">\n"
            "0.0 595.0 m\n"
            "28.3 595.0 l\n"
            "</path>\n"
            "<path layer=\"alpha\" stroke=\"0.502 0 1\" pen=\"0.709\">\n"
            "28.3 595.0 m\n"
            "28.3 0.0 l\n"
            "</path>\n"
            "<path layer=\"alpha\" stroke=\"0 1 0.004\" fill=\"0 1 0.004\">\n"
            "1.0 2.0 m\n"
            "1.0 -4.0 l\n"
            "30.3 -4.0 l\n"
            "30.3 2.0 l\n"
            "1.0 2.0 l\n"
            "</path>\n");
}

TEST_F(IpeTest, LongPathsSplitAtOneHundredPointsAndContinue) {
  IpeDevice& d = open();
  d.QQIPE2(0.f, 0.f, 3);
  for (int i = 1; i <= 150; ++i) d.QQIPE2(static_cast<float>(i), 0.f, 2);
  auto l = lines(drawing(d));
  // One path of 100 points (a move and 99 draws) with its open and close lines, then a second path
  // that restarts at x 99 and holds the remaining 52 points: 156 lines in all.
  ASSERT_EQ(l.size(), 2u + 100u + 2u + 52u);
  EXPECT_EQ(l[100], "99.0 0.0 l");
  EXPECT_EQ(l[101], "</path>");
  EXPECT_EQ(l[103], "99.0 0.0 m");
  EXPECT_EQ(l[154], "150.0 0.0 l");
}

TEST_F(IpeTest, BoxAndPolygonFillsAfterThePendingPath) {
  IpeDevice& d = open();
  d.draw(0.f, 0.f, 3);
  d.draw(0.f, 2099.f, 2);
  // The pending path is written before the box; the box corner 100 becomes 28.3 and 2099 becomes
  // 0.0, and the outline closes back on its first point.
  d.fillBox(0, 0, 100, 2099, 0, {255, 0, 0});
  const float x[] = {0.f, 100.f, 100.f}, y[] = {2099.f, 2099.f, 0.f};
  // The polygon is written in black with a pen, after the box, and closed by repeating its first
  // point.
  d.fillPolygon(x, y, 3);
  EXPECT_EQ(drawing(d),
            "<path layer=\"alpha\" stroke=\"0 0 0\" pen=\"0.709\">\n"
            "0.0 595.0 m\n0.0 0.0 l\n</path>\n"
            "<path layer=\"alpha\" stroke=\"1 0 0\" fill=\"1 0 0\">\n"
            "0.0 595.0 m\n0.0 0.0 l\n28.3 0.0 l\n28.3 595.0 l\n0.0 595.0 l\n</path>\n"
            "<path layer=\"alpha\" stroke=\"0 0 0\" fill=\"0 0 0\" pen=\"0.709\">\n"
            "0.0 0.0 m\n28.3 0.0 l\n28.3 595.0 l\n0.0 0.0 l\n</path>\n");
}

// The Ipe tools load the file and render it on a landscape sheet of the page's size.
TEST_F(IpeTest, IpeToolsLoadAndRenderOnTheWholePage) {
  IpeDevice& d = open();
  d.colour(0x0100FF00, -1, {0, 255, 0});
  d.draw(0.f, 0.f, 3);
  for (auto [x, y] : {std::pair{0.f, 2099.f}, {2969.f, 2099.f}, {2969.f, 0.f}, {0.f, 0.f}})
    d.draw(x, y, 2);
  d.fillBox(100, 100, 400, 300, 0, {255, 0, 0});
  d.draw(0.f, 500.f, 3);
  for (int i = 1; i <= 150; ++i) d.draw(i * 15.f, i % 2 ? 1600.f : 500.f, 2);
  d.finish();
  std::string out;
  // ipetoipe must reread the file without error; iperender at 72 dpi then gives one pixel per
  // point, so the layout of 841.6 by 595.0 renders as 841 by 595.
  ASSERT_EQ(run("ipetoipe -xml plot.ipe round.ipe", out), 0) << out;
  ASSERT_EQ(run("iperender -png -nocrop -resolution 72 plot.ipe plot.png", out), 0) << out;
  ASSERT_EQ(run("identify -format '%w %h' plot.png", out), 0) << out;
  EXPECT_EQ(out, "841 595");  // landscape, not the A4 portrait default
}

}  // namespace
}  // namespace miralt::testing
