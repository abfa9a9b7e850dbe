// Writes the nine built-in colour tables as horizontal strips into a PNG file, table 0 at
// the top, each meaningful entry spread evenly over the width, for looking at them.
//   colour_strip [file.png]
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "colour/colour.h"

namespace {

constexpr int kWidth = 512, kStrip = 24, kGap = 4, kTables = 9;

std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::FILE* f, const char* type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> c;
  put32(c, static_cast<std::uint32_t>(data.size()));
  c.insert(c.end(), type, type + 4);
  c.insert(c.end(), data.begin(), data.end());
  put32(c, crc32(c.data() + 4, c.size() - 4));
  std::fwrite(c.data(), 1, c.size(), f);
}

// A zlib stream of stored (uncompressed) blocks: no compression library needed.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n)), z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n)), z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
  put32(z, b << 16 | a);
  return z;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "colour_strip.png";
  const int height = kTables * (kStrip + kGap) - kGap;
  std::vector<std::uint8_t> raw;  // each row: filter byte 0, then RGB
  for (int t = 0; t < kTables; ++t) {
    std::array<int, 256> table{};
    miralt::detail::fillColourTable(t, table);
    const int n = miralt::detail::meaningfulEntries(t);
    const int rows = t + 1 < kTables ? kStrip + kGap : kStrip;
    for (int y = 0; y < rows; ++y) {
      raw.push_back(0);
      for (int x = 0; x < kWidth; ++x) {
        const int rgb = y < kStrip ? table[static_cast<std::size_t>(x * n / kWidth)] : 0x808080;
        for (int shift : {16, 8, 0}) raw.push_back(static_cast<std::uint8_t>(rgb >> shift));
      }
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::perror(path.c_str());
    return 1;
  }
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(signature, 1, sizeof signature, f);
  std::vector<std::uint8_t> header;
  put32(header, kWidth);
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  chunk(f, "IHDR", header);
  chunk(f, "IDAT", zlibStored(raw));
  chunk(f, "IEND", {});
  return std::fclose(f) == 0 ? 0 : 1;
}
