/*
 * Draws one axis of an axis system and measures the room its parts need, working through the
 * shared axis, text and colour state. DAXIS drives the drawing in a fixed order. SETTIC first sets
 * the signs of the tick lengths and of the label and name distances for the side. Then come the
 * axis line, the ticks from MARKX and the labels from LABELX, whose reach labext feeds NAMEX, and
 * SETTIC(0, 0) last restores the default signs. tickExtent, sideExtent, nameExtents and titleRoom
 * only measure. SGRAFP keeps one axis's name, labels, ticks and line in a single save slot, strips
 * them for a side, and puts them back in mode 1.
 */
#include "axis/axis_drawing.h"

#include <cmath>
#include <cstdlib>

#include "axis/dates.h"
#include "axis/labels.h"
#include "axis/mark_range.h"
#include "axis/number_text.h"
#include "core/rounding.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Whole intervals in value, with the tolerance of the tick and label counts.
int count(float value) { return saturatedInt(value + 0.0001f); }

// Rounds half away from zero, as std::lround does.
int nearest(float v) { return static_cast<int>(std::lround(v)); }

// For the x axis p is a column and the tick runs vertically from start; for the y axis p is a row
// and the tick runs horizontally.
void tick(bool xAxis, int p, int start, int length) {
  if (xAxis) {
    RVLINE(p, start, p, start + length);
  } else {
    RVLINE(start, p, start + length, p);
  }
}

}  // namespace

// With no ticks, or with any tick position other than 0 (full length) or 2 (centred, so half
// reaches outward), ticks add nothing outside the axis line.
int tickExtent(const AxisSettings& s, int major) {
  if (s.ticks == 0) return 0;
  if (s.tickPosition == 0) return major;
  if (s.tickPosition == 2) return major / 2;
  return 0;
}

// A label height of 0 means the current text height.
int labelLineHeight(const AxisSettings& s) {
  return s.labelHeight != 0 ? s.labelHeight : state().text.height;
}

// Vertical labels (orientation 1 or 2) stand across the x axis, while horizontal ones stand across
// the y axis.
bool labelsAcross(const AxisSettings& s, int iax) {
  const bool vertical = s.labelOrientation == 1 || s.labelOrientation == 2;
  return iax == 1 ? vertical : !vertical;
}

// The setting levels match SGRAFP's stripping. Level 2 and up adds the ticks, 3 and up the label
// distance and reach when labels are on, and 4 the name's distance and height when the name is not
// blank.
int sideExtent(const AxisSettings& s, int setting, int labelReach) {
  int extent = setting >= 2 ? tickExtent(s, state().axis.majorTick) : 0;
  if (s.labelType != 0 && setting >= 3) extent += s.labelDistance + labelReach;
  if (setting == 4 && !trimmed(s.name).empty()) {
    int above = 0, below = 0;
    nameExtents(s.name, state().axis.nameHeight, above, below);
    extent += s.nameDistance + above + below;
  }
  return extent;
}

TitleRoom titleRoom() {
  const AxisState& st = state().axis;
  const int h = st.titleHeight != 0 ? st.titleHeight : state().text.height;
  const float spacing = static_cast<float>(h) * st.titleSpacing;
  int firstLine = 0, lastLine = 0;
  for (int i = 1; i <= 4; ++i) {
    if (trimmed(st.titleLines[static_cast<std::size_t>(i - 1)]).empty()) continue;
    if (firstLine == 0) firstLine = i;
    lastLine = i;
  }
  TitleRoom room;
  if (firstLine == 0) return room;
  if (st.titlePosition == 0) {
    room.above = static_cast<int>(static_cast<float>(3 * h) +
                                  spacing * static_cast<float>(4 - firstLine) +
                                  static_cast<float>(st.titleDistance - 1));
  } else {
    room.below = static_cast<int>(static_cast<float>(5 * h) +
                                  spacing * static_cast<float>(lastLine - 1) +
                                  static_cast<float>(st.titleDistance - 1));
  }
  return room;
}

// Keeps every magnitude and sets only signs: a nonzero iflag turns the distances negative, and
// iticpos 1 gives the ticks the opposite sign. For example, iflag 0 with iticpos 1 leaves positive
// distances and negative ticks.
void SETTIC(int iflag, int iticpos) {
  AxisState& a = state().axis;
  int sign = iflag == 0 ? 1 : -1;
  for (AxisSettings& s : a.axes) {
    s.labelDistance = sign * std::abs(s.labelDistance);
    s.nameDistance = sign * std::abs(s.nameDistance);
  }
  if (iticpos == 1) sign = -sign;
  a.majorTick = sign * std::abs(a.majorTick);
  a.minorTick = sign * std::abs(a.minorTick);
}

// The shared flag toggles on every call, so successive lines are drawn alternately from either
// end.
void RVLINE(int nx1, int ny1, int nx2, int ny2) {
  int& flag = state().axis.lineAlternation;
  if (flag == 0) {
    LINEQQ(nx1, ny1, nx2, ny2);
  } else {
    LINEQQ(nx2, ny2, nx1, ny1);
  }
  flag = 1 - flag;
}

// f turns values into plot units along the axis. For example, nl 2300 over the range 0 to 20 gives
// f = 114.95.
void MARKX(float a, float e, float or_, float step, int nl, int lminor, int lmajor, int ntic,
           int nx, int ny, int iscal, int iticpos, int iax) {
  if (ntic <= 0) return;
  const bool xAxis = iax == 1;
  // A logarithmic axis with a whole origin and a step of plus or minus 1 gets major ticks only at
  // decades; its minor ticks come after the main loop at 2 to 9.
  const bool decades = iscal == 1 && ntic > 1 && std::fabs(or_ - std::round(or_)) < 0.0001f &&
                       std::fabs(std::fabs(step) - 1.f) < 0.0001f;
  if (decades) {
    step = step < 0.f ? -1.f : 1.f;
    ntic = 1;
  }
  const float f = static_cast<float>(nl - 1) / (e - a);
  const int base = xAxis ? ny : nx;
  // Centred ticks start half their length before the axis line.
  const int majorStart = iticpos == 2 ? base - lmajor / 2 : base;
  const int minorStart = iticpos == 2 ? base - lminor / 2 : base;

  // Date axes with month intervals: a major tick at every interval's first day.
  const int interval = state().axis.dateForms[static_cast<std::size_t>(iax - 1)].tickInterval;
  // Date axes with an interval get n + 1 ticks, all major, and skip the ordinary marks.
  if (interval != 0) {
    float nominal = 0.f;
    const int n = JQQNLB(a, e, interval);
    if (n >= kMaxMarks) return warnTooManyMarks();
    for (int k = 0; k <= n; ++k) {
      const float along = f * (QQXLAB(a, e, nominal, k, interval) - a);
      // The y axis grows upward, so its positions are subtracted from ny; adding 0.5 before
      // truncating rounds a non-negative position.
      const int p = static_cast<int>(xAxis ? static_cast<float>(nx) + 0.5f + along
                                           : static_cast<float>(ny) + 0.5f - along);
      tick(xAxis, p, majorStart, lmajor);
    }
    return;
  }

  // Every ntic-th mark counted from the origin is major. For example, step 14 with ntic 7 gives a
  // mark every 2 units and a major one at or_ + 14.
  const float d = step / static_cast<float>(ntic);
  const MarkRange range = marksWithin(a, e, or_, d);
  // The warning comes before any mark is drawn, so the axis gets all of its marks or none.
  if (!range.fits()) return warnTooManyMarks();
  const float p0 = xAxis ? static_cast<float>(nx) + 0.5f + f * (or_ - a)
                         : static_cast<float>(ny) + 0.5f - f * (or_ - a);
  for (long long k = range.first; k <= range.last; ++k) {
    const float shift = static_cast<float>(k) * f * d;
    const int p = static_cast<int>(xAxis ? p0 + shift : p0 - shift);
    if (k % ntic == 0) {
      tick(xAxis, p, majorStart, lmajor);
    } else {
      tick(xAxis, p, minorStart, lminor);
    }
  }
  if (!decades) return;

  // Logarithmic positions 2 to 9 within every decade.
  const int from = -count((or_ - a) / step + 1.f);
  const int to = count((e - or_) / step + 1.f);
  // low and high allow an axis that runs from high to low.
  const float low = std::fmin(a, e), high = std::fmax(a, e);
  for (int n = from; n <= to; ++n) {
    for (int m = 2; m <= 9; ++m) {
      const float v = std::log10(static_cast<float>(m) *
                                 std::pow(10.f, or_ + static_cast<float>(n) * step));
      if (v < low || v > high) continue;
      const int p = xAxis ? nx + nearest(f * (v - a)) : ny - nearest(f * (v - a));
      tick(xAxis, p, minorStart, lminor);
    }
  }
}

// above starts at the full height and below at zero. With exponents on, a name holding an exponent
// character grows by h * (shift + size - 1) above, for example 36 * (0.5 + 0.6 - 1) = 3.6 before
// rounding.
void nameExtents(std::string_view cname, int height, int& above, int& below) {
  const TextState& t = state().text;
  const float h = static_cast<float>(height);
  above = height;
  below = 0;
  if (t.exponentMode == 0) return;
  // An exponent stands shift * h higher at size * h; an index as much lower at that size.
  if (cname.find(t.exponentChar) != std::string_view::npos)
    above += rounded(h * (t.exponentShift + t.exponentSize - 1.f));
  if (cname.find(t.indexChar) != std::string_view::npos)
    below = rounded(h * t.exponentSize * t.exponentShift);
}

void NAMEX(std::string_view cname, int nl, int iflag, int nx, int ny, int labext, int iax) {
  if (trimmed(cname).empty()) return;
  const AxisState& st = state().axis;
  const AxisSettings& s = st.axes[static_cast<std::size_t>(iax - 1)];
  // The name stands beyond the ticks and, when labels are drawn, beyond the label distance; labext
  // then adds the labels' own reach.
  int offset = s.nameDistance + tickExtent(s, st.majorTick);
  if (s.labelType != 0) offset += s.labelDistance;

  const int height = st.nameHeight;
  const int saved = state().text.height;
  // NLMESS measures at the current height, so the height is switched to the name's height only for
  // the measurement.
  HEIGHT(height);
  const int w = NLMESS(cname);
  HEIGHT(saved);
  int above = 0, below = 0;
  nameExtents(cname, height, above, below);

  int along = 0;
  // Alignment 0 centres the name, 2 puts it at the far end, and any other value at the start.
  // Example: nl 2300 and w 500 give along 900.
  if (s.nameAlignment == 0) along = (nl - w) / 2;
  if (s.nameAlignment == 2) along = nl - w;

  if (iax == 1) {
    const int y = iflag == 0 ? ny + offset + labext + above - height
                             : ny + offset - height - labext - below;
    DTEXT(cname, nx + along, y, 0, height);
  } else if (iflag == 0 && st.yNameDirection == 0) {  // reading down: its tops face away
    // A name reading downward is rotated 270 degrees and starts at the far end of the y axis, ny -
    // nl + 1.
    DTEXT(cname, nx + offset + labext + height + below, ny - nl + 1 + along, 270, height);
  } else if (iflag == 0) {  // reading up: its tops face the labels
    DTEXT(cname, nx + offset + labext + above - height, ny - along, 90, height);
  } else {
    DTEXT(cname, nx + offset - labext - height - below, ny - along, 90, height);
  }
}

namespace {

// Whether the ticks and labels of the axis stay within the most that one axis draws.
bool axisMarksFit(float a, float e, float or_, float step, int iax) {
  const AxisSettings& s = state().axis.axes[static_cast<std::size_t>(iax - 1)];
  const int interval = state().axis.dateForms[static_cast<std::size_t>(iax - 1)].tickInterval;
  if (s.ticks > 0) {
    const bool fit = interval != 0 ? JQQNLB(a, e, interval) < kMaxMarks
                                   : marksWithin(a, e, or_, step / static_cast<float>(s.ticks)).fits();
    if (!fit) return false;
  }
  return s.labelType == 0 || labelsFit(a, e, or_, step, iax);
}

}  // namespace

void DAXIS(float a, float e, float or_, float step, int nl, std::string_view cname, int iflag,
           int nx, int ny, int iscal, int iax) {
  AxisState& st = state().axis;
  const AxisSettings& s = st.axes[static_cast<std::size_t>(iax - 1)];
  const int saved = state().colour.current;
  const bool xAxis = iax == 1;
  // Sets the signs for this side before anything is drawn; the reset at the end restores the
  // defaults for later calls.
  SETTIC(iflag, s.tickPosition);
  if (s.axisLine != 0) {
    const AxisColour c(s.colours[0], saved);
    // The x axis runs right from nx over nl units, and the y axis runs up from ny to ny - nl + 1.
    LINEQQ(nx, ny, xAxis ? nx + nl - 1 : nx, xAxis ? ny : ny - nl + 1);
  }
  int labext = 0;
  // Each AxisColour lives only within its block, so each part gets its own colour.
  if (axisMarksFit(a, e, or_, step, iax)) {
    {
      const AxisColour c(s.colours[1], saved);
      MARKX(a, e, or_, step, nl, st.minorTick, st.majorTick, s.ticks, nx, ny, iscal,
            s.tickPosition, iax);
    }
    const AxisColour c(s.colours[2], saved);
    LABELX(a, e, or_, step, nl, iflag, nx, ny, labext, iscal, iax);
  } else {
    warnTooManyMarks();
  }
  {
    const AxisColour c(s.colours[3], saved);
    if (st.crossed != 0 || st.polar != 0) {
      const int ox = st.userOriginX, oy = st.userOriginY;
      // On crossed or polar axes the name starts at the user origin and covers only the part
      // beyond it. Example: nl 2300, nxa 350 and ox 1500 give length 1150.
      const int length = xAxis ? nl - (ox - st.nxa) : nl - (st.nya - oy);
      NAMEX(cname, length, iflag, ox, oy, labext, iax);
    } else {
      NAMEX(cname, nl, iflag, nx, ny, labext, iax);
    }
  }
  SETTIC(0, 0);
}

void SGRAFP(int iside, int imode) {
  AxisState& st = state().axis;
  // iside 1 and 3 act on the x axis settings, 2 and 4 on the y axis.
  if (iside < 1 || iside > 4) return;
  AxisSettings& s = st.axes[iside == 1 || iside == 3 ? 0 : 1];
  AxisState::SideSave& saved = st.sideSave;
  if (imode == 1) {
    s.name = saved.name;
    s.labelType = saved.labelType;
    s.ticks = saved.ticks;
    s.axisLine = saved.axisLine;
    return;
  }
  // A single save slot: a second save before a restore overwrites the first.
  saved = {s.name, s.labelType, s.ticks, s.axisLine};
  const int side = st.sides[static_cast<std::size_t>(iside - 1)];
  // Blanking with spaces keeps the name's length; NAMEX then skips it because the trimmed name is
  // empty.
  if (side < 4) s.name.assign(s.name.size(), ' ');
  if (side < 3) s.labelType = 0;
  if (side < 2) s.ticks = 0;
  if (side == 0) s.axisLine = 0;
}

}  // namespace miralt::detail
