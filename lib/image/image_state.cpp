#include "image/image_state.h"

#include "core/state.h"

namespace miralt::detail {

void resetImageState() {
  ImageState& im = state().image;
  im.trueColour = 0;
  im.crop = 1;  // an image covers what was drawn into it, not the whole page
  im.boxOn = 0;
  im.boxX = im.boxY = im.boxWidth = im.boxHeight = 0;
  im.transparency = -1;
}

}  // namespace miralt::detail
