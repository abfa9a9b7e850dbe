#include <algorithm>
#include <string>
#include <vector>

#include "core/level.h"
#include "core/state.h"
#include "miralt.h"
#include "line/line_state.h"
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
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " <<<< Warning: Startpoint (  -50/  100) in MESSAG out of page - (Text on ...)\n"
            " <<<< Warning: Endpoint   ( 3005/  135) in MESSAG out of page - (ABC...)\n");
  EXPECT_EQ(state().core.warningCount, 2);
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

}  // namespace
}  // namespace miralt
