#pragma once
// Test support: pictures as binary PPM (P6, maxval 255), the form our PPM output writes and
// ImageMagick turns any image into.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace miralt::testing {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // R, G, B of each pixel, rows from the top
  const std::uint8_t* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) * 3];
  }
};

// The picture in a PPM stream; an empty one (width 0) when the stream holds none.
inline RgbPicture parsePpm(std::istream& in) {
  // Header words, each possibly preceded by comment lines.
  auto word = [&in] {
    std::string w;
    while (in >> w && w[0] == '#') in.ignore(1 << 16, '\n');
    return w;
  };
  RgbPicture p;
  const std::string magic = word();
  p.width = std::atoi(word().c_str());
  p.height = std::atoi(word().c_str());
  const int maxval = std::atoi(word().c_str());
  if (magic != "P6" || maxval != 255 || p.width <= 0 || p.height <= 0) return {};
  in.get();
  p.rgb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  if (!in) return {};
  return p;
}

inline RgbPicture readPpm(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return parsePpm(in);
}

}  // namespace miralt::testing
