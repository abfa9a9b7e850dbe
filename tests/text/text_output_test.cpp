#include <algorithm>
#include <string>
#include <vector>

#include "core/level.h"
#include "core/state.h"
#include "miralt.h"
#include "line/line_state.h"
#include "support/console.h"
#include "support/recording_device.h"
#include "support/scratch.h"
#include "text/text_engine.h"

namespace miralt {
namespace {

using detail::state;

struct Pen {
  float x, y;
  int pen;
  bool operator==(const Pen&) const = default;
};

class TextOutputTest : public testing::LibraryTest {
 protected:
  TextOutputTest() : device_(testing::installRecordingDevice()) {
    state().page.nxp = 2969;
    state().page.nyp = 2099;
    detail::resetLineState();
    detail::resetTextState();
  }

  // Moves and draws that reached the output since the last look.
  std::vector<Pen>& pens() {
    for (const auto& p : device_.points)
      if (p.pen == 2 || p.pen == 3) pens_.push_back({p.x, p.y, p.pen});
    device_.points.clear();
    return pens_;
  }

  // Lowest and highest y of the points drawn since the last call.
  std::pair<float, float> verticalExtent() {
    float lo = 1e9f, hi = -1e9f;
    for (const Pen& p : pens()) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    pens_.clear();
    return {lo, hi};
  }
  const detail::TextState& text() { return state().text; }

  testing::RecordingDevice& device_;
  std::vector<Pen> pens_;
};

TEST_F(TextOutputTest, DefaultFamilyAdvancesByTheFixedPitch) {
  EXPECT_EQ(NLMESS("AB"), 70);
  MESSAG("AB", 100, 100);
  EXPECT_FLOAT_EQ(text().penX, 170.f);
  EXPECT_FLOAT_EQ(text().penY, 135.f);  // the baseline: h - 1 below the upper edge
  // The capitals stand on the baseline and are h - 1 high.
  EXPECT_EQ(verticalExtent(), std::make_pair(100.f, 135.f));
  // Codes beyond the alphabet and control codes are blanks of the same pitch.
  EXPECT_EQ(NLMESS(std::string("A\x86") + "\x07" + "B"), 140);
}

TEST_F(TextOutputTest, ComplexCapitalAIsWiderThanItsCell) {
  COMPLX();
  EXPECT_EQ(NLMESS("A"), 32);
  MESSAG("A", 100, 100);
  EXPECT_FLOAT_EQ(text().penX, 140.5f);
  // The left serif, scaled by 35/20.
  ASSERT_GE(pens().size(), 2u);
  EXPECT_EQ(pens()[0], (Pen{100.f, 135.f, 3}));
  EXPECT_EQ(pens()[1], (Pen{110.5f, 135.f, 2}));
}

TEST_F(TextOutputTest, BlankAndOverlongTextsDrawNothing) {
  MESSAG("   ", 100, 100);
  EXPECT_EQ(NLMESS("   "), 0);
  ::testing::internal::CaptureStdout();
  const std::string longText(257, 'x');
  MESSAG(longText, 100, 100);
  EXPECT_EQ(NLMESS(longText), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning 175: Internal string overflow in MESSAG!\n"
            " <<<< Warning 175: Internal string overflow in MESSAG!\n");
  EXPECT_TRUE(pens().empty());
  MESSAG(std::string(256, 'x'), 100, 100);
  EXPECT_FALSE(pens().empty());
}

TEST_F(TextOutputTest, AngleNinetyRunsUpwards) {
  ANGLE(90);
  MESSAG("AB", 100, 500);
  EXPECT_NEAR(text().penX, 135.f, 1e-4);  // baseline to the right of the corner
  EXPECT_NEAR(text().penY, 430.f, 1e-4);
  for (const Pen& p : pens()) {
    EXPECT_LE(p.x, 135.f + 1e-3f);
    EXPECT_GE(p.x, 100.f - 1e-3f);
  }
  EXPECT_EQ(NLMESS("AB"), 70);
}

TEST_F(TextOutputTest, ExponentIsRaisedAndSmaller) {
  state().text.exponentMode = 1;
  MESSAG("10[3", 100, 100);
  // The digits 1 and 0 at h = 36, then the 3 at nint(0.8 * 36) = 29, raised by 0.6 * 36.
  std::vector<Pen> digits, exponent;
  for (const Pen& p : pens()) (p.x < 170.f ? digits : exponent).push_back(p);
  pens_ = digits;
  EXPECT_EQ(verticalExtent(), std::make_pair(100.f, 135.f));
  pens_ = exponent;
  const auto [top, bottom] = verticalExtent();
  EXPECT_FLOAT_EQ(bottom, 135.f - 21.6f);
  EXPECT_FLOAT_EQ(bottom - top, 28.f);
  EXPECT_FLOAT_EQ(text().penX, 198.f);
  EXPECT_FLOAT_EQ(text().penY, 135.f);  // back on the baseline
  EXPECT_EQ(text().height, 36);
  EXPECT_EQ(NLMESS("10[3"), 98);
  // "$" ends the exponent: the 4 is full size on the baseline again.
  MESSAG("10[3$4", 100, 100);
  std::vector<Pen> four;
  for (const Pen& p : pens())
    if (p.x >= 198.f) four.push_back(p);
  pens_ = four;
  EXPECT_EQ(verticalExtent(), std::make_pair(100.f, 135.f));
}

TEST_F(TextOutputTest, ContinuationDrawsLikeOneString) {
  COMPLX();
  MESSAG("AB", 100, 100);
  MESSAG("C", 999, 999);
  const std::vector<Pen> pieces = pens();
  pens_.clear();
  MESSAG("ABC", 100, 100);
  EXPECT_EQ(pieces, pens());
}

TEST_F(TextOutputTest, LowerLeftOriginMirrorsTheCorner) {
  state().page.lowerLeftOrigin = 1;
  MESSAG("A", 100, 100);
  EXPECT_FLOAT_EQ(text().penY, 2099.f - 100.f + 35.f);
}

TEST_F(TextOutputTest, StartAndEndOutsideThePageAreReported) {
  ::testing::internal::CaptureStdout();
  MESSAG("Text on the left", -50, 100);
  MESSAG("ABC", 2900, 100);
  MESSAG("\xCE\xB1\xCE\xB2\xCE\xB3 in \xC2\xB5m", -50, 100);  // eight characters, eleven bytes
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning: Startpoint (  -50/  100) in MESSAG out of page - (Text on ...)\n"
            " <<<< Warning: Endpoint   ( 3005/  135) in MESSAG out of page - (ABC...)\n"
            " <<<< Warning: Startpoint (  -50/  100) in MESSAG out of page - "
            "(\xCE\xB1\xCE\xB2\xCE\xB3 in \xC2\xB5...)\n");
  EXPECT_EQ(state().core.warningCount, 3);
  EXPECT_FALSE(pens().empty());  // drawn all the same
}

TEST_F(TextOutputTest, HeightAngleAndDtextSettings) {
  ::testing::internal::CaptureStdout();
  HEIGHT(0);
  HEIGHT(10001);
  EXPECT_EQ(text().height, 36);
  HEIGHT(50);
  EXPECT_EQ(NLMESS("AB"), 98);
  DTEXT("AB", 999, 999, 90, 20);  // no continuation: drawn from (1000, 999)
  EXPECT_EQ(text().height, 50);
  EXPECT_EQ(text().angle, 0);
  EXPECT_NEAR(text().penX, 1000.f + 19.f, 1e-3);
  EXPECT_NEAR(text().penY, 999.f - 38.f, 1e-3);
  state().core.level = 0;
  HEIGHT(20);
  MESSAG("AB", 100, 100);
  DTEXT("AB", 100, 100, 0, 20);
  EXPECT_EQ(text().height, 50);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning   2: Incorrect parameter in HEIGHT!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in HEIGHT!   (   10001)\n"
            " <<<< Warning   3: Incorrect level in HEIGHT!   (   0)\n"
            " <<<< Warning   3: Incorrect level in MESSAG!   (   0)\n"
            " <<<< Warning   3: Incorrect level in DTEXT!   (   0)\n");
}

TEST_F(TextOutputTest, Utf8CharactersDrawTheGlyphsOfTheirSingleBytes) {
  COMPLX();
  // "°" and "±" in UTF-8 are the complex family's codes 233 and 222; invalid bytes and
  // ASCII draw as single bytes do, in either encoding.
  const auto drawn = [this](std::string_view s) {
    MESSAG(s, 100, 100);
    std::vector<Pen> p = pens();
    pens_.clear();
    return p;
  };
  const std::vector<Pen> bytes = drawn("20\xE9\xDE");
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(drawn("20\xC2\xB0\xC2\xB1"), bytes);
  TXTENC("BYTES");
  EXPECT_EQ(drawn("20\xE9\xDE"), bytes);
  EXPECT_NE(drawn("20\xC2\xB0\xC2\xB1"), bytes);
  TXTENC("UTF8");
  EXPECT_EQ(drawn("A\x86z\xE9"), (TXTENC("BYTES"), drawn("A\x86z\xE9")));
}

TEST_F(TextOutputTest, CharacterWithoutGlyphIsABoxAndOneWarning) {
  // The default family has no snowman and no e acute: one warning names the first.
  const std::string out = testing::printed([this] {
    MESSAG("a\xE2\x98\x83\xC3\xA9", 100, 100);
  });
  EXPECT_EQ(out, " <<<< Warning: No glyph for U+2603 in MESSAG - (a\xE2\x98\x83\xC3\xA9...)\n");
  // Two boxes of four sides each, as wide as the capitals and as high.
  std::vector<Pen> box;
  for (const Pen& p : pens())
    if (p.x >= 135.f) box.push_back(p);
  ASSERT_EQ(box.size(), 10u);
  EXPECT_EQ(box[0], (Pen{135.f, 135.f, 3}));
  EXPECT_EQ(box[2], (Pen{135.f + 4.f * 35.f / 6.f, 100.f, 2}));
  // Measuring counts the boxes and warns of nothing.
  EXPECT_EQ(testing::printed([] { EXPECT_EQ(NLMESS("a\xE2\x98\x83\xC3\xA9"), 105); }), "");
}

TEST_F(TextOutputTest, FontModeSendsRunsToOutputsThatHoldText) {
  TXTMOD("FONT");
  // An output without text keeps the strokes.
  MESSAG("Ab", 100, 100);
  EXPECT_FALSE(pens().empty());
  EXPECT_EQ(NLMESS("Ab"), 70);
  device_.texts.clear();
  pens_.clear();

  device_.source = detail::FontSource::System;
  const int wide = NLMESS("MM"), narrow = NLMESS("ii");
  EXPECT_GT(wide, 2 * narrow);  // proportional metrics of a real font
  MESSAG("Hi \xCE\xB1", 100, 100);
  EXPECT_TRUE(pens().empty());
  ASSERT_EQ(device_.texts.size(), 1u);
  const testing::TextCall& run = device_.texts[0];
  EXPECT_EQ(run.utf8, "Hi \xCE\xB1");
  EXPECT_FALSE(run.family.empty());
  EXPECT_EQ(run.x, 100.f);
  EXPECT_EQ(run.y, 135.f);  // the baseline, as with strokes
  EXPECT_GT(run.size, 35.f);  // an em larger than the capitals
  EXPECT_NEAR(text().penX - 100.f, static_cast<float>(NLMESS("Hi \xCE\xB1")), 0.5f);

  // An exponent is a run of its own: raised by 0.6 h, and 0.8 h high.
  device_.texts.clear();
  state().text.exponentMode = 1;
  MESSAG("10[3", 100, 100);
  ASSERT_EQ(device_.texts.size(), 2u);
  EXPECT_EQ(device_.texts[1].utf8, "3");
  EXPECT_FLOAT_EQ(device_.texts[1].y, 135.f - 0.6f * 36.f);
  EXPECT_NEAR(device_.texts[1].size / device_.texts[0].size, 28.f / 35.f, 1e-4f);
  EXPECT_FLOAT_EQ(text().penY, 135.f);
}

TEST_F(TextOutputTest, FontModeMeasuresWithTheFaceOfTheCurrentNameAndOutput) {
  const int stroked = NLMESS("iiii");
  TXTMOD("FONT");
  device_.source = detail::FontSource::System;
  const int sans = NLMESS("iiii");
  FONTNM("MONO");
  const int mono = NLMESS("iiii");
  EXPECT_GT(mono, sans * 3 / 2);  // a monospaced i is as wide as an M
  FONTNM("SANS");
  EXPECT_EQ(NLMESS("iiii"), sans);
  device_.source = detail::FontSource::PostScript;  // the standard fonts' own metrics
  const int standard = NLMESS("iiii");
  EXPECT_NE(standard, sans);
  FONTNM("MONO");
  EXPECT_NE(NLMESS("iiii"), standard);
  TXTMOD("STROKE");
  EXPECT_EQ(NLMESS("iiii"), stroked);
}

TEST_F(TextOutputTest, FontNamesAndModesAreCheckedAndKeptAcrossInitialisation) {
  const std::string bad = testing::printed([] { FONTNM("No Such Family Qx"); });
  EXPECT_NE(bad.find("Incorrect parameter in FONTNM"), std::string::npos) << bad;
  EXPECT_NE(bad.find("No Such Family Qx"), std::string::npos);
  EXPECT_EQ(state().run.fontName, "");
  FONTNM("serif");
  EXPECT_EQ(state().run.fontName, "serif");
  FONTNM("DejaVu Sans Mono");
  EXPECT_EQ(state().run.fontName, "DejaVu Sans Mono");
  // A style after the family, in fontconfig's words.
  const struct {
    const char* name;
    const char* kept;
  } styled[] = {{"SERIF:bold", "serif:bold"},
                {"sans:italic", "sans-serif:italic"},
                {"DejaVu Sans:bold:italic", "DejaVu Sans:bold:italic"},
                {"No Such Family Qx:bold", ""}};
  for (const auto& s : styled) {
    FONTNM("MONO");
    const std::string said = testing::printed([&] { FONTNM(s.name); });
    EXPECT_EQ(state().run.fontName, s.kept) << s.name;
    EXPECT_EQ(said.find("Incorrect parameter") == std::string::npos, *s.kept != 0) << said;
  }
  const std::string wrong = testing::printed([] { TXTMOD("BOLD"); TXTENC("ASCII"); });
  EXPECT_NE(wrong.find("Incorrect parameter in TXTMOD"), std::string::npos);
  EXPECT_NE(wrong.find("Incorrect parameter in TXTENC"), std::string::npos);
  EXPECT_EQ(state().run.fontMode, 0);
  EXPECT_EQ(state().run.textEncoding, 0);

  // Settings of the run: before MIRINI, and MIRINI keeps them.
  state() = detail::State{};
  TXTMOD("FONT");
  TXTENC("BYTES");
  FONTNM("MONO");
  METAFL("SVG");
  testing::printed([] { MIRINI(); });
  EXPECT_EQ(state().run.fontMode, 1);
  EXPECT_EQ(state().run.textEncoding, 1);
  EXPECT_EQ(state().run.fontName, "monospace");
  testing::printed([] { MIRFIN(); });
}

}  // namespace
}  // namespace miralt
