/*
 * Draws the title block and the grid of a two-dimensional axis system. TITLE places up to four
 * lines above or below the axis area at a position derived from the axis position and length, the
 * title settings and the character height, underlining the lines that ask for it. GRID draws grid
 * lines through MARKX for both axes of a non-polar system in one stroke run, between calls of
 * SCLPAX with 0 and 1.
 */
#include "axis/axis_drawing.h"
#include "axis/clipping.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/pipeline.h"
#include "line/wide_lines.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

void TITLE() {
  if (JQQLEV(2, 3, "TITLE") != 0) return;
  const AxisState& st = state().axis;
  const int saved = state().text.height;
  // A title height other than 0 replaces the character height for the titles only; it is restored
  // at the end.
  if (st.titleHeight != 0) HEIGHT(st.titleHeight);
  const int h = state().text.height;
  const float hf = static_cast<float>(h);
  for (int i = 1; i <= 4; ++i) {
    const std::string& line = st.titleLines[static_cast<std::size_t>(i - 1)];
    const int w = NLMESS(line);
    // Empty lines are skipped, but each line keeps the position of its own number.
    if (w == 0) continue;
    // Right justification is the default; 0 centres and 1 aligns to the left end of the axis.
    int x = st.nxa + st.nxl - w;
    if (st.titleJustification == 0) x = st.nxa + (st.nxl - w) / 2;
    if (st.titleJustification == 1) x = st.nxa;
    const float spacing = hf * st.titleSpacing;
    const int y =
        st.titlePosition == 0
            ? static_cast<int>(static_cast<float>(st.nya - st.nyl - st.titleDistance) -
                               spacing * static_cast<float>(4 - i) - 3.f * hf)
            : static_cast<int>(static_cast<float>(st.nya + st.titleDistance) +
                               spacing * static_cast<float>(i - 1) + 4.f * hf);
    DTEXT(line, x, y, 0, h);
    if (st.titleUnderline[static_cast<std::size_t>(i - 1)] == '1') {
      // The underline lies 1.2 character heights below the line's position and reaches half a
      // height past each end.
      const int yu = static_cast<int>(static_cast<float>(y) + 1.2f * hf);
      LINEQQ(x - h / 2, yu, x + w + h / 2, yu);
    }
  }
  if (st.titleHeight != 0) HEIGHT(saved);
}

void GRID(int ix, int iy) {
  if (JQQLEV(2, 3, "GRID") != 0) return;
  // Negative values are warned about but still passed on.
  if (ix < 0) WARNI1(2, ix);
  if (iy < 0) WARNI1(2, iy);
  const AxisState& st = state().axis;
  if (st.polar != 0) return;  // polar grids belong to the polar axis systems
  const AxisScale& sx = st.scale[0];
  const AxisScale& sy = st.scale[1];
  SCLPAX(0);
  {
    const StrokeRun run;  // every grid line in the current colour
    MARKX(sx.first, sx.last, sx.firstLabel, sx.step, st.nxl, 1 - st.nyl, 1 - st.nyl, ix, st.nxa,
          st.nya, st.axes[0].scaling, 0, 1);
    MARKX(sy.first, sy.last, sy.firstLabel, sy.step, st.nyl, st.nxl - 1, st.nxl - 1, iy, st.nxa,
          st.nya, st.axes[1].scaling, 0, 2);
    QQSTRK();  // the last line belongs to the run too
  }
  SCLPAX(1);
}

}  // namespace miralt
