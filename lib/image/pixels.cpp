// Pixel access between IMGINI and IMGFIN: single pixels, rectangles and rows.
#include <cstdint>
#include <string_view>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/platform/raster_buffer.h"
#include "image/image.h"
#include "miralt.h"

namespace miralt::detail {

// The image buffer, which exists for PostScript and PDF output between IMGINI and IMGFIN, comes
// first; otherwise the device's raster is used, or null when no device is set.
RasterBuffer* imagePixels() {
  State& s = state();
  if (s.image.buffer) return s.image.buffer.get();
  return s.device.device ? s.device.device->raster() : nullptr;
}

namespace {

// The checks every pixel routine makes: level, image mode, a size of at least one pixel
// and the rectangle inside the pixel area. The pixels when all pass, else null.
RasterBuffer* checkedPixels(std::string_view name, long long x, long long y, long long w,
                            long long h) {
  CHKINI(name);
  // The image mode is tested first, so outside IMGINI and IMGFIN warning 55 is reported even when
  // the device has a raster.
  RasterBuffer* b = state().image.mode != 0 ? imagePixels() : nullptr;
  if (b == nullptr) {
    WARNIN(55);
    return nullptr;
  }
  if (w < 1 || h < 1) {
    // Reports the offending size, the width when both are below one.
    WARNI1(2, static_cast<int>(w < 1 ? w : h));
    return nullptr;
  }
  // The long long arguments keep x + w from overflowing int. For example, x = 10 and w = 5 on a
  // buffer 12 pixels wide fail, since 15 > 12.
  if (x < 0 || y < 0 || x + w > b->width() || y + h > b->height()) {
    WARNIN(58);
    return nullptr;
  }
  return b;
}

int trueColourFlag() { return state().image.trueColour; }

std::uint8_t* bytes(char* p) { return reinterpret_cast<std::uint8_t*>(p); }
const std::uint8_t* bytes(const char* p) { return reinterpret_cast<const std::uint8_t*>(p); }

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using detail::checkedPixels;

void RPIXEL(int ix, int iy, int& iclr) {
  // iclr is first set to the true-colour flag, so it holds that value when a check fails;
  // otherwise it is passed to qqvrpx and replaced by the result.
  iclr = detail::trueColourFlag();
  if (auto* b = checkedPixels("RPIXEL", ix, iy, 1, 1)) iclr = b->qqvrpx(ix, iy, iclr);
}

void WPIXEL(int ix, int iy, int iclr) {
  if (auto* b = checkedPixels("WPIXEL", ix, iy, 1, 1)) b->qqvwpx(ix, iy, iclr);
}

void RPIXLS(char* iray, int ix, int iy, int nw, int nh) {
  // The whole rectangle is read with one qqvrdr call, while WPIXLS writes it row by row.
  if (auto* b = checkedPixels("RPIXLS", ix, iy, nw, nh))
    b->qqvrdr(detail::bytes(iray), ix, iy, nw, nh, detail::trueColourFlag());
}

void WPIXLS(const char* iray, int ix, int iy, int nw, int nh) {
  auto* b = checkedPixels("WPIXLS", ix, iy, nw, nh);
  if (b == nullptr) return;
  const int flag = detail::trueColourFlag();
  // Rows of iray are packed with 3 bytes a pixel in true colour and 1 otherwise. For nw = 4 that
  // is 12 or 4 bytes, and row r starts at r * rowBytes.
  const std::size_t rowBytes = static_cast<std::size_t>(nw) * (flag != 0 ? 3 : 1);
  for (int r = 0; r < nh; ++r) b->qqvrow(detail::bytes(iray) + r * rowBytes, ix, iy + r, nw, flag);
}

void RPXROW(char* iray, int ix, int iy, int n) {
  if (auto* b = checkedPixels("RPXROW", ix, iy, n, 1))
    b->qqvrdr(detail::bytes(iray), ix, iy, n, 1, detail::trueColourFlag());
}

void WPXROW(const char* iray, int ix, int iy, int n) {
  if (auto* b = checkedPixels("WPXROW", ix, iy, n, 1))
    b->qqvrow(detail::bytes(iray), ix, iy, n, detail::trueColourFlag());
}

}  // namespace miralt
