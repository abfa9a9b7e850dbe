// The exact raster mode stays as it was: the files of one rich page keep their bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "smooth/sample_page.h"
#include "support/scratch.h"

namespace miralt::testing {
namespace {

std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

using ExactFilesTest = LibraryTest;

TEST_F(ExactFilesTest, EveryRasterFileKeepsItsBytes) {
  struct Case {
    const char* output;
    const char* file;
    std::uint64_t hash;
  };
  // Taken from the files written before the smooth mode existed.
  const Case cases[] = {
      {"TIFF", "page.tif", 9315337218219286827ull}, {"IMAG", "page.img", 15188011377334969916ull}, {"PNG", "page.png", 11596267731851746394ull},
      {"PPM", "page.ppm", 133385465289973288ull},  {"BMP", "page.bmp", 7120081470935694936ull},  {"GIF", "page.gif", 2399305806621374876ull},
  };
  for (const Case& c : cases) {
    drawSamplePage(c.output, c.file);
    EXPECT_EQ(fnv1a(readFile(c.file)), c.hash) << c.output;
  }
}

}  // namespace
}  // namespace miralt::testing
