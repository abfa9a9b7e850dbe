// Real text in PDF, SVG and PostScript files, judged by the readers people use on them, and
// on smooth pixel pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/damped_vibration.h"
#include "core/state.h"
#include "miralt.h"
#include "support/command.h"
#include "support/console.h"
#include "support/ppm.h"
#include "support/scratch.h"

namespace miralt::testing {
namespace {

struct Output {
  const char* keyword;
  const char* file;
  std::string textReader;  // prints the text that the file holds; F stands for the file
  std::string renderer;    // writes the page as x.ppm
  float pixelsPerUnit;     // of the rendering, per plot unit
  const char* rasterMode = nullptr;  // for RASMOD
};

const Output kOutputs[] = {
    {"PDF", "MIRALT.PDF", "pdftotext F -", "pdftoppm -r 150 F >x.ppm", 150.f / 72.f * 72.f / 254.f},
    {"SVG", "MIRALT.SVG",
     "xmllint --xpath '//*[local-name()=\"text\"]/text()' F | sed 's/&#\\([0-9]*\\);/\\n/g'",
     "rsvg-convert -z 2 -b white F -o x.png && convert x.png x.ppm", 2.f * 853.f / 2969.f},
    {"POST", "MIRALT.PSC", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- F",
     "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r150 -sOutputFile=x.ppm F",
     150.f / 72.f * 2.f * 72.f / 508.f},
};

// Rasters hold no text to read, only its pixels.
const Output kPngs[] = {{"PNG", "MIRALT.PNG", "", "convert F x.ppm", 853.f / 2969.f, "SMOOTH"},
                        {"PNG", "MIRALT.PNG", "", "convert F x.ppm", 853.f / 2969.f, "EXACT"}};

std::string withFile(std::string command, const Output& o) {
  for (std::size_t at; (at = command.find(" F")) != std::string::npos;)
    command.replace(at, 2, std::string(" ") + o.file);
  return command;
}

class RealTextReadersTest : public LibraryTest {
 protected:
  void plot(const Output& o, bool font) {
    state() = detail::State{};
    std::filesystem::remove(o.file);
    if (font) TXTMOD("FONT");
    if (o.rasterMode) RASMOD(o.rasterMode);
    printed([&] { oscillator::drawDisplacementPlot(dampedVibration(10.0), o.keyword); });
  }

  static detail::State& state() { return detail::state(); }
};

std::set<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::set<std::string> out;
  for (std::string w; in >> w;) out.insert(w);
  return out;
}

TEST_F(RealTextReadersTest, ReadersFindTheTitleNamesAndEveryLabel) {
  const char* expected[] = {"Damped", "Vibration", "Time(s)", "Displacement", "0", "2", "4",
                            "6", "8", "10", "-2.0", "-1.0", "0.0", "1.0", "2.0", "3.0"};
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.keyword);
    plot(o, false);
    EXPECT_EQ(words(runCommand(withFile(o.textReader, o) + " 2>/dev/null").output).count("Damped"),
              0u);  // strokes hold no text
    plot(o, true);
    const CommandResult r = runCommand(withFile(o.textReader, o));
    ASSERT_EQ(r.status, 0) << r.output;
    const std::set<std::string> found = words(r.output);
    for (const char* w : expected) EXPECT_EQ(found.count(w), 1u) << w << " in:\n" << r.output;
  }
}

// Centre of the dark pixels of a picture, in plot units.
struct Ink {
  float x = 0.f, y = 0.f;
  bool any = false;
};

// Pixels from (x0, y0) to below and right of (x1, y1).
struct Region {
  int x0, y0, x1, y1;
};

Ink inkCentre(const RgbPicture& p, float pixelsPerUnit, Region r = {0, 0, 1 << 20, 1 << 20}) {
  int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
  for (int y = r.y0; y < std::min(r.y1, p.height); ++y)
    for (int x = r.x0; x < std::min(r.x1, p.width); ++x) {
      const std::uint8_t* c = p.at(x, y);
      if (std::max({c[0], c[1], c[2]}) < 128) {  // grey or black, not the red curve
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  if (x1 < 0) return {};
  return {(x0 + x1) / 2.f / pixelsPerUnit, (y0 + y1) / 2.f / pixelsPerUnit, true};
}

TEST_F(RealTextReadersTest, RealTextStandsWhereTheStrokesStood) {
  // Texts of the displacement plot, each alone on a page and centred as the axis
  // routines centre them by NLMESS: the title, a number label and the turned y name.
  struct Text {
    const char* text;
    int angle;
  };
  const Text texts[] = {{"Damped Vibration", 0}, {"-1.0", 0}, {"Displacement", 90}};
  for (const Output& o : {kOutputs[0], kOutputs[1], kOutputs[2], kPngs[0], kPngs[1]}) {
    for (const Text& t : texts) {
      SCOPED_TRACE(std::string(o.keyword) + " " + (o.rasterMode ? o.rasterMode : "") + " " + t.text);
      Ink centre[2];
      for (int font = 0; font < 2; ++font) {
        state() = detail::State{};
        std::filesystem::remove(o.file);
        if (font) TXTMOD("FONT");
        if (o.rasterMode) RASMOD(o.rasterMode);
        METAFL(o.keyword);
        SCRMOD("REVERS");
        printed(MIRINI);
        COMPLX();
        const int h = 36, w = NLMESS(t.text);
        if (t.angle == 0) {
          DTEXT(t.text, 1500 - w / 2, 1000 - h / 2, 0, h);
        } else {
          DTEXT(t.text, 1500 - h / 2, 1000 + w / 2, 90, h);
        }
        printed(MIRFIN);
        ASSERT_EQ(runCommand(withFile(o.renderer, o)).status, 0);
        centre[font] = inkCentre(readPpm("x.ppm"), o.pixelsPerUnit);
        ASSERT_TRUE(centre[font].any);
      }
      EXPECT_NEAR(centre[1].x, centre[0].x, 6.f);
      EXPECT_NEAR(centre[1].y, centre[0].y, 6.f);
    }
  }
}

// The displacement plot on smooth and exact PNGs: its texts where the stroke text stood and
// where the PDF's real text stands.
TEST_F(RealTextReadersTest, PngsPlaceThePlotsTextWhereTheStrokesStood) {
  // Regions of the page in plot units that hold one text each and no axis line, tick or grid.
  const struct {
    const char* text;
    Region region;
    bool acrossMoves;  // sideways, by the width of the labels beside it
  } texts[] = {{"title", {940, 52, 1775, 191}, false},        {"x name", {1114, 1511, 1601, 1618}, false},
               {"y name", {87, 592, 216, 1114}, true},        {"label -1.0", {157, 1149, 324, 1239}, false},
               {"label 3.0", {157, 230, 324, 313}, false},    {"label 10", {2262, 1462, 2437, 1531}, false}};
  auto render = [this](const Output& o, bool font) {
    plot(o, font);
    EXPECT_EQ(runCommand(withFile(o.renderer, o)).status, 0);
    return readPpm("x.ppm");
  };
  auto inkIn = [](const RgbPicture& p, const Output& o, const Region& r) {
    const float s = o.pixelsPerUnit;
    const Ink ink = inkCentre(p, s, {static_cast<int>(r.x0 * s), static_cast<int>(r.y0 * s),
                                     static_cast<int>(r.x1 * s), static_cast<int>(r.y1 * s)});
    EXPECT_TRUE(ink.any);
    return ink;
  };
  const RgbPicture pdf = render(kOutputs[0], true);
  for (const Output& png : kPngs) {
    const RgbPicture stroke = render(png, false), font = render(png, true);
    for (const auto& t : texts) {
      SCOPED_TRACE(std::string(png.rasterMode) + " " + t.text);
      const Ink s = inkIn(stroke, png, t.region), f = inkIn(font, png, t.region),
                p = inkIn(pdf, kOutputs[0], t.region);
      if (!t.acrossMoves) {
        EXPECT_NEAR(f.x, s.x, 6.f);
      }
      EXPECT_NEAR(f.y, s.y, 6.f);
      // Within a pixel of the PNG (3.5 plot units), beyond the hinting's small moves.
      EXPECT_NEAR(f.x, p.x, 4.f);
      EXPECT_NEAR(f.y, p.y, 4.f);
    }
  }
}

// Characters beyond ASCII drawn on smooth and exact pages from the font's own glyphs: ink,
// no warning, and not the empty boxes of characters the font lacks.
TEST_F(RealTextReadersTest, PixelPagesDrawTheGlyphsOfUtf8Text) {
  auto draw = [this](const char* mode, const std::string& text, std::string& console) {
    state() = detail::State{};
    std::filesystem::remove("MIRALT.PPM");
    TXTMOD("FONT");
    RASMOD(mode);
    METAFL("PPM");
    SCRMOD("REVERS");
    console = printed([&] {
      MIRINI();
      HEIGHT(80);
      MESSAG(text.c_str(), 300, 300);
      MIRFIN();
    });
    std::set<int> inked;
    const RgbPicture p = readPpm("MIRALT.PPM");
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.at(x, y)[0] < 128) inked.insert(y * p.width + x);
    return inked;
  };
  const char* lacking = "\xEE\x80\x80";  // U+E000, in no font
  const struct {
    const char* text;
    int characters;
  } texts[] = {{"20 \xC2\xB0""C", 5}, {"\xC2\xB5m", 2}, {"\xCE\xB1\xCE\xB2\xCE\xB3", 3},
               {"\xC2\xB1", 1}};
  for (const char* mode : {"SMOOTH", "EXACT"}) {
    for (const auto& t : texts) {
      SCOPED_TRACE(std::string(mode) + " " + t.text);
      std::string console, boxConsole, boxes;
      for (int i = 0; i < t.characters; ++i) boxes += lacking;
      const std::set<int> glyphs = draw(mode, t.text, console);
      const std::set<int> box = draw(mode, boxes, boxConsole);
      EXPECT_EQ(console.find("No glyph"), std::string::npos) << console;
      EXPECT_NE(boxConsole.find("No glyph for U+E000"), std::string::npos) << boxConsole;
      ASSERT_GT(glyphs.size(), 20u);
      std::vector<int> shared;
      std::set_intersection(glyphs.begin(), glyphs.end(), box.begin(), box.end(),
                            std::back_inserter(shared));
      EXPECT_LT(shared.size(), glyphs.size() / 2) << "drawn as boxes";
    }
  }
}

// A styled font name: the bold italic face in the PDF and on pixels, its style in the SVG,
// the standard bold italic font in the PostScript.
TEST_F(RealTextReadersTest, StyledFontNamesReachEveryOutput) {
  auto write = [this](const char* keyword, const char* name) {
    state() = detail::State{};
    TXTMOD("FONT");
    RASMOD("SMOOTH");
    FONTNM(name);
    METAFL(keyword);
    SCRMOD("REVERS");
    FILMOD("DELETE");
    printed([] {
      MIRINI();
      HEIGHT(80);
      MESSAG("Damped", 300, 300);
      MIRFIN();
    });
  };
  write("PDF", "SERIF:bold:italic");
  EXPECT_NE(runCommand("pdffonts MIRALT.PDF").output.find("DejaVuSerif-BoldItalic"),
            std::string::npos);
  write("SVG", "SERIF:bold:italic");
  EXPECT_NE(readFile("MIRALT.SVG").find("font-family=\"DejaVu Serif\" font-weight=\"bold\" "
                                        "font-style=\"italic\""),
            std::string::npos);
  write("POST", "SERIF:bold:italic");
  EXPECT_NE(readFile("MIRALT.PSC").find("/Times-BoldItalic-Latin1"), std::string::npos);
  EXPECT_NE(runCommand(withFile(kOutputs[2].textReader, kOutputs[2])).output.find("Damped"),
            std::string::npos);
  // The bold strokes of the pixel page hold more ink.
  int ink[2] = {0, 0};
  for (int bold = 0; bold < 2; ++bold) {
    write("PPM", bold ? "SANS:bold" : "SANS");
    const RgbPicture p = readPpm("MIRALT.PPM");
    for (std::size_t i = 0; i < p.rgb.size(); i += 3) ink[bold] += 255 - p.rgb[i];
  }
  EXPECT_GT(ink[1], ink[0] * 5 / 4);
}

TEST_F(RealTextReadersTest, Utf8TextReachesTheReadersAsItsCharacters) {
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.keyword);
    state() = detail::State{};
    std::filesystem::remove(o.file);
    TXTMOD("FONT");
    METAFL(o.keyword);
    SCRMOD("REVERS");
    printed(MIRINI);
    MESSAG("20 \xC2\xB0""C, 5 \xC2\xB5m \xC2\xB1""1, \xCE\xB1\xCE\xB2\xCE\xB3", 300, 300);
    printed(MIRFIN);
    const std::string file = readFile(o.file);
    std::string text = runCommand(withFile(o.textReader, o)).output;
    if (std::string(o.keyword) == "SVG") {
      // Character references, as the file's declared encoding may hold no other.
      EXPECT_NE(file.find("20 &#176;C, 5 &#181;m &#177;1, &#945;&#946;&#947;"), std::string::npos);
      continue;
    }
    for (const char* w : {"20", "\xC2\xB0""C,", "\xC2\xB5m", "\xC2\xB1""1,"})
      EXPECT_NE(text.find(w), std::string::npos) << w << " in:\n" << text;
    EXPECT_NE(text.find("\xCE\xB1\xCE\xB2\xCE\xB3"), std::string::npos) << text;
  }
}

// Text of height 1 (a font of size 0), the smallest and the largest height, straight and
// turned, and text starting far off the sheet, among ordinary drawing: each reader takes
// the file and draws what follows it, and no number reaches the file as asterisks.
TEST_F(RealTextReadersTest, DegenerateSizesAndFarStartsLeaveTheFileReadable) {
  for (const Output& o : {kOutputs[0], kOutputs[1], kOutputs[2], kPngs[0], kPngs[1]}) {
    SCOPED_TRACE(std::string(o.keyword) + " " + (o.rasterMode ? o.rasterMode : ""));
    state() = detail::State{};
    std::filesystem::remove(o.file);
    TXTMOD("FONT");
    if (o.rasterMode) RASMOD(o.rasterMode);
    METAFL(o.keyword);
    SCRMOD("REVERS");
    printed([] {
      MIRINI();
      for (int angle : {0, 30}) {
        DTEXT("{}[]$", 300, 300, angle, 1);
        DTEXT("{}[]$", 300, 400, angle, 2);
        DTEXT("{}[]$", 2900, 2050, angle, 10000);  // off the sheet but for a corner
        DTEXT("{}[]$", INT_MAX, INT_MIN, angle, 40);
        DTEXT("{}[]$", -2000000000, 100, angle, 40);
      }
      LINWID(30);
      LINE(500, 1000, 2000, 1000);
      MIRFIN();
    });
    const CommandResult render = runCommand(withFile(o.renderer, o) + " 2>&1");
    ASSERT_EQ(render.status, 0) << render.output;
    const float s = o.pixelsPerUnit;
    EXPECT_TRUE(inkCentre(readPpm("x.ppm"), s,
                          {static_cast<int>(1000 * s), static_cast<int>(990 * s),
                           static_cast<int>(1500 * s), static_cast<int>(1010 * s)})
                    .any);
    const std::string keyword = o.keyword;
    if (keyword == "SVG" || keyword == "POST") {
      EXPECT_EQ(readFile(o.file).find('*'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace miralt::testing
