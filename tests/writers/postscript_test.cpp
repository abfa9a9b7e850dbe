/*
 * Checks the PostScript writer through PostScriptDevice for output codes 501 to 504, reading
 * plot.ps back after finish. body returns the words after the "2 setlinecap 2 setlinejoin" line
 * that ends the header. paths regroups those words into stroked paths, each started by "x y u" and
 * extended by "x y d". Tests pin the header for each code, how plot points are doubled and turned,
 * where long paths split, which calls end a path, the clip, width, fill and character items, the
 * 80-character line limit, and that Ghostscript runs each kind inside the declared bounding box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "device/postscript_device.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using detail::PostScriptDevice;
using detail::RecordBuffer;

class PostScriptTest : public WriterTest {
 protected:
  PostScriptDevice& open(int code = 501) {
    return begin<PostScriptDevice>(code, "plot.ps", RecordBuffer::Kind::TextLines, code);
  }
  std::string finished(PostScriptDevice& d) {
    d.finish();
    return readFile("plot.ps");
  }
  // Everything after the header, as blank-separated words.
  static std::vector<std::string> body(const std::string& text) {
    auto all = lines(text);
    auto it = std::find(all.begin(), all.end(), "2 setlinecap 2 setlinejoin");
    std::vector<std::string> words;
    for (++it; it != all.end(); ++it) {
      std::istringstream in(*it);
      for (std::string w; in >> w;) words.push_back(w);
    }
    return words;
  }
  struct Path {
    std::vector<std::pair<int, int>> points;
  };
  // The stroked paths "x y u x y d ... p" of a body.
  static std::vector<Path> paths(const std::vector<std::string>& w) {
    std::vector<Path> out;
    // Each "u" or "d" word takes the two words before it as integer x and y; a "u" opens a new
    // Path first, and a "d" seen before any "u" is dropped by the empty check.
    for (std::size_t i = 0; i + 2 < w.size(); ++i) {
      if (w[i + 2] == "u") out.emplace_back();
      if ((w[i + 2] == "u" || w[i + 2] == "d") && !out.empty())
        out.back().points.emplace_back(std::stoi(w[i]), std::stoi(w[i + 1]));
    }
    return out;
  }
};

TEST_F(PostScriptTest, HeaderPerOutputKind) {
  struct Case {
    int code, nxp, nyp;
    const char* first;
    const char* box;
    const char* creatorEnd;
    bool pagesAtEnd;
    const char* background;  // line before the last header line; nullptr for none
  };
  // Codes 501 and 504 erase the page, and 502 paints a box over twice the page size (4198 = 2 x
  // 2099, 5938 = 2 x 2969). 503 is EPS with no Pages line and no background. A portrait page
  // changes the creator ending from L to P, and the 1000 by 500 page of 504 shrinks the bounding
  // box.
  const Case cases[] = {
      {501, 2969, 2099, "%!PS-Adobe-2.0", "%%BoundingBox:       21      28     617     870", " L",
       true, "erasepage"},
      {502, 2969, 2099, "%!PS-Adobe-2.0", "%%BoundingBox:       21      28     617     870", " L",
       true, "    0     0  4198  5938 0 0 0 e "},
      {502, 2099, 2969, "%!PS-Adobe-2.0", "%%BoundingBox:       21      28     617     870", " P",
       true, "    0     0  4198  5938 0 0 0 e "},
      {503, 2969, 2099, "%!PS-Adobe-3.0 EPSF-3.0",
       "%%BoundingBox:       21      28     617     870", " L", false, nullptr},
      {504, 1000, 500, "%!PS-Adobe-2.0", "%%BoundingBox:       21      28     163     312", " L",
       true, "erasepage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Resets the shared state so each case starts from the default page and screen mode before
    // page() sets its size.
    detail::state() = detail::State{};
    page(c.nxp, c.nyp);
    auto l = lines(finished(open(c.code)));
    ASSERT_GE(l.size(), 93u);
    EXPECT_EQ(l[0], c.first);
    EXPECT_EQ(l[1], c.box);
    EXPECT_EQ(l[2], std::string("%%Creator: MIRALT 10.2") + c.creatorEnd);
    EXPECT_TRUE(std::regex_match(
        l[3], std::regex(R"(%%CreationDate: \d\d\.\d\d\.\d{4}, \d\d:\d\d:\d\d)")))
        << l[3];
    std::size_t i = 4;
    if (c.pagesAtEnd) {
      EXPECT_EQ(l[i++], "%%Pages: (atend)");
    }
    EXPECT_EQ(l[i++], "%%EndComments");
    EXPECT_EQ(l[i++], "%%BeginProlog");
    EXPECT_EQ(l[i], "/cm {0.1417322835 mul} def /rgb {255 div} def /lc 1 string def");
    EXPECT_EQ(l[i + 32], "/Reencsmalldict 12 dict def");
    EXPECT_EQ(l[i + 61], "    definefont pop end } def");
    EXPECT_EQ(l[i + 62], " /GermanVec [ 8#177 /Adieresis");
    EXPECT_EQ(l[i + 82], " 8#271 /exclamdown 8#272 /questiondown ] def");
    // Skips the 83 prolog lines that the sampled offsets above fall in.
    i += 83;
    const std::string translate = "  150 cm   200 cm translate   1.000000  1.000000 scale";
    // EPS puts the translate inside the prolog and has no initgraphics; the other kinds issue both
    // after the page comment.
    if (c.code == 503) {
      EXPECT_EQ(l[i++], translate);
      EXPECT_EQ(l[i++], "%%EndProlog");
      EXPECT_EQ(l[i++], "%%Page: 1 1");
    } else {
      EXPECT_EQ(l[i++], "%%EndProlog");
      EXPECT_EQ(l[i++], "%%Page: 1 1");
      EXPECT_EQ(l[i++], "initgraphics");
      EXPECT_EQ(l[i++], translate);
    }
    if (c.background) {
      EXPECT_EQ(l[i++], c.background);
    }
    EXPECT_EQ(l[i], "2 setlinecap 2 setlinejoin");
  }
}

TEST_F(PostScriptTest, ReversedColourPageHasNoBlackBackground) {
  // Screen mode 2 drops the background box, so no line ends in the " e " item that 502 otherwise
  // writes.
  detail::state().core.effectiveScreenMode = 2;
  auto l = lines(finished(open(502)));
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return s.ends_with(" e "); }), 0);
}

TEST_F(PostScriptTest, PointsAreTurnedOnALandscapePage) {
  PostScriptDevice& d = open();
  d.draw(100.f, 20.f, 3);
  // 100.3 and 20.2 double to 200.6 and 40.4, which round to 201 and 40.
  d.draw(100.3f, 20.2f, 2);
  auto w = body(finished(d));
  // (X, Y) becomes (2Y, 2X), rounded.
  std::vector<std::string> expect{"40", "200", "u", "40", "201", "d", "p"};
  EXPECT_TRUE(std::equal(expect.begin(), expect.end(), w.begin()));

  detail::state() = detail::State{};
  // On a portrait page points are doubled but not turned, and y is counted from the top: (100, 20)
  // gives (200, 5938 - 40) = (200, 5898), and y 2969 gives 0.
  page(2099, 2969);
  PostScriptDevice& portrait = open();
  portrait.draw(100.f, 20.f, 3);
  portrait.draw(100.f, 2969.f, 2);
  auto pw = paths(body(finished(portrait)));
  ASSERT_EQ(pw.size(), 1u);
  EXPECT_EQ(pw[0].points, (std::vector<std::pair<int, int>>{{200, 5898}, {200, 0}}));
}

TEST_F(PostScriptTest, LongPathsSplitAtFiftyPointsAndContinue) {
  PostScriptDevice& d = open();
  d.DRWPSC(0.f, 0.f, 3);
  for (int i = 1; i <= 119; ++i) d.DRWPSC(static_cast<float>(i), static_cast<float>(2 * i), 2);
  auto p = paths(body(finished(d)));
  // The move and 119 draws are 120 points, and each split repeats the previous path's last point,
  // so 50 + 50 + 22 holds 122. DRWPSC points come out as given, without doubling or turning, hence
  // (119, 238) last.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].points.size(), 50u);
  EXPECT_EQ(p[1].points.size(), 50u);
  EXPECT_EQ(p[2].points.size(), 22u);
  EXPECT_EQ(p[1].points.front(), p[0].points.back());
  EXPECT_EQ(p[2].points.front(), p[1].points.back());
  EXPECT_EQ(p[2].points.back(), std::make_pair(119, 238));
}

TEST_F(PostScriptTest, MovesAndColourChangesFinishPaths) {
  PostScriptDevice& d = open();
  d.DRWPSC(10.f, 10.f, 3);
  d.DRWPSC(20.f, 20.f, 3);  // the lone first point is written as a path of its own
  d.DRWPSC(30.f, 30.f, 2);
  d.colour(0x010000FF, -1, {255, 0, 0});
  d.DRWPSC(40.f, 40.f, 2);  // continues from the kept end of the previous path
  d.DRWPSC(50.f, 50.f, 3);
  d.DRWPSC(60.f, 60.f, 3);
  auto w = body(finished(d));
  std::ostringstream joined;
  for (auto& s : w) joined << s << ' ';
  // A move after a lone point writes that point as "u p", the colour item "255 0 0 f" ends the
  // open path, and the next draw restarts from the kept 30 30.
  EXPECT_EQ(joined.str().substr(0, 100),
            "10 10 u p 20 20 u 30 30 d p 255 0 0 f 30 30 u 40 40 d p 50 50 u p 60 60 u p "
            "gsave showpage grestore ");
}

TEST_F(PostScriptTest, ClipWidthBoxPolygonAndCharacterItems) {
  PostScriptDevice& d = open();
  d.draw(0.f, 0.f, 3);
  d.draw(10.f, 0.f, 2);
  // Clip corners are doubled and turned like points: (100, 200) and (1100, 1200) give 400 200 and
  // 2400 2200, after an initclip.
  d.clip(100, 200, 1100, 1200, true);
  d.draw(20.f, 0.f, 2);  // continues the path from before the clip
  d.clip(0, 0, 0, 0, false);
  d.lineWidth(3);
  // The box is x, y, width, height: corners (100, 200) and (150, 260) double and turn to 400 200
  // and 520 300, followed by the colour components and e.
  d.fillBox(100, 200, 50, 60, 0, {1, 2, 3});
  const float px[] = {0.f, 100.f, 100.f}, py[] = {0.f, 0.f, 100.f};
  d.fillPolygon(px, py, 3);
  d.PSCHAR(65, 100.f, 200.f, 30.f, 0.f, 10.f);
  std::string text = finished(d);
  auto l = lines(text);
  auto it = std::find(l.begin(), l.end(), "2 setlinecap 2 setlinejoin");
  ASSERT_NE(it, l.end());
  std::string drawing;
  for (++it; it != l.end(); ++it) drawing += *it + "\n";
  // Words wrap at blanks below 80 characters, and the final %%EOF line is padded with 75 blanks to
  // 80.
  EXPECT_EQ(drawing,
            "0 0 u 0 20 d p initclip 400 200 2400 2200 clp 0 20 u 0 40 d p initclip 5.00 cm \n"
            "setlinewidth 400 200 520 300 1 2 3 e 0 0 u 0 200 d 200 200 d eofill 65 420 230 \n"
            "90 c gsave showpage grestore \n"
            "%%Trailer \n"
            "%%Pages: 1 \n"
            "%%EOF" + std::string(75, ' ') + "\n");
}

TEST_F(PostScriptTest, LinesStayWithinEightyCharactersAndEpsHasNoTrailerComments) {
  for (int code : {501, 503}) {
    detail::state() = detail::State{};
    PostScriptDevice& d = open(code);
    d.draw(0.f, 0.f, 3);
    // i * 5 % 2969 keeps x on the landscape page, while the 500 points force many split paths and
    // wrapped lines.
    for (int i = 1; i < 500; ++i) d.draw(static_cast<float>(i * 5 % 2969), static_cast<float>(i), 2);
    std::string text = finished(d);
    for (auto& l : lines(text)) EXPECT_LE(l.size(), 80u) << l;
    EXPECT_EQ(text.find("%%Trailer") != std::string::npos, code != 503);
    EXPECT_EQ(text.find("%%Pages: 1") != std::string::npos, code != 503);
    EXPECT_EQ(text.find("initgraphics") != std::string::npos, code != 503);
    // The last line is padded to 80 characters.
    const std::string last = lines(text).back();
    EXPECT_EQ(last.size(), 80u);
    // EPS ends on the padded showpage line itself; the other kinds end on the padded %%EOF line.
    EXPECT_EQ(last.substr(0, last.find_last_not_of(' ') + 1).ends_with("showpage grestore"),
              code == 503);
    EXPECT_EQ(last.starts_with("%%EOF "), code != 503);
  }
}

// Ghostscript reads each output kind: no error, no operand left behind, a page shown, the
// marks inside the declared bounding box.
TEST_F(PostScriptTest, GhostscriptAcceptsEveryKind) {
  struct Case {
    int code, nxp, nyp;
  };
  for (Case c : {Case{501, 2969, 2099}, Case{502, 2969, 2099}, Case{503, 2099, 2969},
                 Case{504, 2969, 2099}}) {
    SCOPED_TRACE(c.code);
    detail::state() = detail::State{};
    page(c.nxp, c.nyp);
    PostScriptDevice& d = open(c.code);
    d.lineWidth(1);
    d.colour(0x0100FF00, -1, {0, 255, 0});
    // The page frame, a red box and a blue triangle, a clipped zigzag.
    const float w = static_cast<float>(c.nxp), h = static_cast<float>(c.nyp);
    d.draw(0.f, 0.f, 3);
    for (auto [x, y] : {std::pair{0.f, h}, {w, h}, {w, 0.f}, {0.f, 0.f}}) d.draw(x, y, 2);
    d.fillBox(100, 100, 400, 300, 0, {255, 0, 0});
    d.colour(0x01FF0000, -1, {0, 0, 255});
    const float px[] = {600.f, 900.f, 750.f}, py[] = {400.f, 400.f, 100.f};
    d.fillPolygon(px, py, 3);
    d.clip(200, 600, 1500, 1500, true);
    d.draw(0.f, 500.f, 3);
    for (int i = 1; i <= 120; ++i) d.draw(i * 15.f, i % 2 ? 1600.f : 500.f, 2);
    d.clip(0, 0, 0, 0, false);
    d.finish();

    std::string out;
    // Run after the file by -c, this executes an undefined name when operands are left, so
    // Ghostscript exits with an error.
    const std::string check =
        "count 0 ne { (operands left:) = pstack /operand_stack_not_empty cvx exec } if";
    // The bbox device prints the extent of all marks as %%HiResBoundingBox; the 3000-point fixed
    // media is large enough not to cut any of them.
    ASSERT_EQ(run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -dDEVICEWIDTHPOINTS=3000 "
                  "-dDEVICEHEIGHTPOINTS=3000 -dFIXEDMEDIA plot.ps -c '" + check + "'",
                  out),
              0)
        << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m,
                                  std::regex(R"(%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+))")))
        << out;
    const double drawn[4] = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
    const double declared[4] = {21, 28, 617, 870};
    // Each side may pass the declared box by up to 4 points.
    EXPECT_GE(drawn[0], declared[0] - 4);
    EXPECT_GE(drawn[1], declared[1] - 4);
    EXPECT_LE(drawn[2], declared[2] + 4);
    EXPECT_LE(drawn[3], declared[3] + 4);
    EXPECT_GT(drawn[2] - drawn[0], 500);  // the frame spans the page
  }
}

}  // namespace
}  // namespace miralt::testing
