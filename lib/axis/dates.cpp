/*
 * Converts between calendar dates and day numbers counted from the base date that BASDAT sets,
 * using the Gregorian leap rule of JQQYEA. Turning a day number into a date needs that base:
 * without it, error 105 is raised and the callers give a blank label, 0 or unchanged outputs.
 * QQLBDT builds a label from the per-axis date form and joins its parts with QQLBD2. JQQNLB counts
 * month-interval labels and QQXLAB places them by walking real month lengths from the axis start.
 */
#include "axis/dates.h"

#include <array>
#include <cmath>

#include "axis/date_names.h"
#include "axis/mark_range.h"
#include "core/fixed_format.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// These are common-year lengths; JQQMON and dayOfYear add the leap day.
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// 400 × 365 plus 97 leap days gives 146097, so shifting by whole cycles moves the year by 400 and
// keeps the day within the year.
constexpr int kDaysIn400Years = 146097;
constexpr std::size_t kLabelWidth = 32;

int yearLength(int iy) { return 365 + JQQYEA(iy); }

// Leap years from year 1 up to and including y (a count that also holds for y <= 0).
long long leapYearsThrough(long long y) {
  // C++ division truncates, so this rounds towards minus infinity instead. floorDiv(-1, 4) gives
  // -1, and year 0 counts as a leap year.
  auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && (a < 0)); };
  return floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

// Days of the months before im (common-year lengths) plus the day, plus the leap day once
// March is reached.
int dayOfYear(int id, int im, int iy) {
  // Trace for 1 March 2024: 1 + 31 + 28 = 60, plus 1 for the leap year, is 61.
  int days = id;
  for (int m = 1; m < im; ++m) days += kMonthDays[static_cast<std::size_t>(m - 1)];
  if (im >= 3) days += JQQYEA(iy);
  return days;
}

struct Date {
  int day, month, year;
};

// Days from base to date: negative when date is earlier.
long long daysBetween(const Date& base, const Date& date) {
  // This counts the days from 1 January of the base year to 1 January of the date's year. Base
  // 2000 and date 2001 give 365 + 1 = 366.
  const long long whole = 365LL * (static_cast<long long>(date.year) - base.year) +
                          leapYearsThrough(date.year - 1LL) - leapYearsThrough(base.year - 1LL);
  return whole + dayOfYear(date.day, date.month, date.year) -
         dayOfYear(base.day, base.month, base.year);
}

bool noBaseDate() {
  // BASDAT sets defined to 1 once the date passes its check.
  if (state().axis.baseDate.defined == 1) return false;
  QQERROR(105, "No base date is defined with BASDAT");
  return true;
}

// The date of day number n from the base date; false (after error 105) without one.
bool dayNumberToDate(int n, Date& out) {
  if (noBaseDate()) return false;
  const BaseDate& base = state().axis.baseDate;
  long long iy = base.year;
  // d = 1 means 1 January of the base year, so day number 0 is the base date itself.
  long long d = static_cast<long long>(n) + base.dayOfYear;
  // Whole 400-year cycles first: each holds the same number of days.
  const long long cycles = d > 0 ? (d - 1) / kDaysIn400Years : -(-d / kDaysIn400Years) - 1;
  d -= cycles * kDaysIn400Years;
  iy += cycles * 400;
  while (d < 1) d += yearLength(static_cast<int>(--iy));
  while (d > yearLength(static_cast<int>(iy))) d -= yearLength(static_cast<int>(iy++));
  out.year = static_cast<int>(iy);
  out.month = 1;
  while (out.month < 12 && d > JQQMON(out.month, out.year)) d -= JQQMON(out.month++, out.year);
  // Whatever is left after taking off the months is the day within the month.
  out.day = static_cast<int>(d);
  return true;
}

int monthsPerInterval(int icode) {
  // Codes 1 to 7 stand for these month counts; any other code counts as one month.
  static constexpr std::array<int, 7> kMonths = {1, 3, 6, 12, 2, 24, 48};
  return (icode >= 1 && icode <= 7) ? kMonths[static_cast<std::size_t>(icode - 1)] : 1;
}

// The date of the day number of a on a month-interval axis: a moved 0.1 away from zero.
bool intervalStart(float a, Date& out) {
  // A day number that is held as a float can fall just short of its integer. The 0.1 keeps
  // 99.99997 at day 99 after truncation, and -3.0 at -3.
  const float moved = a >= 0.f ? a + 0.1f : a - 0.1f;
  return dayNumberToDate(static_cast<int>(moved), out);
}

void nextMonth(Date& d) {
  if (++d.month > 12) d.month = 1, ++d.year;
}

void previousMonth(Date& d) {
  if (--d.month < 1) d.month = 12, --d.year;
}

std::string twoDigits(int n) {
  std::string s;
  // Two digits with a leading zero, for n in 0..99: 7 gives 07.
  appendI(s, n / 10, 1);
  appendI(s, n % 10, 1);
  return s;
}

// At most n characters of a table name, without its padding; upper case if asked.
std::string namePart(std::string_view name, std::size_t n, bool upper) {
  // The name is cut before the padding is trimmed: Wednesday cut to 3 gives Wed.
  std::string s(trimmed(name.substr(0, n)));
  if (upper) UPSTR(s);
  return s;
}

}  // namespace

// 1900 gives 0 and 2000 gives 1; the remainders also test right for negative years.
int JQQYEA(int iy) { return (iy % 4 == 0 && (iy % 100 != 0 || iy % 400 == 0)) ? 1 : 0; }

int JQQMON(int im, int iy) {
  return kMonthDays[static_cast<std::size_t>(im - 1)] + (im == 2 ? JQQYEA(iy) : 0);
}

void QQLBD2(std::string_view s1, int l1, std::string_view s2, int l2, std::string_view s3,
            int l3, char sep, std::string& cstr) {
  // Empty parts are skipped along with their separator: day 5, no month, year 2024 and '.' give
  // 5.2024.
  cstr.clear();
  const std::array<std::string_view, 3> parts = {s1.substr(0, static_cast<std::size_t>(l1)),
                                                 s2.substr(0, static_cast<std::size_t>(l2)),
                                                 s3.substr(0, static_cast<std::size_t>(l3))};
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!cstr.empty()) cstr += sep;
    cstr += part;
  }
}

void QQLBDT(int id, int im, int iy, int iax, std::string& cstr) {
  const DateLabelForm& f = state().axis.dateForms[static_cast<std::size_t>(iax)];
  // Any other language value falls back to English, so the table index stays in range.
  const int language = (f.language == kGerman || f.language == kSpanish) ? f.language : kEnglish;
  const bool upper = f.upperCase == 1;

  std::string day;
  if (f.dayForm == 1) {
    // No leading zero here; dayForm 4 gives two digits.
    appendI(day, id, id < 10 ? 1 : 2);
  } else if (f.dayForm == 4) {
    day = twoDigits(id);
  } else if (f.dayForm != 2) {
    // When NWKDAY returns 0, its checks failed and the day part stays empty.
    const int w = NWKDAY(id, im, iy);
    if (w >= 1) {
      // Form 3 keeps the whole name; short forms keep 2 letters in German and 3 otherwise.
      const std::size_t cut = f.dayForm == 3 ? 10 : language == kGerman ? 2 : 3;
      // The German abbreviation of Sonnabend would read like Sonntag's.
      day = (language == kGerman && w == 6 && f.dayForm == 0)
                ? namePart("Sa", 2, upper)
                : namePart(weekdayName(language, w), cut, upper);
    }
  }

  std::string month;
  if (f.monthForm == 0 || f.monthForm == 3) {
    // The German March is cut at 4 so that M!ar keeps three shown letters.
    const std::size_t cut = f.monthForm == 3 ? 10 : (language == kGerman && im == 3) ? 4 : 3;
    month = namePart(monthName(language, im), cut, upper);
  } else if (f.monthForm == 5) {
    // The initial is the first character of the table name, for example J for January.
    month.assign(1, monthName(language, im)[0]);
  } else if (f.monthForm == 1) {
    appendI(month, im, im < 10 ? 1 : 2);
  } else if (f.monthForm == 4) {
    month = twoDigits(im);
  }

  std::string year;
  if (f.yearForm == 0) {
    year = std::to_string(iy);
  } else if (f.yearForm == 1) {
    // Adding 100 keeps the result in 0..99 for negative years: -5 gives 95.
    year = twoDigits((iy % 100 + 100) % 100);
  }

  const std::string* d = &day;
  const std::string* m = &month;
  const std::string* y = &year;
  using Order = std::array<const std::string*, 3>;
  static constexpr int kOrders = 6;
  // This table follows the key order of DATORD: DMY, DYM, MDY, MYD, YMD, YDM.
  const Order orders[kOrders] = {{d, m, y}, {d, y, m}, {m, d, y}, {m, y, d}, {y, m, d}, {y, d, m}};
  std::string text;
  // An order outside the table leaves the text empty, which gives a blank label.
  if (f.order >= 0 && f.order < kOrders) {
    const Order& o = orders[f.order];
    QQLBD2(*o[0], static_cast<int>(o[0]->size()), *o[1], static_cast<int>(o[1]->size()), *o[2],
           static_cast<int>(o[2]->size()), f.separator, text);
  }
  cstr = blankFilled(text, kLabelWidth);
}

void dateLabelText(float v, int iax, std::string& cstr) {
  // Rounds half away from zero: 2.5 gives 3, and -2.5 gives -3.
  const int n = static_cast<int>(v >= 0.f ? v + 0.5f : v - 0.5f);
  Date date{};
  if (!dayNumberToDate(n, date)) {
    cstr.assign(kLabelWidth, ' ');
    return;
  }
  QQLBDT(date.day, date.month, date.year, iax, cstr);
}

int JQQNLB(float a, float e, int icode) {
  Date date{};
  if (!intervalStart(a, date)) return 0;
  // A descending end is mirrored about a: a = 100 with e = 40 becomes e = 160.
  if (e < a) e = 2.f * a - e;
  // Past the most marks an axis draws the count no longer matters; far from zero (or
  // towards a NaN end) the float days stop adding up and the walk would never end.
  const long long most = kMaxMarks * monthsPerInterval(icode);
  int count = 0;
  float days = 0.f;
  // Whole months are counted from the start month for as long as their summed lengths stay within
  // e.
  while (count <= most) {
    const float next = days + static_cast<float>(JQQMON(date.month, date.year));
    if (a + next > e) break;
    days = next;
    ++count;
    nextMonth(date);
  }
  // Months become intervals by integer division: 13 months in 3-month steps give 4.
  return count / monthsPerInterval(icode);
}

float QQXLAB(float a, float e, float& step, int k, int icode) {
  const int months = monthsPerInterval(icode);
  // The step is nominal: 365, 730 and 1461 days for 1, 2 and 4 years, and 30 for every shorter
  // interval.
  step = months == 12 ? 365.f : months == 24 ? 730.f : months == 48 ? 1461.f : 30.f;
  if (k == 0) return a;
  Date date{};
  if (!intervalStart(a, date)) return a;
  const bool backwards = e < a;
  int days = 0;
  // Going backwards, each earlier month's length is taken off before the date moves on.
  for (int i = 0; i < k * months; ++i) {
    if (backwards) {
      previousMonth(date);
      days += JQQMON(date.month, date.year);
    } else {
      days += JQQMON(date.month, date.year);
      nextMonth(date);
    }
  }
  return backwards ? a - static_cast<float>(days) : a + static_cast<float>(days);
}

}  // namespace miralt::detail

namespace miralt {

using detail::Date;

void BASDAT(int id, int im, int iy) {
  if (detail::JQQLEV(0, 3, "BASDAT") != 0 || detail::JQQDAT(id, im, iy) != 0) return;
  detail::BaseDate& base = detail::state().axis.baseDate;
  // The stored day of the year lets dayNumberToDate start from the base year; defined = 1 unlocks
  // the conversions.
  base = {id, im, iy, detail::dayOfYear(id, im, iy), 1};
}

int INCDAT(int id, int im, int iy) {
  if (detail::JQQLEV(0, 3, "INCDAT") != 0 || detail::JQQDAT(id, im, iy) != 0) return 0;
  if (detail::noBaseDate()) return 0;
  const detail::BaseDate& b = detail::state().axis.baseDate;
  // The base date gives 0 and earlier dates give negative numbers.
  return static_cast<int>(detail::daysBetween({b.day, b.month, b.year}, {id, im, iy}));
}

void TRFDAT(int n, int& id, int& im, int& iy) {
  if (detail::JQQLEV(0, 3, "TRFDAT") != 0) return;
  Date date{};
  // Without a base date, id, im and iy keep their values.
  if (!detail::dayNumberToDate(n, date)) return;
  id = date.day;
  im = date.month;
  iy = date.year;
}

int NWKDAY(int id, int im, int iy) {
  if (detail::JQQLEV(0, 3, "NWKDAY") != 0 || detail::JQQDAT(id, im, iy) != 0) return 0;
  // 5 July 1999 was a Monday.
  const long long d = detail::daysBetween({5, 7, 1999}, {id, im, iy});
  // Adding 7 maps a negative remainder into 0..6: 4 July 1999 gives d = -1, which yields 7,
  // Sunday.
  return static_cast<int>((d % 7 + 7) % 7) + 1;
}

}  // namespace miralt
