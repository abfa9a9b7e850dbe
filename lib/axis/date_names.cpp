/*
 * Looks date-label names up in fixed tables, one row per DateLanguage, indexed by the language and
 * a 1-based weekday or month number.
 */
#include "axis/date_names.h"

#include <array>

namespace miralt::detail {

namespace {

using Week = std::array<std::string_view, 7>;
using Year = std::array<std::string_view, 12>;

// Rows go English, German, Spanish, in the order of the DateLanguage values.
constexpr std::array<Week, 3> kWeekdays = {{
    {"Monday   ", "Tuesday  ", "Wednesday", "Thursday ", "Friday   ", "Saturday ", "Sunday   "},
    {"Montag    ", "Dienstag  ", "Mittwoch  ", "Donnerstag", "Freitag   ", "Sonnabend ",
     "Sonntag   "},
    {"Lunes     ", "Martes    ", "Mi!ercoles", "Jueves    ", "Viernes   ", "S!abado   ",
     "Domingo   "},
}};

constexpr std::array<Year, 3> kMonths = {{
    {"January  ", "February ", "March    ", "April    ", "May      ", "June     ", "July     ",
     "August   ", "September", "October  ", "November ", "December "},
    {"Januar   ", "Februar  ", "M!arz    ", "April    ", "Mai      ", "Juni     ", "Juli     ",
     "August   ", "September", "Oktober  ", "November ", "Dezember "},
    {"Enero     ", "Febrero   ", "Marzo     ", "Abril     ", "Mayo      ", "Junio     ",
     "Julio     ", "Agosto    ", "Septiembre", "Octubre   ", "Noviembre ", "Diciembre "},
}};

}  // namespace

std::string_view weekdayName(int language, int weekday) {
  // Weekday 1 is index 0. Keeping the weekday in 1..7 and the language in 0..2 is up to the
  // caller.
  return kWeekdays[static_cast<std::size_t>(language)][static_cast<std::size_t>(weekday - 1)];
}

std::string_view monthName(int language, int month) {
  // Month 1 is index 0; the month must lie in 1..12.
  return kMonths[static_cast<std::size_t>(language)][static_cast<std::size_t>(month - 1)];
}

}  // namespace miralt::detail
