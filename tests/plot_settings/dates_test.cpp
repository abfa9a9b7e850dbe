#include <gtest/gtest.h>

#include <functional>

#include "plot_settings/plot_fixture.h"
#include "support/child_process.h"

namespace miralt::testing {
namespace {

class DateLabelTest : public PlotTest {
 protected:
  // The drawn label of day 30 (31 January 2000, a Monday), at x 1349.5.
  // A date x axis from 1 January 2000 to day `last`, labelled every 30 days.
  void dateAxis(float last) {
    BASDAT(1, 1, 2000);
    LABELS("DATE", "X");
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, last, 0.f, 30.f, -1.f, 1.f, -1.f, 0.5f);
    detail::QQSTRK();
  }
  std::vector<Stroke> middleLabel() {
    dateAxis(60.f);
    std::vector<Stroke> out;
    for (const Stroke& s : trace->lines())
      if (s.minY() > 1450.f && s.minX() > 1100.f && s.maxX() < 1600.f) out.push_back(s);
    return out;
  }
};

TEST_F(DateLabelTest, FormsOrderSeparatorLanguageAndCase) {
  struct Case {
    std::function<void()> setup;
    const char* text;
  };
  const Case cases[] = {
      {[] {}, "31-Jan-2000"},
      {[] {
         DATFMT("2DIGITS", "NUMBER", "2DIGITS", "X");
         DATORD("MDY", "X");
         DATSEP("/", "X");
       },
       "1/31/00"},
      {[] {
         DATFMT("LONG", "LONG", "NONE", "X");
         DATLNG("GERMAN");
         DATCAS("UPPER");
         DATSEP("", "X");
       },
       "MONTAG JANUAR"},
      {[] {
         DATFMT("SHORT", "INITIAL", "4DIGITS", "X");
         DATORD("YDM", "X");
         DATLNG("SPANISH");
       },
       "2000-Lun-E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.setup();
    const auto label = middleLabel();
    ENDGRF();
    EXPECT_TRUE(sameShape(label, textStrokes(c.text)));
    printed(MIRFIN);  // every form back to its default
    open();
  }
}

TEST_F(DateLabelTest, MonthIntervalsPlaceLabelsAndTicksOnTheFirstDays) {
  DATINT(1, 1, "X");
  DATFMT("NONE", "SHORT", "NONE", "X");
  dateAxis(91.f);
  // Major ticks on days 0, 31, 60 and 91 (1 January to 1 April), at 350.5 + 1999 / 91 * day.
  for (int day : {0, 31, 60, 91}) {
    const float x = static_cast<float>(static_cast<int>(350.5f + 1999.f / 91.f * day));
    int n = 0;
    for (const Stroke& s : trace->lines())
      n += s.points.size() == 2 && s.minX() == x && s.maxX() == x && s.minY() == 1425.f &&
           s.maxY() == 1449.f;
    EXPECT_EQ(n, 1) << day;
  }
}

// A month-interval axis from -1e30 (automatic scaling of such data): the month walk no
// longer moved in float days and never ended. Now it stops at the most marks an axis
// draws, and the axis gets warning 190.
TEST_F(DateLabelTest, MonthIntervalsFarFromZeroEndInTime) {
  const ChildOutcome outcome = runInChild(
      10,
      [] {
        const float x[] = {-1e30f, 12.f};
        AUTSCL(x, x, 2);
        BASDAT(1, 1, 2000);
        DATINT(1, 1, "XY");
        GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
      },
      "console.txt");
  ASSERT_TRUE(outcome.clean()) << outcome.describe();
  EXPECT_NE(readFile("console.txt").find("Warning 190: More than 10000 ticks or labels on an axis in GRAF"),
            std::string::npos);
}

}  // namespace
}  // namespace miralt::testing
