/*
 * Checks the SVG writer through SvgDevice by finishing the device and comparing plot.svg line by
 * line. open sets the shared effective screen mode before begin, which decides whether a black
 * page rectangle is drawn. drawing() drops the 11 header lines, and num() gives the expected F12.2
 * text. Points from draw and the fills are multiplied by the device scale 602/2099 with y not
 * flipped, while the QQSVG entry points write coordinates as given. Strokes sit in <g> groups that
 * a colour or width change closes, long lines become polylines split at 50 points, and external
 * readers must validate and render the file.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/fixed_format.h"
#include "device/svg_device.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using detail::RecordBuffer;
using detail::SvgDevice;

// The expected number text: F12.2 without blanks.
std::string num(float v) {
  std::string f = detail::fieldF(v, 12, 2);
  std::erase(f, ' ');
  return f;
}

class SvgTest : public WriterTest {
 protected:
  SvgDevice& open(int screenMode = 2) {
    detail::state().core.effectiveScreenMode = screenMode;
    return begin<SvgDevice>(801, "plot.svg", RecordBuffer::Kind::TextLines);
  }
  // The lines after the header.
  std::vector<std::string> drawing(SvgDevice& d) {
    d.finish();
    auto l = lines(readFile("plot.svg"));
    return {l.begin() + 11, l.end()};
  }
  static std::string joined(const std::vector<std::string>& l) {
    std::string s;
    for (auto& x : l) s += x + "\n";
    return s;
  }
};

TEST_F(SvgTest, HeaderAndBlackPage) {
  SvgDevice& d = open(0);
  // 2099 plot units map to 602, so the page rectangle is 2969 x 602/2099 = 851.52 wide and 602.00
  // high.
  EXPECT_FLOAT_EQ(detail::state().device.scale, 602.f / 2099.f);
  d.finish();
  auto l = lines(readFile("plot.svg"));
  // 11 header lines, then the group, the two-line rectangle, </g> and </svg>.
  ASSERT_EQ(l.size(), 16u);
  const char* head[] = {
      R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="no"?>)",
      R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 20010904//EN")",
      R"(  "http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd">)",
      "<!-- Created by MIRALT (https://miralt.example.org)",
      "Version: 10.2",
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l[i], head[i]);
  EXPECT_TRUE(std::regex_match(l[5], std::regex(R"(Date   : \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)")));
  EXPECT_EQ(joined({l.begin() + 6, l.end()}),
            "-->\n"
            "<svg width=\"853\" height=\"603\"\n"
            "  xmlns=\"http://www.w3.org/2000/svg\"\n"
            "  xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
            "\n"
            "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1.000\">\n"
            "<rect x=\"0.00\" y=\"0.00\" width=\"851.52\" height=\"602.00\"\n"
            "fill=\"#000000\" stroke=\"none\"/>\n"
            "</g>\n"
            "</svg>\n");
}

TEST_F(SvgTest, ReversedScreenModeLeavesThePageEmpty) {
  // Screen mode 2 writes no background, leaving only the closing tag after the header.
  EXPECT_EQ(joined(drawing(open(2))), "</svg>\n");
}

TEST_F(SvgTest, LongLinesSplitAtFiftyPointsFivePairsToALine) {
  SvgDevice& d = open();
  d.QQSVG2(0.f, 0.f, 3);
  for (int i = 1; i <= 120; ++i) d.QQSVG2(static_cast<float>(i), -0.25f * i, 2);
  auto l = drawing(d);
  std::vector<std::vector<std::string>> polylines;
  for (auto& line : l) {
    if (line == "<polyline points=\"") {
      polylines.emplace_back();
    } else if (line.starts_with(" ")) {
      // Cuts at the closing quote so the text that ends a polyline's last line is not taken as a
      // pair.
      auto pairs = line.substr(0, line.find('"'));
      std::istringstream in(pairs);
      int onLine = 0;
      for (std::string p; in >> p; ++onLine) polylines.back().push_back(p);
      EXPECT_LE(onLine, 5);
    }
  }
  // The move and 120 draws are 121 points, and each split repeats the previous polyline's last
  // point, so 50 + 50 + 23 holds 123.
  ASSERT_EQ(polylines.size(), 3u);
  EXPECT_EQ(polylines[0].size(), 50u);
  EXPECT_EQ(polylines[1].size(), 50u);
  EXPECT_EQ(polylines[2].size(), 23u);
  EXPECT_EQ(polylines[1].front(), polylines[0].back());
  EXPECT_EQ(polylines[2].front(), polylines[1].back());
  EXPECT_EQ(polylines[0][1], "1.00,-0.25");
  EXPECT_EQ(polylines[2].back(), "120.00,-30.00");
  EXPECT_EQ(l[0], R"(<g fill="none" stroke="#000000" stroke-width="1.000">)");
  // l[0] is the group and l[1] the polyline opening, so l[2] to l[11] hold the first 50 pairs five
  // to a line, the last ending with pairs 45 to 49 and the closing quote.
  EXPECT_EQ(l[11], " 45.00,-11.25 46.00,-11.50 47.00,-11.75 48.00,-12.00 49.00,-12.25\"/>");
}

TEST_F(SvgTest, ColourWidthAndRectangleGroups) {
  SvgDevice& d = open();
  d.QQSVG2(1.f, 2.f, 3);
  d.QQSVG2(12.5f, 2.f, 2);
  d.QQSVG3(255, 128, 10);  // ends the line and its group
  d.QQSVG2(12.5f, 30.f, 2);  // continues from the end of the line
  d.QQSVG2(2.5f, 0.f, 6);    // a new width closes the group
  d.QQSVG4(5.f, 6.f, 7.f, 8.f, 0, 0, 255);  // opens a group in the current colour and width
  d.QQSVG2(0.f, 0.f, 3);
  d.QQSVG2(0.f, 0.f, 3);  // a lone point writes no element
  // QQSVG2 and QQSVG4 write coordinates unscaled; QQSVG3's 255, 128, 10 give #ff800a, and QQSVG4
  // takes x, y, width, height with its own fill colour.
  EXPECT_EQ(joined(drawing(d)),
            "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1.000\">\n"
            "<line x1=\"1.00\" y1=\"2.00\" x2=\"12.50\" y2=\"2.00\"/>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"#ff800a\" stroke-width=\"1.000\">\n"
            "<line x1=\"12.50\" y1=\"2.00\" x2=\"12.50\" y2=\"30.00\"/>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"#ff800a\" stroke-width=\"2.500\">\n"
            "<rect x=\"5.00\" y=\"6.00\" width=\"7.00\" height=\"8.00\"\n"
            "fill=\"#0000ff\" stroke=\"none\"/>\n"
            "</g>\n"
            "</svg>\n");
}

TEST_F(SvgTest, PlotCoordinatesScaledAndPolygonFilled) {
  SvgDevice& d = open();
  const float s = detail::state().device.scale;
  d.colour(0x010000FF, -1, {255, 0, 0});
  d.draw(0.f, 0.f, 3);
  d.draw(1000.f, 2099.f, 2);
  d.lineWidth(4);
  const float x[] = {0.f, 100.f, 100.f}, y[] = {0.f, 0.f, 100.f};
  d.fillPolygon(x, y, 3);
  d.fillBox(10, 20, 30, 40, 0, {0, 255, 0});
  auto l = drawing(d);
  ASSERT_GE(l.size(), 10u);
  // y 2099 scales to 602.00 with no flip, and x 1000 takes the same scale.
  EXPECT_EQ(l[1], "<line x1=\"0.00\" y1=\"0.00\" x2=\"" + num(1000.f * s) + "\" y2=\"602.00\"/>");
  EXPECT_EQ(l[3], R"(<g fill="none" stroke="#ff0000" stroke-width="1.000">)");
  EXPECT_EQ(l[4], "<polygon points=\"");
  EXPECT_EQ(l[5], " 0.00,0.00 " + num(100.f * s) + ",0.00 " + num(100.f * s) + "," +
                      num(100.f * s) + "\" fill=\"#ff0000\" stroke=\"none\"/>");
  // Corners (10, 20) and (40, 60) come from x, y, width, height; the expected width is a
  // difference of scaled corners, 40s - 10s, rather than 30s, which can differ in the last digit.
  EXPECT_EQ(l[6], "<rect x=\"" + num(10.f * s) + "\" y=\"" + num(20.f * s) + "\" width=\"" +
                      num(40.f * s - 10.f * s) + "\" height=\"" + num(60.f * s - 20.f * s) +
                      "\"");
}

// libxml2 validates against the SVG 1.0 DTD offline and librsvg draws the file.
TEST_F(SvgTest, ReadersValidateAndRender) {
  SvgDevice& d = open(0);
  d.colour(0x0100FF00, -1, {0, 255, 0});
  d.draw(0.f, 0.f, 3);
  for (auto [x, y] : {std::pair{0.f, 2099.f}, {2969.f, 2099.f}, {2969.f, 0.f}, {0.f, 0.f}})
    d.draw(x, y, 2);
  d.fillBox(100, 100, 400, 300, 0, {255, 0, 0});
  d.colour(0x01FF0000, -1, {0, 0, 255});
  const float px[] = {600.f, 900.f, 750.f}, py[] = {400.f, 400.f, 100.f};
  d.fillPolygon(px, py, 3);
  d.draw(0.f, 500.f, 3);
  for (int i = 1; i <= 120; ++i) d.draw(i * 15.f, i % 2 ? 1600.f : 500.f, 2);
  d.finish();
  std::string out;
  EXPECT_EQ(run("xmllint --noout --valid --nonet plot.svg", out), 0) << out;
  EXPECT_EQ(run("rsvg-convert -o plot.png plot.svg && identify -format '%w %h %[fx:maxima]' plot.png",
                out),
            0)
      << out;
  // 853 by 603 matches the svg width and height, and a maxima of 1 shows some channel reaching its
  // full value in the rendered image.
  EXPECT_EQ(out, "853 603 1");
}

}  // namespace
}  // namespace miralt::testing

namespace miralt::testing {
namespace {

// Through the device only moves, draws and the end of a path reach the writer: a pen code
// of 999 or 1 never writes the trailer or a second header.
TEST_F(SvgTest, DevicePenCodesStayMovesDrawsAndPathEnds) {
  SvgDevice& d = open();
  d.draw(0.f, 0.f, 3);
  d.draw(1000.f, 0.f, 2);
  // Pen code 999 closes the pending line here but adds no trailer to the file.
  d.draw(0.f, 0.f, 999);
  d.draw(1000.f, 1000.f, 2);  // continues from the end of the first line
  d.draw(5.f, 5.f, 1);
  d.draw(6.f, 6.f, 2);
  std::string text = joined(drawing(d));
  EXPECT_EQ(std::count(text.begin(), text.end(), '<'), 6);  // a group of three lines, /svg
  // The second line starts at the x of the first line's end, showing that 999 kept that point.
  const std::string x = num(1000.f * detail::state().device.scale);
  EXPECT_NE(text.find("<line x1=\"" + x + "\" y1=\"0.00\" x2=\"" + x + "\""), std::string::npos)
      << text;
  // "</svg>" and its newline are the last 7 characters, so nothing follows the single closing tag.
  EXPECT_EQ(text.find("</svg>"), text.size() - 7);
}

}  // namespace
}  // namespace miralt::testing
