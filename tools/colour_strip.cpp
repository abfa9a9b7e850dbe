// Writes the nine built-in colour tables as horizontal strips into a PNG file, table 0 at
// the top, each meaningful entry spread evenly over the width, for looking at them.
//   colour_strip [file.png]
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "colour/colour.h"
#include "device/platform/raster_buffer.h"
#include "device/platform/raster_files.h"
#include "device/primitives.h"

namespace {

constexpr int kWidth = 512, kStrip = 24, kGap = 4, kTables = 9;

}  // namespace

int main(int argc, char** argv) {
  using namespace miralt::detail;
  const std::string path = argc > 1 ? argv[1] : "colour_strip.png";
  const int height = kTables * (kStrip + kGap) - kGap;
  int status = 0;
  const auto image = RasterBuffer::qqvini(kWidth, height, 24, status);
  if (!image) {
    std::fprintf(stderr, "%s: not enough memory\n", argv[0]);
    return 1;
  }
  std::vector<std::uint8_t> row(kWidth * 3);
  for (int t = 0; t < kTables; ++t) {
    std::array<int, 256> table{};
    fillColourTable(t, table);
    const int n = meaningfulEntries(t);
    const int rows = t + 1 < kTables ? kStrip + kGap : kStrip;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int rgb = y < kStrip ? table[static_cast<std::size_t>(x * n / kWidth)] : 0x808080;
        for (int c = 0; c < 3; ++c)
          row[static_cast<std::size_t>(x * 3 + c)] = static_cast<std::uint8_t>(rgb >> (16 - 8 * c));
      }
      image->qqvrow(row.data(), 0, t * (kStrip + kGap) + y, kWidth, 1);
    }
  }
  if (qqppng(*image, path) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
    return 1;
  }
  return 0;
}
