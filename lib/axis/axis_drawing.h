#pragma once
// One axis of a two-dimensional axis system: line, tick marks, labels and name.
#include <string_view>

#include "axis/axis_state.h"
#include "miralt.h"

namespace miralt::detail {

// Sets a colour for the duration of one part of an axis system, unless it is -1.
class AxisColour {
 public:
  AxisColour(int colour, int saved) : saved_(saved), changed_(colour != -1) {
    if (changed_) SETCLR(colour);
  }
  ~AxisColour() {
    if (changed_) SETCLR(saved_);
  }

 private:
  int saved_;
  bool changed_;
};

void DAXIS(float a, float e, float or_, float step, int nl, std::string_view cname, int iflag,
           int nx, int ny, int iscal, int iax);
// Tick marks of one axis (GRID uses it with lengths that span the axis system).
void MARKX(float a, float e, float or_, float step, int nl, int lminor, int lmajor, int ntic,
           int nx, int ny, int iscal, int iticpos, int iax);
void NAMEX(std::string_view cname, int nl, int iflag, int nx, int ny, int labext, int iax);
// How far an axis name of that height reaches above its top (the height itself, more where
// the exponent characters raise part of it) and below its baseline (where they lower it).
void nameExtents(std::string_view cname, int height, int& above, int& below);
// How far the ticks of an axis reach beyond its line, for major ticks of length major.
int tickExtent(const AxisSettings& s, int major);
// The height of an axis' number labels.
int labelLineHeight(const AxisSettings& s);
// Whether the labels of axis iax (1 x, 2 y) lie across it, so that their width reaches out.
bool labelsAcross(const AxisSettings& s, int iax);
// Room beyond the axis line on a side of that setting (2 ticks, 3 labels, 4 name): ticks,
// labels reaching out by labelReach, and the name with its descenders.
int sideExtent(const AxisSettings& s, int setting, int labelReach);
// Room the title lines in force take above the axis system, or below it.
struct TitleRoom {
  int above = 0, below = 0;
};
TitleRoom titleRoom();
// Signs of the distances and tick lengths for the side being drawn; (0, 0) all positive.
void SETTIC(int iflag, int iticpos);
// A line in plot coordinates, drawn in alternating directions from call to call.
void RVLINE(int nx1, int ny1, int nx2, int ny2);
// Applies (imode 0) or undoes (imode 1) the side setting of side iside (1 to 4).
void SGRAFP(int iside, int imode);

}  // namespace miralt::detail
