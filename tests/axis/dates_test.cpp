// Calendar arithmetic, date label texts and month-interval label positions.
#include "axis/dates.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <tuple>
#include <string>

#include "axis/date_names.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;

using Dates = miralt::testing::LibraryTest;
namespace chr = std::chrono;

// Days since 1 January 1970 in the proleptic Gregorian calendar, from std::chrono. The difference
// of two calls is the reference day count, e.g. civilDays(1, 3, 2000) - civilDays(1, 1, 2000) =
// 60.
long long civilDays(int d, int m, int y) {
  return chr::sys_days(chr::year(y) / m / d).time_since_epoch().count();
}

// The rows follow the Gregorian rule through year 0 and negative years: divisible by 4 is leap, by
// 100 is not, by 400 is again. So 2000, -4 and -400 give 1, while 1900, 2100 and -100 give 0.
TEST_F(Dates, LeapYearsAndMonthLengths) {
  const struct {
    int year, leap;
  } years[] = {{1900, 0}, {2000, 1}, {2004, 1}, {1999, 0}, {2100, 0}, {2400, 1},
               {0, 1},    {-4, 1},   {-100, 0}, {-400, 1}, {-1, 0}};
  for (const auto& c : years) EXPECT_EQ(JQQYEA(c.year), c.leap) << c.year;
  EXPECT_EQ(JQQMON(2, 2100), 28);
  EXPECT_EQ(JQQMON(2, 2000), 29);
  EXPECT_EQ(JQQMON(4, 2001), 30);
  EXPECT_EQ(JQQMON(12, 1999), 31);
}

TEST_F(Dates, DayNumbersFromTheBaseDate) {
  // Day numbers are offsets from the base. 1 March is 31 + 29 = 60 since 2000 is leap, and 1
  // January 2001 is 366.
  BASDAT(1, 1, 2000);
  EXPECT_EQ(INCDAT(1, 3, 2000), 60);
  EXPECT_EQ(INCDAT(31, 12, 1999), -1);
  EXPECT_EQ(INCDAT(1, 1, 2000), 0);
  EXPECT_EQ(INCDAT(1, 1, 2001), 366);
  int id = 0, im = 0, iy = 0;
  // TRFDAT runs the other way, writing the day, month and year of a day number into its reference
  // arguments.
  TRFDAT(60, id, im, iy);
  EXPECT_EQ(std::tie(id, im, iy), std::make_tuple(1, 3, 2000));

  // Both directions agree with the civil calendar, far on either side of two base dates.
  for (const auto& base : {std::array{1, 1, 2000}, std::array{17, 9, 1987}}) {
    BASDAT(base[0], base[1], base[2]);
    const long long origin = civilDays(base[0], base[1], base[2]);
    // The odd step of 997 lands on varied days and months, reaching about 958 years before and
    // 8200 years after each base. ASSERT stops at the first mismatch instead of printing
    // thousands.
    for (int n = -350000; n <= 3000000; n += 997) {
      TRFDAT(n, id, im, iy);
      ASSERT_EQ(civilDays(id, im, iy) - origin, n) << id << "." << im << "." << iy;
      ASSERT_EQ(INCDAT(id, im, iy), n);
    }
  }
  EXPECT_EQ(state().core.warningCount, 0);
}

TEST_F(Dates, WithoutBaseDateAndWithInvalidDates) {
  // Preset values show that TRFDAT without a base date leaves its outputs as they were.
  int id = 7, im = 8, iy = 9;
  EXPECT_EQ(printed([] { EXPECT_EQ(INCDAT(1, 3, 2000), 0); }),
            " <<<< Warning 105: No base date is defined with BASDAT in INCDAT!\n");
  EXPECT_EQ(printed([&] { TRFDAT(5, id, im, iy); }),
            " <<<< Warning 105: No base date is defined with BASDAT in TRFDAT!\n");
  EXPECT_EQ(std::tie(id, im, iy), std::make_tuple(7, 8, 9));
  // 29 February 2011 does not exist. The warning shows the rejected day in a four-wide field, and
  // no base date is defined afterwards.
  EXPECT_EQ(printed([] { BASDAT(29, 2, 2011); }),
            " <<<< Warning   2: Incorrect parameter in BASDAT!   (  29)\n");
  EXPECT_EQ(state().axis.baseDate.defined, 0);

  BASDAT(31, 12, 2012);
  // 2012 is a leap year, so 31 December is its 366th day.
  EXPECT_EQ(state().axis.baseDate.dayOfYear, 366);
  EXPECT_EQ(printed([] { EXPECT_EQ(INCDAT(1, 13, 2000), 0); }),
            " <<<< Warning   2: Incorrect parameter in INCDAT!   (  13)\n");
  EXPECT_EQ(printed([] { EXPECT_EQ(NWKDAY(30, 2, 2000), 0); }),
            " <<<< Warning   2: Incorrect parameter in NWKDAY!   (  30)\n");
  // Days beyond the end of any month are no dates: 31 April is not 1 May.
  EXPECT_EQ(printed([] { EXPECT_EQ(INCDAT(31, 4, 2020), 0); }),
            " <<<< Warning   2: Incorrect parameter in INCDAT!   (  31)\n");
  EXPECT_EQ(printed([] { EXPECT_EQ(NWKDAY(31, 11, 2020), 0); }),
            " <<<< Warning   2: Incorrect parameter in NWKDAY!   (  31)\n");
  EXPECT_EQ(printed([] { BASDAT(31, 6, 2020); }),
            " <<<< Warning   2: Incorrect parameter in BASDAT!   (  31)\n");
  EXPECT_EQ(state().axis.baseDate.dayOfYear, 366);
}

TEST_F(Dates, Weekdays) {
  // NWKDAY counts 1 for Monday to 7 for Sunday: 5 July 1999 was a Monday and 11 July a Sunday.
  EXPECT_EQ(NWKDAY(5, 7, 1999), 1);
  EXPECT_EQ(NWKDAY(11, 7, 1999), 7);
  EXPECT_EQ(NWKDAY(28, 6, 1999), 1);
  // July 1999 began on a Thursday: d = 1 gives 3 % 7 + 1 = 4, and d = 5 gives 1.
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(NWKDAY(d, 7, 1999), (d + 2) % 7 + 1) << d;
  // Without a base date too, and far before and after July 1999.
  for (const auto& date : {std::array{1, 1, 1000}, std::array{29, 2, 1600},
                           std::array{12, 12, 2026}, std::array{31, 12, 9999}}) {
    // iso_encoding uses the same numbering, 1 for Monday to 7 for Sunday, so it serves as the
    // reference.
    const unsigned iso = chr::weekday(chr::sys_days(chr::year(date[2]) / date[1] / date[0]))
                             .iso_encoding();
    EXPECT_EQ(NWKDAY(date[0], date[1], date[2]), static_cast<int>(iso)) << date[2];
  }
  EXPECT_EQ(state().axis.baseDate.defined, 0);
}

// Names come back padded with blanks to a width per language (0, 1, 2). 9 fits Wednesday and
// September, and 10 fits Donnerstag and the longest Spanish names, where each '!' counts as one
// character.
TEST_F(Dates, NameTables) {
  const struct {
    int language;
    std::size_t dayWidth, monthWidth;
    const char* days[7];
    const char* months[12];
  } tables[] = {
      {0, 9, 9,
       {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
       {"January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December"}},
      {1, 10, 9,
       {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend", "Sonntag"},
       {"Januar", "Februar", "M!arz", "April", "Mai", "Juni", "Juli", "August", "September",
        "Oktober", "November", "Dezember"}},
      {2, 10, 10,
       {"Lunes", "Martes", "Mi!ercoles", "Jueves", "Viernes", "S!abado", "Domingo"},
       {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
        "Octubre", "Noviembre", "Diciembre"}},
  };
  for (const auto& t : tables) {
    for (int w = 1; w <= 7; ++w) {
      EXPECT_EQ(weekdayName(t.language, w), blankFilled(t.days[w - 1], t.dayWidth));
    }
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(monthName(t.language, m), blankFilled(t.months[m - 1], t.monthWidth));
    }
  }
}

// Each row installs a form in slot 1 and renders through that slot, and the text comes back padded
// to 32. Form 2 leaves a part out, as in 9-2000 or 05/S. Leaving out all three parts, or an order
// of 6 or -1, gives only blanks.
TEST_F(Dates, LabelTexts) {
  const struct {
    DateLabelForm form;
    int day, month, year;
    const char* text;
  } cases[] = {
      {{}, 5, 7, 1999, "5-Jul-1999"},
      {{}, 17, 12, 2001, "17-Dec-2001"},
      {{.dayForm = 4, .monthForm = 4, .separator = '.'}, 5, 7, 1999, "05.07.1999"},
      {{.dayForm = 0, .yearForm = 2, .order = 2, .separator = ' '}, 5, 7, 1999, "Jul Mon"},
      {{.dayForm = 0, .language = 1}, 10, 7, 1999, "Sa-Jul-1999"},
      {{.dayForm = 0, .language = 1}, 11, 7, 1999, "So-Jul-1999"},
      {{.dayForm = 3, .monthForm = 3, .language = 1}, 10, 7, 1999, "Sonnabend-Juli-1999"},
      {{.dayForm = 0, .language = 1, .upperCase = 1}, 10, 7, 1999, "SA-JUL-1999"},
      {{.monthForm = 0, .language = 1}, 1, 3, 2000, "1-M!ar-2000"},
      {{.monthForm = 3, .language = 1, .upperCase = 1}, 1, 3, 2000, "1-M!ARZ-2000"},
      {{.dayForm = 0, .language = 2}, 7, 7, 1999, "Mi!-Jul-1999"},
      {{.dayForm = 3, .monthForm = 3, .language = 2}, 10, 7, 1999, "S!abado-Julio-1999"},
      {{.dayForm = 0, .upperCase = 1}, 10, 7, 1999, "SAT-JUL-1999"},
      {{.dayForm = 2, .monthForm = 5, .yearForm = 1, .order = 4, .separator = '/'}, 9, 9, 2005,
       "05/S"},
      {{.monthForm = 1, .yearForm = 1, .order = 5, .separator = '.'}, 9, 10, 2000, "00.9.10"},
      {{.monthForm = 2, .order = 1}, 9, 10, 2000, "9-2000"},
      {{.monthForm = 4, .order = 3}, 9, 10, 2000, "10-2000-9"},
      {{.dayForm = 2, .monthForm = 2, .yearForm = 2}, 9, 10, 2000, ""},
      {{.order = 6}, 9, 10, 2000, ""},
      {{.order = -1}, 9, 10, 2000, ""},
  };
  for (const auto& c : cases) {
    state().axis.dateForms[1] = c.form;
    std::string text;
    QQLBDT(c.day, c.month, c.year, 1, text);
    EXPECT_EQ(text, blankFilled(c.text, 32)) << c.text;
  }
}

// QQLBD2 keeps the first l1, l2 and l3 characters of its parts and joins them with the separator.
// Zero-length parts are skipped, so no separator is doubled or left at an end, and the old text is
// replaced.
TEST_F(Dates, JoiningParts) {
  const struct {
    const char *s1, *s2, *s3;
    int l1, l2, l3;
    const char* text;
  } cases[] = {{"ab", "cd", "ef", 2, 2, 2, "ab.cd.ef"}, {"ab", "", "ef", 2, 0, 2, "ab.ef"},
               {"", "cd", "", 0, 2, 0, "cd"},          {"abc", "cdx", "e", 1, 2, 1, "a.cd.e"},
               {"", "", "", 0, 0, 0, ""}};
  for (const auto& c : cases) {
    std::string text = "old";
    QQLBD2(c.s1, c.l1, c.s2, c.l2, c.s3, c.l3, '.', text);
    EXPECT_EQ(text, c.text);
  }
}

// The axis value is rounded to the nearest day from the base. 59.6 gives day 60 (1 March 2000),
// 59.4 gives 29 February, -0.6 gives day -1 (31 December 1999), and 365 is the last day of leap
// year 2000.
TEST_F(Dates, LabelOfAnAxisValue) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{59.6f, "1-Mar-2000"}, {59.4f, "29-Feb-2000"}, {-0.4f, "1-Jan-2000"},
               {-0.6f, "31-Dec-1999"}, {365.f, "31-Dec-2000"}};
  BASDAT(1, 1, 2000);
  for (const auto& c : cases) {
    std::string text;
    dateLabelText(c.value, 0, text);
    EXPECT_EQ(text, blankFilled(c.text, 32)) << c.value;
  }
}

TEST_F(Dates, MonthIntervalPositions) {
  BASDAT(1, 1, 2000);
  // 1 January 2000 to 1 January 2001: twelve whole months, 366 days.
  const struct {
    float a, e;
    int icode, labels;
  } counts[] = {{0, 366, 1, 12}, {0, 365.9f, 1, 11}, {0, 366, 2, 4}, {0, 366, 3, 2},
                {0, 366, 4, 1},  {0, 366, 5, 6},     {0, 366, 6, 0}, {0, -366, 1, 12},
                {0, 30, 1, 0},   {-0.05f, 31, 1, 1}};
  // JQQNLB counts whole intervals in the range, whichever way it runs. Twelve months fit from 0 to
  // 366, but only eleven end by 365.9 and none ends by day 30. Codes 2, 3, 4 and 5 give 4, 2, 1
  // and 6 intervals in the year, and code 6 gives none.
  for (const auto& c : counts)
    EXPECT_EQ(JQQNLB(c.a, c.e, c.icode), c.labels) << c.a << " " << c.e << " " << c.icode;

  const struct {
    float a, e;
    int k, icode;
    float position, step;
  } labels[] = {{0, 366, 0, 1, 0, 30},          {0, 366, 1, 1, 31, 30},
                {0, 366, 2, 1, 60, 30},         {0, 366, 1, 2, 91, 30},
                {0, 366, 1, 4, 366, 365},       {0, 3000, 1, 6, 731, 730},
                {0, 3000, 1, 7, 1461, 1461},    {0, -400, 1, 1, -31, 30},
                {0, -400, 2, 2, -184, 30},      {59.9f, 400, 1, 1, 90.9f, 30}};
  // Label k = 0 is the start a, and month lengths are added to a itself. From 59.9 (day 60, 1
  // March), March's 31 days give 90.9. Backwards, quarter k = 2 is 1 July 1999 at -184, and codes
  // 4, 6 and 7 put k = 1 on 1 January 2001, 2002 and 2004.
  for (const auto& c : labels) {
    float step = 0;
    EXPECT_FLOAT_EQ(QQXLAB(c.a, c.e, step, c.k, c.icode), c.position) << c.k << " " << c.icode;
    EXPECT_EQ(step, c.step);
  }
}

}  // namespace
}  // namespace miralt::detail
