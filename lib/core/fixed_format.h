#pragma once
// Fortran-style fixed fields (Fw.d, Iw) for every writer: right-justified, rounded half
// away from zero on the exact binary value, a zero before the point when it fits, and w
// asterisks when the value does not fit.
#include <string>

namespace miralt::detail {

// Writes exactly w characters at out and returns out + w.
char* formatF(char* out, double value, int w, int d);
char* formatI(char* out, long long value, int w);

void appendF(std::string& out, double value, int w, int d);
void appendI(std::string& out, long long value, int w);

std::string fieldF(double value, int w, int d);
std::string fieldI(long long value, int w);

}  // namespace miralt::detail

namespace miralt::detail {

// Fw.d of a float with every blank removed (formatF, then DSBLNK), the number text of the
// vector file writers; fast for the few decimals they use.
void appendFStripped(std::string& out, float value, int w, int d);
// The same text written at out (at most w characters); returns its end.
char* formatFStripped(char* out, float value, int w, int d);

}  // namespace miralt::detail
