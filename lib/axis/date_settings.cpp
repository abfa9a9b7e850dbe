// Public setters of the date-label forms: parts, order, separator, language, case, intervals.
#include "axis/axis_parameters.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

namespace {

// Applies a change to the date-label form of every axis that cax selects.
template <class Change>
void forSelected(std::string_view cax, Change change) {
  // Each of the three flags selects the date form at the same index of dateForms.
  const auto chosen = namedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) change(state().axis.dateForms[i]);
}

// The axis argument plays no part here, so language and case change on every axis at once.
template <class Change>
void forAll(Change change) {
  for (DateLabelForm& f : state().axis.dateForms) change(f);
}

}  // namespace

void DATFMT(std::string_view cday, std::string_view cmonth, std::string_view cyear,
            std::string_view cax) {
  if (JQQLEV(1, 1, "DATFMT") != 0) return;
  // These arrays turn a key's position into the code that QQLBDT reads. A cday of LONG is key 4,
  // and kDays[3] = 3, the full weekday name; a cmonth of INIT is key 5, giving 5, the initial
  // letter; a cyear of NONE gives 2, no year.
  static constexpr int kDays[] = {1, 4, 0, 3, 2};
  static constexpr int kMonths[] = {0, 3, 1, 4, 5, 2};
  static constexpr int kYears[] = {0, 1, 2};
  const int d = JQQIND("NUMB 2DIG SHOR LONG NONE ", 5, cday);
  // An unknown key ends the call before any form changes, so day, month and year are set together
  // or not at all.
  if (d == 0) return;
  const int m = JQQIND("SHOR LONG NUMB 2DIG INIT NONE ", 6, cmonth);
  if (m == 0) return;
  const int y = JQQIND("4DIG 2DIG NONE ", 3, cyear);
  if (y == 0) return;
  forSelected(cax, [&](DateLabelForm& f) {
    f.dayForm = kDays[d - 1];
    f.monthForm = kMonths[m - 1];
    f.yearForm = kYears[y - 1];
  });
}

void DATORD(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "DATORD") != 0) return;
  // k - 1 indexes the order table in QQLBDT: MDY is key 3, giving 2, which is month, day, year.
  const int k = JQQIND("DMY  DYM  MDY  MYD  YMD  YDM  ", 6, ckey);
  if (k != 0) forSelected(cax, [&](DateLabelForm& f) { f.order = k - 1; });
}

void DATSEP(std::string_view c, std::string_view cax) {
  if (JQQLEV(1, 1, "DATSEP") != 0) return;
  const std::string_view t = trimmed(c);
  // Only one character is allowed once the blanks are trimmed; a longer separator warns and leaves
  // the forms alone.
  if (t.size() > 1) return WARNC1(2, c);
  const char separator = t.empty() ? ' ' : t[0];  // a blank argument: a blank separator
  forSelected(cax, [&](DateLabelForm& f) { f.separator = separator; });
}

void DATLNG(std::string_view ckey) {
  if (JQQLEV(1, 1, "DATLNG") != 0) return;
  const int k = JQQIND("ENGL GERM SPAN ", 3, ckey);
  if (k != 0) forAll([&](DateLabelForm& f) { f.language = k - 1; });
}

void DATCAS(std::string_view ckey) {
  if (JQQLEV(1, 1, "DATCAS") != 0) return;
  const int k = JQQIND("MIXE UPPE ", 2, ckey);
  // upperCase 1, from UPPE, makes the names upper case; MIXE leaves them as they are in the
  // tables.
  if (k != 0) forAll([&](DateLabelForm& f) { f.upperCase = k - 1; });
}

void DATINT(int nlabel, int ntick, std::string_view cax) {
  // Both intervals must lie in 0..7; a value outside that range ends the call and nothing is
  // changed.
  if (JQQLEV(1, 1, "DATINT") != 0 || JQQVAL(nlabel, 0, 7) != 0 || JQQVAL(ntick, 0, 7) != 0)
    return;
  forSelected(cax, [&](DateLabelForm& f) {
    f.labelInterval = nlabel;
    f.tickInterval = ntick;
  });
}

}  // namespace miralt
