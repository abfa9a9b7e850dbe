// The floor for the raster outputs: computes the same damped curve as damped_curve, maps it
// to the pixels of the default 853 x 603 page, joins the points with plain Bresenham lines
// in a page of one byte a pixel in memory, and encodes the page as PNG with the library's
// settings (palette, no filter, compression level 1). Nothing else: no axes, no text, no
// clipping. Usage: raster_floor FILE N
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "damped_samples.h"

namespace {

constexpr int kWidth = 853, kHeight = 603;

// A line of pixels from (x0, y0) to (x1, y1), both ends included.
void bresenham(std::vector<unsigned char>& page, int x0, int y0, int x1, int y1,
               unsigned char colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    page[static_cast<std::size_t>(y0) * kWidth + static_cast<std::size_t>(x0)] = colour;
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

bool writePng(const char* name, const std::vector<unsigned char>& page) {
  std::FILE* out = std::fopen(name, "wb");
  if (out == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256] = {};
  palette[1] = {255, 0, 0};
  png_set_PLTE(png, info, palette, 256);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y)
    png_write_row(png, &page[static_cast<std::size_t>(y) * kWidth]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const long n = fileAndCount(argc, argv);
  if (n == 0) return 2;
  const DampedSamples samples(n);

  // The axis system of damped_curve (x 0..10 on 2000 plot units from 350, y -3..3 on 1150)
  // on the page of 2969 x 2099 plot units shown in 853 x 603 pixels.
  const float scale = 602.0f / 2099.0f;
  const float xscale = 2000.0f / 10.0f, yscale = 1150.0f / 6.0f;
  const auto pixel = [scale](float v) { return static_cast<int>(scale * v + 0.5f); };
  std::vector<unsigned char> page(static_cast<std::size_t>(kWidth) * kHeight, 0);
  int px = pixel(350.0f + samples.t[0] * xscale);
  int py = pixel(1425.0f - (samples.y[0] + 3.0f) * yscale);
  for (long i = 1; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int x = pixel(350.0f + samples.t[k] * xscale);
    const int y = pixel(1425.0f - (samples.y[k] + 3.0f) * yscale);
    bresenham(page, px, py, x, y, 1);
    px = x, py = y;
  }
  if (!writePng(argv[1], page)) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
