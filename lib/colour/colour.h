#pragma once
// Colour values, colour tables and the selection of the current colour.
#include <array>

namespace miralt::detail {

// The components of a colour value (explicit 0x01BBGGRR or table index) as reals 0 to 1.
void QQGRGB(int iclr, float& xr, float& xg, float& xb);
// A component 0 to 1 as the nearest step 0 to 255.
int componentByte(float x);

// Finishes the pending line and makes the colour value current on the output.
void setColour(int iclr);

// The built-in table t (0 "SMAL" to 8 "TEMP") as stored, before any adjustment for the
// output: tables 0 and 7 write only their first 9 and 16 entries, 4 to 6 are the reversed
// tables 1 to 3.
void fillColourTable(int t, std::array<int, 256>& table);

}  // namespace miralt::detail
