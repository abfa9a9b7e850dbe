#pragma once
// Calendar arithmetic from the base date, and the texts and positions of date labels.
// Day numbers count days from the base date (BASDAT): 0 on it, negative before it.
// The date members of AxisState take their defaults with the rest of it at RESALL.
// The public INCDAT, TRFDAT, NWKDAY and BASDAT are declared in miralt.h.
#include <string>
#include <string_view>

namespace miralt::detail {

// 1 for a Gregorian leap year (negative years included), else 0.
int JQQYEA(int iy);
// Days of month im (1 to 12) in year iy.
int JQQMON(int im, int iy);

// The label text of date id.im.iy in the date-label form of axis iax (0 x, 1 y, 2 z), as a
// 32-character field, blank-filled; blank when the form's order is outside 0 to 5.
void QQLBDT(int id, int im, int iy, int iax, std::string& cstr);
// s1, s2, s3 cut to l1, l2, l3 characters and joined by sep; an empty part is left out
// together with its separator.
void QQLBD2(std::string_view s1, int l1, std::string_view s2, int l2, std::string_view s3,
            int l3, char sep, std::string& cstr);

// The label text of axis value v on a date axis (label type 14): the date of the nearest
// day number in the form of axis iax, as QQLBDT gives it. Blank without a base date (after
// error 105).
void dateLabelText(float v, int iax, std::string& cstr);

// Month-interval labels of a date axis from a to e; icode is the axis's interval setting
// (1 to 7: every 1, 3, 6, 12, 2, 24 or 48 months).
// The number of label intervals that fit between a and e.
int JQQNLB(float a, float e, int icode);
// The day number of label k (0 is a itself), counted back from a when e < a; step is the
// nominal interval in days (30, or 365, 730, 1461 for 12, 24, 48 months).
float QQXLAB(float a, float e, float& step, int k, int icode);

}  // namespace miralt::detail
