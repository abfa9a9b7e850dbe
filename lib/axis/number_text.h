#pragma once
// Label values as text: fixed-point, integers, powers of ten and automatic digits.
#include <string>

namespace miralt::detail {

// The most digits after the point that FCHA writes (as LABDIG allows).
constexpr int kMostDigits = 100;

// v truncated toward zero, held within the int range (NaN gives the lowest value).
int saturatedInt(float v);
// Number of characters FCHA writes for x with ndig digits.
void FLEN(float x, int ndig, int& nl);
// Digits after the point that x needs; -1 for whole numbers.
int JQQDIG(float x);
// First and last label number and increment from n label steps and the label range mode.
void ENDPAR(int n, int mode, int& first, int& last, int& inc);
// Power-of-ten form of v: mode 1 mantissa*10 with raised exponent, mode 2 mantissa E exponent.
void GEXPNO(float v, int ndig, int& nl, std::string& cstr, int mode);

}  // namespace miralt::detail
