#pragma once
// Members of the state block owned by the axis subsystem.
#include <array>

namespace miralt::detail {

// ---- Date labels (dates.h) ----------------------------------------------------------------
// The form of the date labels of one axis; the initial values are the defaults.
struct DateLabelForm {
  int dayForm = 1;     // 0 short weekday, 1 day number, 2 none, 3 weekday, 4 two-digit day
  int monthForm = 0;   // 0 short name, 1 number, 2 none, 3 name, 4 two-digit number, 5 initial
  int yearForm = 0;    // 0 four digits, 1 two digits, other none
  int language = 0;    // 0 English, 1 German, 2 Spanish
  int order = 0;       // 0 DMY, 1 DYM, 2 MDY, 3 MYD, 4 YMD, 5 YDM; other: no label
  char separator = '-';
  int upperCase = 0;   // 1: names in upper case
  int labelInterval = 0;  // 0 regular steps; 1 to 7 every 1, 3, 6, 12, 2, 24, 48 months
  int tickInterval = 0;   // the same for the tick marks
};

struct BaseDate {
  int day = 0, month = 0, year = 0;
  int dayOfYear = 0;   // 1 for 1 January
  int defined = 0;     // 1 once BASDAT has set it
};

struct AxisState {
  // ---- Date labels (dates.h)
  BaseDate baseDate;
  std::array<DateLabelForm, 3> dateForms;  // x, y, z
};

}  // namespace miralt::detail
