// Public setters of the image routines: true-colour pixel arrays and what IMGFIN embeds.
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

void IMGTRU(std::string_view ckey) {
  if (JQQLEV(1, 3, "IMGTRU") != 0) return;
  const int on = JQQONF(ckey);
  if (on >= 0) state().image.trueColour = on;
}

void IMGBOX(int nx, int ny, int nw, int nh) {
  // Bounded so that the far corner never overflows; larger boxes than any buffer are cut.
  constexpr int kLargest = 1000000;
  if (JQQLEV(1, 3, "IMGBOX") != 0 || JQQVAL(nx, 0, kLargest) != 0 ||
      JQQVAL(ny, 0, kLargest) != 0 || JQQVAL(nw, 1, kLargest) != 0 ||
      JQQVAL(nh, 1, kLargest) != 0)
    return;
  ImageState& im = state().image;
  im.boxOn = 1;
  im.boxX = nx, im.boxY = ny, im.boxWidth = nw, im.boxHeight = nh;
}

void IMGCRP(std::string_view ckey) {
  if (JQQLEV(1, 3, "IMGCRP") != 0) return;
  const int on = JQQONF(ckey);
  if (on >= 0) state().image.crop = on;
}

void IMGTRN(std::string_view ckey) {
  if (JQQLEV(1, 3, "IMGTRN") != 0) return;
  const int on = JQQONF(ckey);
  if (on >= 0) state().image.transparency = on == 1 ? 0x01FFFFFF : -1;  // white
}

}  // namespace miralt
