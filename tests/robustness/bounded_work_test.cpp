// Every routine returns in time bounded by what lands on the page, whatever its arguments:
// each program below ran for minutes or forever, or ended its caller, before.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "miralt.h"
#include "support/child_process.h"
#include "support/command.h"
#include "support/scratch.h"

namespace miralt {
namespace {

using BoundedWorkTest = testing::LibraryTest;

constexpr unsigned kSeconds = 10;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A plot on the given output: page level, the body, the end of the plot.
void plot(const char* output, const std::function<void()>& body) {
  METAFL(output);
  SETFIL("plot");
  MIRINI();
  body();
  MIRFIN();
}

void axes(float ya, float ye, float yor, float ystp) {
  GRAF(0.f, 10.f, 0.f, 2.f, ya, ye, yor, ystp);
}

struct Case {
  const char* name;
  std::function<void()> program;
};

// A plot on one output whose file must stay small.
struct Program {
  const char* output;
  std::function<void()> body;
};

// Runs the program in a child with the time limit; it must end cleanly with a plot file
// smaller than the given size.
void expectSmallPlot(const Program& p, std::uintmax_t most) {
  const testing::ChildOutcome outcome =
      testing::runInChild(kSeconds, [&p] { plot(p.output, p.body); }, "console.txt");
  EXPECT_TRUE(outcome.clean()) << p.output << ": " << outcome.describe();
  std::error_code ec;
  EXPECT_LT(std::filesystem::file_size("plot", ec), most) << p.output;
  EXPECT_FALSE(ec) << p.output;
  std::filesystem::remove("plot", ec);
}

// Plots the body on PostScript in a child: the file must hold no asterisks where a number
// belongs, and Ghostscript must read it without a word. Returns the file.
std::string expectReadablePostScript(const std::function<void()>& body) {
  const testing::ChildOutcome outcome =
      testing::runInChild(kSeconds, [&body] { plot("POST", body); });
  EXPECT_TRUE(outcome.clean()) << outcome.describe();
  const std::string ps = testing::readFile("plot");
  EXPECT_FALSE(ps.empty());
  EXPECT_EQ(ps.find('*'), std::string::npos);
  const testing::CommandResult gs =
      testing::runCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage plot 2>&1");
  EXPECT_EQ(gs.status, 0) << gs.output;
  EXPECT_EQ(gs.output, "");
  return ps;
}

TEST_F(BoundedWorkTest, ExtremeArgumentsFinishInTime) {
  const Case cases[] = {
      {"dashed line to a far point",
       [] {
         plot("GKSM", [] {
           LINTYP(1);
           LINE(100, 100, INT_MAX, 150);
           LINE(INT_MIN, INT_MIN, 200, 200);
         });
       }},
      {"wide dashed curve far outside a narrow axis",
       [] {
         plot("GKSM", [] {
           AXSLEN(100, 100);
           axes(0.f, 1.f, 0.f, 1.f);
           LINWID(40);
           LINTYP(1);
           std::vector<float> x(2000), y(2000);
           for (std::size_t i = 0; i < x.size(); ++i) {
             x[i] = i % 2 == 0 ? -1e4f : 1e4f;
             y[i] = i % 3 == 0 ? -1e4f : 1e4f;
           }
           CURVE(x.data(), y.data(), static_cast<int>(x.size()));
         });
       }},
      {"grid of 1000 by 99 with wide dashed lines far beyond the page",
       [] {
         plot("GKSM", [] {
           AXSLEN(100000000, 1500);
           axes(0.f, 10.f, 0.f, 2.f);
           LINWID(5);
           LINTYP(6);
           GRID(1000, 99);
         });
       }},
      {"hatched polygon with a far vertex",
       [] {
         plot("GKSM", [] {
           SHDPAT(16000);
           const int x[] = {100, 2000, 1000}, y[] = {100, 200, 1000000000};
           AREAF(x, y, 3);
         });
       }},
      {"first label far outside the axis",
       [] { plot("GKSM", [] { axes(0.f, 10.f, -1e30f, 1.f); }); }},
      {"a step of 1e-7 of the range", [] { plot("GKSM", [] { axes(0.f, 10.f, 0.f, 1e-6f); }); }},
      {"huge digit counts and lengths",
       [] {
         int nl = 0;
         std::string s;
         FCHA(1.5f, INT_MAX, nl, s);
         plot("GKSM", [] {
           AXSLEN(INT_MAX, INT_MAX);
           TITLIN("title", INT_MIN);
           LABDIG(INT_MAX, "XY");
           axes(0.f, 10.f, 0.f, 2.f);
           TITLE();
           ENDGRF();
           CENTRE();
           axes(0.f, 10.f, 0.f, 2.f);
           ENDGRF();
           AXSPOS(INT_MAX, INT_MAX);
           AXSPOS(INT_MIN, INT_MIN);
         });
       }},
      {"texts of extreme heights and positions",
       [] {
         plot("GKSM", [] {
           DTEXT("extreme", 100, 100, 45, INT_MAX);
           DTEXT("extreme", INT_MAX, INT_MIN, 0, 1000000);
           DTEXT(std::string(5000, 'W'), 0, 1000, 30, 200000);
         });
       }},
      {"messages at the ends of int, counted from the lower edge",
       [] {
         PAGORG("LOWER");
         plot("GKSM", [] {
           MESSAG("far", 100, INT_MIN + 1);
           MESSAG("far", INT_MIN, INT_MAX);
         });
       }},
      {"grid of 10^8 lines", [] { plot("GKSM", [] {
                                   axes(0.f, 10.f, 0.f, 2.f);
                                   GRID(100000000, 5);
                                 }); }},
      {"tall axis background on the metafile",
       [] {
         plot("GKSM", [] {
           AXSLEN(10, 100000000);
           AXSBGD(3);
           axes(0.f, 10.f, 0.f, 2.f);
         });
       }},
      {"very wide lines to infinite and huge points",
       [] {
         plot("PNG", [] {
           LINWID(1160);
           XMOVE(1525.f, 2267.f);
           XDRAW(-INFINITY, 378.f);
           XDRAW(1000.f, 1000.f);
           XMOVE(100.f, 100.f);
           XDRAW(3e38f, 500.f);
           XDRAW(-3e38f, 600.f);
           XDRAW(NAN, 0.f);
         });
       }},
      // A 2 x 2 pixel window makes the pen of a 2019 x 1425 pixel page a square of 1405
      // pixels: stamped whole on every pixel of a line, a short curve took minutes.
      {"a very wide raster pen",
       [] {
         METAFL("PNG");
         SETFIL("plot");
         WINGEO(-1, -1, 2, 2);
         PIXSIZ(2019, 1425);
         MIRINI();
         SETRGB(0.7f, 0.2f, 0.1f);
         axes(0.f, 10.f, 0.f, 2.f);
         float x[40], y[40];
         for (int i = 0; i < 40; ++i) x[i] = static_cast<float>(i) * 0.25f, y[i] = (i % 2) * 10.f;
         CURVE(x, y, 40);
         MIRFIN();
       }},
      // Every dot of a dotted curve 2940 wide with butt ends is a sliver across a page that
      // is one colour long before the curve ends, and each symbol is stroked as wide.
      {"a curve over a raster page painted whole",
       [] {
         plot("PNG", [] {
           axes(0.f, 10.f, 0.f, 2.f);
           LINWID(2940);
           LINCAP("BUTT");
           LINTYP(6);
           CRVMOD("BOTH");
           std::mt19937 random(7);
           std::uniform_real_distribution<float> across(0.f, 10.f);
           std::vector<float> x(10000), y(x.size());
           for (std::size_t i = 0; i < x.size(); ++i) x[i] = across(random), y[i] = across(random);
           CURVE(x.data(), y.data(), static_cast<int>(x.size()));
         });
       }},
  };
  for (const Case& c : cases) {
    const testing::ChildOutcome outcome = testing::runInChild(kSeconds, c.program);
    EXPECT_TRUE(outcome.clean()) << c.name << ": " << outcome.describe();
  }
}

// Wide lines and bars cost what lands on the page: a hatch of the page with lines far wider
// than the page, and 100000 hatched bars each covering the axis system, wrote gigabytes.
TEST_F(BoundedWorkTest, WideHatchesAndCoveringBarsWriteLittle) {
  const auto wideHatch = [] {
    LINWID(15455);
    SHDPAT(45100);  // lines 2 units apart
    const int x[] = {0, 2969, 2969, 0}, y[] = {0, 0, 2099, 2099};
    AREAF(x, y, 4);
  };
  const auto coveringBars = [] {
    axes(-1.f, 1.f, -1.f, 0.5f);
    SHDPAT(16);  // solid: filled with lines where the output has no polygon fill
    BARWTH(20.f);
    std::vector<float> x(100000), y1(x.size(), -5.f), y2(x.size(), 5.f);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i % 97) / 9.7f;
    BARS(x.data(), y1.data(), y2.data(), static_cast<int>(x.size()));
  };
  const Program programs[] = {{"EPS", wideHatch},      {"PDF", wideHatch},
                              {"SVG", wideHatch},      {"PNG", wideHatch},
                              {"WMF", wideHatch},      {"IPE", wideHatch},
                              {"GKSM", coveringBars},  {"POST", coveringBars},
                              {"HPGL", coveringBars}};
  for (const Program& p : programs) expectSmallPlot(p, 4u << 20);
}

// A circular window kept every outline of a very wide line, so the cost grew with the width:
// a 500-point curve 15455 units wide wrote 43 MB of metafile and took seconds on PDF, bars
// with 1358 units wide outlines wrote 12 MB of PDF.
TEST_F(BoundedWorkTest, VeryWideLinesInACircleWriteLittle) {
  const auto inCircle = [](int width, const std::function<void(const float*, const float*, int)>& draw) {
    return [width, draw] {
      axes(0.f, 10.f, 0.f, 2.f);
      CLPMOD("CIRCLE");
      LINWID(width);
      std::vector<float> x(500), y(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) {  // a zigzag over the axis system
        x[i] = static_cast<float>(i % 7) * 1.5f;
        y[i] = static_cast<float>(i * 37 % 11) * 0.9f;
      }
      draw(x.data(), y.data(), static_cast<int>(x.size()));
    };
  };
  const auto curve = inCircle(15455, [](const float* x, const float* y, int n) { CURVE(x, y, n); });
  const auto bars = inCircle(1358, [](const float* x, const float* y, int n) {
    const std::vector<float> zero(static_cast<std::size_t>(n), 0.f);
    BARS(x, zero.data(), y, n);
  });
  const Program programs[] = {{"GKSM", curve}, {"PDF", curve},  {"SVG", curve},
                              {"HPGL", curve}, {"PNG", curve}, {"PDF", bars}};
  for (const Program& p : programs) expectSmallPlot(p, 2u << 20);
}

// Each dash of a very wide dashed line hatched up to a page of rows on outputs without a
// polygon fill, or wrote its own cut of the window: a 500-point curve 15455 units wide
// wrote 620 MB of metafile, 2.2 GB in a circular window, and did not finish on PDF there.
TEST_F(BoundedWorkTest, DashedVeryWideLinesWriteLittle) {
  const auto dashed = [](bool circle) {
    return [circle] {
      axes(0.f, 10.f, 0.f, 2.f);
      if (circle) CLPMOD("CIRCLE");
      LINWID(15455);
      LINTYP(2);
      std::vector<float> x(500), y(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) {  // a zigzag over the axis system
        x[i] = static_cast<float>(i % 7) * 1.5f;
        y[i] = static_cast<float>(i * 37 % 11) * 0.9f;
      }
      CURVE(x.data(), y.data(), static_cast<int>(x.size()));
    };
  };
  const Program programs[] = {{"GKSM", dashed(false)}, {"HPGL", dashed(false)},
                              {"CGM", dashed(false)},  {"JAVA", dashed(false)},
                              {"GKSM", dashed(true)},  {"PDF", dashed(true)}};
  for (const Program& p : programs) expectSmallPlot(p, 4u << 20);
}

// Wide lines drawn over one another again and again wrote every outline of every stroke:
// a 173,610-point curve through random points, 32 units wide in 93 passes, wrote
// gigabytes of PostScript and did not end; 91,575 error bars 558 units wide wrote 6 GB of
// HP-GL; a dotted curve 1358 units wide walked and tested every dot for minutes; 480 grid
// lines 2806 units wide, dashed, hatched every dash on their own: 300 MB of HP-GL; a
// curve 2897 units wide clipped to a circle below the page computed every outline of every
// dash to find that none of them showed.
TEST_F(BoundedWorkTest, WideLinesOverWhatTheyPaintedWriteLittle) {
  const auto randomPoints = [](std::size_t n, std::vector<float>& x, std::vector<float>& y) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.f, 10.f);
    x.resize(n), y.resize(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = across(random), y[i] = across(random);
  };
  const auto thickCurve = [&randomPoints] {
    axes(0.f, 10.f, 0.f, 2.f);
    LINWID(32);
    CRVTHK(40);
    std::vector<float> x, y;
    randomPoints(20000, x, y);
    CURVE(x.data(), y.data(), static_cast<int>(x.size()));
  };
  const auto errorBars = [&randomPoints] {
    axes(0.f, 10.f, 0.f, 2.f);
    LINWID(558);
    std::vector<float> x, y;
    randomPoints(50000, x, y);
    ERRBAR(x.data(), y.data(), x.data(), y.data(), static_cast<int>(x.size()));
  };
  const auto dots = [&randomPoints] {
    axes(0.f, 10.f, 0.f, 2.f);
    LINWID(1358);
    LINCAP("ROUND");
    LINTYP(6);
    std::vector<float> x, y;
    randomPoints(50000, x, y);
    CURVE(x.data(), y.data(), static_cast<int>(x.size()));
  };
  const auto denseGrid = [] {
    axes(-1.f, 1.f, -1.f, 0.5f);
    LINWID(2806);
    const int dash[] = {30, 20};
    MYLINE(dash, 2);
    GRID(0, 120);
  };
  const auto circleBelowThePage = [&randomPoints] {
    CLPMOD("CIRCLE");
    CLPCIR(1400, 2600, 340);
    axes(0.f, 10.f, 0.f, 2.f);
    LINWID(2897);
    CRVTHK(10);
    LINTYP(2);
    std::vector<float> x, y;
    randomPoints(20000, x, y);
    CURVE(x.data(), y.data(), static_cast<int>(x.size()));
  };
  const Program programs[] = {
      {"EPS", thickCurve},  {"SVG", thickCurve},         {"HPGL", thickCurve},
      {"HPGL", errorBars},  {"SVG", errorBars},          {"WMF", dots},
      {"GKSM", dots},       {"HPGL", denseGrid},         {"GKSM", denseGrid},
      {"PSC", circleBelowThePage}};
  for (const Program& p : programs) expectSmallPlot(p, 32u << 20);
}

// A fixed field that cannot hold a coordinate must never reach the file as asterisks.
TEST_F(BoundedWorkTest, LongAxisBackgroundOnPostScriptIsReadable) {
  expectReadablePostScript([] {
    AXSLEN(335, 65536);
    AXSBGD(3);
    axes(0.f, 10.f, 0.f, 2.f);
  });
}

// Centring an axis system whose right side reaches far beyond the page puts its window off
// the page: the output must get that window empty, not turned over and far off (its corner
// did not fit the file's fields).
TEST_F(BoundedWorkTest, AWindowOffThePageReachesTheFileEmpty) {
  expectReadablePostScript([] {
    AXSIDE(3, 4, 3, 1);
    LABHGT(10000, "Y");
    LABDST(10000, "Y");
    NAMDST(10000, "Y");
    NAMHGT(10000);
    NAME("name", "Y");
    CENTRE();
    axes(0.f, 10.f, 0.f, 2.f);
    const float x[] = {0.f, 10.f}, y[] = {0.f, 10.f};
    CURVE(x, y, 2);
  });
}

// Real text starting far off the sheet: its position would not fit the file's fields.
TEST_F(BoundedWorkTest, FarTextOnPostScriptIsReadable) {
  const std::string ps = expectReadablePostScript([] {
    TXTMOD("FONT");
    DTEXT("far", 400000, 100, 0, 40);
    DTEXT("near", 100, 100, 0, 40);
  });
  EXPECT_NE(ps.find("(near)"), std::string::npos);
}

TEST_F(BoundedWorkTest, NonFiniteAxisArgumentsGiveNoAxisSystem) {
  const float bad[] = {kNaN, kInf, -kInf};
  for (int argument = 0; argument < 8; ++argument) {
    for (float value : bad) {
      float a[] = {0.f, 10.f, 0.f, 2.f, 0.f, 10.f, 0.f, 2.f};
      a[argument] = value;
      const testing::ChildOutcome outcome = testing::runInChild(
          kSeconds,
          [&] {
            plot("GKSM", [&] {
              GRAF(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
              NXPOSN(5.f);
            });
          },
          "console.txt");
      ASSERT_TRUE(outcome.clean()) << argument << ": " << outcome.describe();
      const std::string console = testing::readFile("console.txt");
      EXPECT_NE(console.find("not a finite number in GRAF"), std::string::npos)
          << argument << " " << value << "\n" << console;
      // No axis system: NXPOSN stays at page level and says so.
      EXPECT_NE(console.find("Incorrect level in NXPOSN"), std::string::npos) << console;
    }
  }
}

}  // namespace
}  // namespace miralt
