#pragma once
// Area fill: shading patterns and the software hatching behind DAREAF.
#include <functional>
#include <vector>

#include "line/area_fill_state.h"
#include "line/polygon_cut.h"
#include "line/window_reach.h"

namespace miralt::detail {

// The solid fill, which outputs with a polygon fill of their own draw themselves.
constexpr int kSolidPattern = 16;

// The pattern code of a pattern number: the built-in table for 0 to 17, else the number.
int hatchPatternCode(int pattern);
// A pattern code taken apart; r is the device resolution factor.
HatchPattern decodeHatchPattern(int code, float r, bool wmf);

// Receives one visible hatch piece: its two end points.
using HatchPiece = std::function<void(const float* x2, const float* y2)>;

// Hatches the polygon of n points with horizontal lines dist apart on the grid y = k * dist.
// With groupSize > 0, groupSize lines are drawn and gapCount lines skipped, counted on
// the grid so that neighbouring polygons keep their groups aligned.
void GKWFA(int n, const float* xray, const float* yray, float dist, const HatchPiece& piece,
           int groupSize = 0, int gapCount = 0);
// order := the indices 0 to n-1 sorted by values[index].
void GKSORT(const float* values, int n, int* order);
// The polygon of n points cut to the box (Sutherland-Hodgman) into cut.x, cut.y: inside
// the box it covers the same points with the same winding. Fewer than 3 points when nothing
// is left. The points must not lie in the cut's own memory.
void clipPolygon(const float* xray, const float* yray, int n, const Box& box, PolygonCut& cut);
// Twice the signed area of the polygon: positive when it turns with growing angle.
double doubledArea(const float* xray, const float* yray, int n);
// Whether (px, py) lies within or on the convex polygon of the given doubled area.
bool convexHolds(const float* xray, const float* yray, int n, double area, double px, double py);
// A circle in plot coordinates.
struct Disc {
  float x, y, r;
};
// The convex polygon of n points cut to the disc into cut.x, cut.y: the circle's arcs
// become chords lying at most sag inside it. Fewer than 3 points when nothing is left or
// the polygon has no area.
void clipConvexToDisc(const float* xray, const float* yray, int n, const Disc& disc, float sag,
                      PolygonCut& cut);
// Turns n points about the origin by the angle with the given sine and cosine.
void TRFRO2(float* xray, float* yray, int n, float sina, float cosa);

// Draws one hatch piece, turned back by the turn of the family being hatched.
void DLINEF(const float* x2, const float* y2);
// The software path of DAREAF: outline for the solid pattern, then the hatch families.
void hatchPolygon(const float* xray, const float* yray, int n);

}  // namespace miralt::detail
