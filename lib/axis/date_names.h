#pragma once
// Weekday and month names of the date labels, blank-padded to their table widths
// (weekdays 9 English, 10 German and Spanish; months 9 English and German, 10 Spanish).
// A "!" stands before an accented or umlauted letter and goes to the text routines as it is.
#include <string_view>

namespace miralt::detail {

enum DateLanguage { kEnglish = 0, kGerman = 1, kSpanish = 2 };

// weekday 1 = Monday to 7 = Sunday; language 0 to 2.
std::string_view weekdayName(int language, int weekday);
// month 1 to 12; language 0 to 2.
std::string_view monthName(int language, int month);

}  // namespace miralt::detail
