// Real text in PDF, SVG and PostScript files, judged by the readers people use on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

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

Ink inkCentre(const RgbPicture& p, float pixelsPerUnit) {
  int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* c = p.at(x, y);
      if (c[0] + c[1] + c[2] < 3 * 128) {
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
  for (const Output& o : kOutputs) {
    for (const Text& t : texts) {
      SCOPED_TRACE(std::string(o.keyword) + " " + t.text);
      Ink centre[2];
      for (int font = 0; font < 2; ++font) {
        state() = detail::State{};
        std::filesystem::remove(o.file);
        if (font) TXTMOD("FONT");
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

}  // namespace
}  // namespace miralt::testing
