#pragma once
// The stroke-font stores: loading a family and reading one glyph's strokes.
#include <cstdint>

namespace miralt::detail {

void LCINIT(int kind);
void LCSETS(const std::uint16_t* table, int count);
void LCOMRO();
void LCOMGR();
void LCMATH();
void LCOMIT();
void LCOMSC();
void LCOMCY();

// Loads the default family, allocating the stores on first use; false when they could not be
// had (warning 53 given). No level check: RESALL calls it on its way into level 1.
bool loadDefaultFamily();

// Selects alphabet a (1 to 6) for the glyph lookup and computes its scales for the current
// character height; nothing when a is selected already.
void SALFPA(int alphabet);

// Position in the index store of the glyph record of code k in the selected alphabet;
// 0 for a blank (code 32 and below, or beyond the alphabet's N).
int glyphRecord(int code);

// One stroke entry at position j of the record at p; j advances by 2 or 3.
void GCONPA(int p, int& j, float offsetScale, int& first, int& count, float& dx, float& dy);
// Calls f(first, count, dx, dy) for each stroke entry of the record of length len at p.
template <class F>
void forEachStroke(int p, int len, float offsetScale, F&& f) {
  for (int j = 1; j < len;) {
    int first = 0, count = 0;
    float dx = 0.f, dy = 0.f;
    GCONPA(p, j, offsetScale, first, count, dx, dy);
    f(first, count, dx, dy);
  }
}
// Width of the glyph record of length len at p, in plot points (times the horizontal scale).
void GMXCLN(int len, int p, float offsetScale, float& width);

// Store access, addressed from 1.
int indexWord(int i);
int pointX(int i);
int pointY(int i);

}  // namespace miralt::detail
