// A raster image with the image routines: the intensity of two interfering point sources,
// written pixel row by pixel row into the axis system of an exact-pixel PNG.
// Usage: raster_image [FILE]   (default raster_image.png)
#include <cmath>
#include <vector>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kPixelWidth = 1600, kPixelHeight = 1131;
  constexpr float kPixelsPerUnit = static_cast<float>(kPixelWidth) / 2970.f;  // page 2969 wide
  TRUCLR("ON");  // 24-bit pixels: the image's colours stay exact
  PIXSIZ(kPixelWidth, kPixelHeight);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "raster_image.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  AXSPOS(500, 1850);
  AXSLEN(1800, 1600);
  NAME("x in mm", "X");
  NAME("y in mm", "Y");
  TITLIN("Two point sources, wavelength 1 mm", 2);
  LABDIG(-1, "XY");
  GRAF(-10.f, 10.f, -10.f, 5.f, -10.f, 10.f, -10.f, 5.f);
  TITLE();

  // The inside of the axis system in pixels.
  const int x0 = static_cast<int>(static_cast<float>(NXPOSN(-10.f)) * kPixelsPerUnit) + 2;
  const int x1 = static_cast<int>(static_cast<float>(NXPOSN(10.f)) * kPixelsPerUnit) - 2;
  const int y0 = static_cast<int>(static_cast<float>(NYPOSN(10.f)) * kPixelsPerUnit) + 2;
  const int y1 = static_cast<int>(static_cast<float>(NYPOSN(-10.f)) * kPixelsPerUnit) - 2;
  const int w = x1 - x0, h = y1 - y0;
  std::vector<char> row(static_cast<std::size_t>(w) * 3);
  IMGTRU("ON");  // rows hold R, G, B bytes
  IMGINI();
  for (int j = 0; j < h; ++j) {
    const float y = 10.f - 20.f * static_cast<float>(j) / static_cast<float>(h);
    for (int i = 0; i < w; ++i) {
      const float x = -10.f + 20.f * static_cast<float>(i) / static_cast<float>(w);
      const float r1 = std::hypot(x + 2.f, y), r2 = std::hypot(x - 2.f, y);
      const float amplitude = std::cos(6.2831853f * r1) / std::sqrt(1.f + r1) +
                              std::cos(6.2831853f * r2) / std::sqrt(1.f + r2);
      const float v = std::fmin(1.f, amplitude * amplitude / 2.f);
      row[static_cast<std::size_t>(i) * 3 + 0] = static_cast<char>(static_cast<int>(255.f * v));
      row[static_cast<std::size_t>(i) * 3 + 1] = static_cast<char>(static_cast<int>(180.f * v));
      row[static_cast<std::size_t>(i) * 3 + 2] =
          static_cast<char>(static_cast<int>(60.f + 120.f * (1.f - v)));
    }
    WPXROW(row.data(), x0, y0 + j, w);
  }
  IMGFIN();
  MIRFIN();
  return 0;
}
