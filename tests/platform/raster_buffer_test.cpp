#include "device/platform/raster_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include <unistd.h>

namespace miralt::detail {
namespace {

using Pixels = std::set<std::pair<int, int>>;

std::unique_ptr<RasterBuffer> buffer(int w, int h, int depth = 8) {
  int status = -1;
  auto b = RasterBuffer::qqvini(w, h, depth, status);
  EXPECT_EQ(status, 0);
  return b;
}

// Every pixel that is not index 0.
Pixels drawn(const RasterBuffer& b) {
  Pixels p;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.qqvrpx(x, y, 0) != 0) p.insert({x, y});
  return p;
}

TEST(RasterBuffer, LinesLandOnTheBresenhamPixels) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  const std::vector<Case> cases = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {2, 4, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {3, 3, 3, 3, {{3, 3}}},
      // Beyond the buffer: only the visible part, and no endless walk.
      {-2000000000, 2, 2000000000, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
      {-5, -5, -1, -1, {}},
  };
  for (const Case& c : cases) {
    auto b = buffer(8, 6);
    b->qqvclr(7);
    b->qqvlin(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(drawn(*b), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

// A wide pen stamps its square (the pixel at its centre, half the rest before it) on every
// pixel of the line, clipped; drawn a row at a time, so a long line with a wide pen costs
// rows, not pixels times the square.
TEST(RasterBuffer, WidePensCoverTheirSquareOnEveryPixelOfTheLine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const std::vector<Case> cases = {{5, 5, 30, 12},   {30, 12, 5, 5},   {8, 2, 14, 35},
                                   {14, 35, 8, 2},   {3, 20, 36, 20},  {20, 3, 20, 30},
                                   {17, 17, 17, 17}, {-10, 45, 50, -8}};
  for (const int pen : {2, 3, 8}) {
    for (const Case& c : cases) {
      auto b = buffer(40, 32);
      b->qqvclr(7);
      b->qqvclp(1, 2, 37, 29, true);
      b->setPen(pen);
      b->qqvlin(c.x1, c.y1, c.x2, c.y2);
      auto thin = buffer(120, 120);  // the line's own pixels, shifted clear of the edges
      thin->qqvclr(7);
      thin->qqvlin(c.x1 + 40, c.y1 + 40, c.x2 + 40, c.y2 + 40);
      Pixels expected;
      for (const auto& [px, py] : drawn(*thin))
        for (int y = py - 40 - pen / 2; y < py - 40 - pen / 2 + pen; ++y)
          for (int x = px - 40 - pen / 2; x < px - 40 - pen / 2 + pen; ++x)
            if (x >= 1 && x <= 37 && y >= 2 && y <= 29) expected.insert({x, y});
      EXPECT_EQ(drawn(*b), expected)
          << "pen " << pen << ": " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
  }
}

// Draws start at the origin, moves only place the pen, other pen codes leave it be.
TEST(RasterBuffer, PenDrawsFromWhereItWasLeft) {
  auto b = buffer(8, 6);
  b->qqvclr(7);
  b->qqvdrw(2, 0, 2);
  b->qqvdrw(5, 5, 3);
  b->qqvdrw(0, 0, 999);
  b->qqvdrw(5, 3, 2);
  EXPECT_EQ(drawn(*b), (Pixels{{0, 0}, {1, 0}, {2, 0}, {5, 3}, {5, 4}, {5, 5}}));
}

TEST(RasterBuffer, ClipLimitsLinesAndFills) {
  auto b = buffer(10, 10);
  b->qqvclr(3);
  b->qqvclp(2, 2, 5, 5, true);
  b->qqvlin(0, 3, 9, 3);
  b->qqvfll(4, 4, 20, 20, 3);
  Pixels expected = {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {4, 4}, {5, 4}, {4, 5}, {5, 5}};
  EXPECT_EQ(drawn(*b), expected);
  b->qqvclp(0, 0, 0, 0, false);
  b->qqvlin(9, 9, 9, 9);
  EXPECT_EQ(b->qqvrpx(9, 9, 0), 3);
}

TEST(RasterBuffer, PolygonsFillTheirInsideAndOutline) {
  auto b = buffer(12, 12);
  b->qqvclr(5);
  const int tx[] = {0, 8, 0}, ty[] = {0, 0, 8};
  b->qqvpol(tx, ty, 3);
  Pixels triangle;
  for (int y = 0; y <= 8; ++y)
    for (int x = 0; x + y <= 8; ++x) triangle.insert({x, y});
  EXPECT_EQ(drawn(*b), triangle);

  // A pentagram is filled even-odd: its centre, wound twice, stays empty.
  auto c = buffer(21, 21);
  c->qqvclr(5);
  const int sx[] = {10, 15, 1, 19, 5}, sy[] = {1, 17, 6, 6, 17};
  c->qqvpol(sx, sy, 5);
  EXPECT_EQ(c->qqvrpx(10, 10, 0), 0);
  EXPECT_EQ(c->qqvrpx(10, 4, 0), 5);  // inside the top point
  EXPECT_EQ(c->qqvrpx(0, 0, 0), 0);

  // Corners near the limits of int: the edge from the far right to the far left crosses
  // the buffer at row 10, and everything right of it is inside.
  auto far = buffer(12, 12);
  far->qqvclr(5);
  const int fx[] = {INT_MAX, INT_MIN, INT_MAX}, fy[] = {-10, 30, 30};
  far->qqvpol(fx, fy, 3);
  Pixels lowRows;
  for (int y = 10; y <= 11; ++y)
    for (int x = 0; x < 12; ++x) lowRows.insert({x, y});
  EXPECT_EQ(drawn(*far), lowRows);
}

TEST(RasterBuffer, BoxFillKeepsTheCurrentColour) {
  auto b = buffer(6, 4);
  b->qqvclr(9);
  b->qqvfll(1, 1, 3, 2, 4);
  EXPECT_EQ(drawn(*b), (Pixels{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(b->qqvrpx(2, 2, 0), 4);
  b->qqvlin(0, 0, 0, 0);
  EXPECT_EQ(b->qqvrpx(0, 0, 0), 9);
}

TEST(RasterBuffer, IndexedPixelsFollowTheColourTable) {
  auto b = buffer(4, 1);
  const int table[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  b->qqvvlt(table, 4);
  b->qqvclr(0x0100FF00);  // explicit, but exactly entry 2: the buffer stays indexed
  b->qqvlin(0, 0, 0, 0);
  EXPECT_FALSE(b->trueColour());
  EXPECT_EQ(b->qqvrpx(0, 0, 0), 2);
  const int changed[] = {0x000000, 0xFF0000, 0x123456};
  b->qqvvlt(changed, 3);
  EXPECT_EQ(b->qqvrpx(0, 0, 1), 0x01563412);  // the pixel shows the new entry
  std::uint8_t rgb[12];
  b->rowRgb(0, rgb);
  EXPECT_EQ((std::vector<int>(rgb, rgb + 6)), (std::vector<int>{0x12, 0x34, 0x56, 0, 0, 0}));
}

TEST(RasterBuffer, ExplicitColoursOutsideTheTableMakeTheBufferTrueColour) {
  // Each way of drawing an explicit colour: current colour, box fill, pixel, row.
  const std::vector<void (*)(RasterBuffer&)> draws = {
      [](RasterBuffer& b) { b.qqvclr(0x01F2F2F2), b.qqvlin(1, 0, 1, 0); },
      [](RasterBuffer& b) { b.qqvfll(1, 0, 1, 1, 0x01F2F2F2); },
      [](RasterBuffer& b) { b.qqvwpx(1, 0, 0x01F2F2F2); },
      [](RasterBuffer& b) {
        const std::uint8_t grey[] = {0xF2, 0xF2, 0xF2};
        b.qqvrow(grey, 1, 0, 1, 1);
      },
  };
  for (std::size_t k = 0; k < draws.size(); ++k) {
    SCOPED_TRACE(k);
    auto b = buffer(3, 1);
    const int table[] = {0x000000, 0xFF0000, 0xFF0000, 0xFFFFFF};
    b->qqvvlt(table, 4);
    b->qqvwpx(0, 0, 2);  // drawn before: keeps its colour and its index
    draws[k](*b);
    ASSERT_TRUE(b->trueColour());
    EXPECT_EQ(b->qqvrpx(1, 0, 1), 0x01F2F2F2);
    EXPECT_EQ(b->qqvrpx(1, 0, 0), 3);  // nearest entry
    EXPECT_EQ(b->qqvrpx(0, 0, 0), 2);  // not 1, though 1 shows the same red
    EXPECT_EQ(b->qqvrpx(0, 0, 1), 0x010000FF);
    const std::uint8_t expected[] = {255, 0, 0, 0xF2, 0xF2, 0xF2, 0, 0, 0};
    std::uint8_t row[9];
    b->rowRgb(0, row);
    EXPECT_EQ(std::vector<std::uint8_t>(row, row + 9),
              std::vector<std::uint8_t>(expected, expected + 9));
    // Indices written later still read back exactly; erasing gives the page colour.
    b->qqvwpx(2, 0, 1);
    EXPECT_EQ(b->qqvrpx(2, 0, 0), 1);
    b->qqvers();
    EXPECT_EQ(b->qqvrpx(1, 0, 1), 0x01000000);
    EXPECT_EQ(b->qqvrpx(1, 0, 0), 0);
  }
}

TEST(RasterBuffer, TrueColourKeepsExplicitColoursExactly) {
  auto b = buffer(3, 2, 24);
  const int table[] = {0x000000, 0xFF0000, 0x00FF00};
  b->qqvvlt(table, 3);
  b->qqvwpx(0, 0, 0x01030201);  // r 1, g 2, b 3
  b->qqvwpx(1, 0, 2);           // index 2: its table colour
  EXPECT_EQ(b->qqvrpx(0, 0, 1), 0x01030201);
  EXPECT_EQ(b->qqvrpx(1, 0, 1), 0x0100FF00);
  EXPECT_EQ(b->qqvrpx(1, 0, 0), 2);
  std::uint8_t row[9];
  ASSERT_TRUE(b->qqvrdr(row, 0, 0, 3, 1, 1));
  EXPECT_EQ((std::vector<int>(row, row + 6)), (std::vector<int>{1, 2, 3, 0, 255, 0}));
}

TEST(RasterBuffer, RowsAndRectanglesRoundTrip) {
  for (int depth : {8, 24}) {
    auto b = buffer(5, 4, depth);
    const std::uint8_t indices[] = {1, 2, 3};
    ASSERT_TRUE(b->qqvrow(indices, 1, 2, 3, 0));
    std::uint8_t back[6] = {};
    ASSERT_TRUE(b->qqvrdr(back, 1, 2, 3, 1, 0));
    EXPECT_EQ((std::vector<int>(back, back + 3)), (std::vector<int>{1, 2, 3})) << depth;
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
    ASSERT_TRUE(b->qqvrow(rgb, 3, 3, 2, 1));
    std::uint8_t rect[12] = {};
    ASSERT_TRUE(b->qqvrdr(rect, 3, 2, 2, 2, 1));
    EXPECT_EQ((std::vector<int>(rect + 6, rect + 12)), (std::vector<int>{10, 20, 30, 40, 50, 60}));
    ASSERT_TRUE(b->qqvrdr(back, 1, 2, 3, 1, 0));  // the indices survive the colours
    EXPECT_EQ((std::vector<int>(back, back + 3)), (std::vector<int>{1, 2, 3})) << depth;
    // Outside the buffer nothing is read or written.
    EXPECT_FALSE(b->qqvrdr(rect, 4, 0, 2, 1, 0));
    EXPECT_FALSE(b->qqvrow(indices, 3, 0, 3, 0));
    EXPECT_FALSE(b->qqvrow(indices, 0, 4, 1, 0));
    EXPECT_EQ(b->qqvrpx(5, 0, 1), 0);
  }
}

TEST(RasterBuffer, CropBoxCoversWhatWasDrawn) {
  auto b = buffer(20, 20);
  int x, y, w, h;
  EXPECT_FALSE(b->qqvcrp(x, y, w, h));
  b->qqvclr(1);
  b->qqvlin(3, 15, 9, 4);
  b->qqvwpx(12, 6, 1);
  ASSERT_TRUE(b->qqvcrp(x, y, w, h));
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{3, 4, 10, 12}));
  b->qqvers();
  EXPECT_FALSE(b->qqvcrp(x, y, w, h));
}

TEST(RasterBuffer, ImpossibleSizesReportStatusOne) {
  for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {2000000000, 2000000000}}) {
    int status = 0;
    EXPECT_EQ(RasterBuffer::qqvini(w, h, 24, status), nullptr);
    EXPECT_EQ(status, 1) << w << "x" << h;
  }
  // A smooth page of just over half the machine's memory would be granted and cleared
  // until the system ends the program: it is refused first.
  const auto memory = static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) *
                      static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const int width = 1 << 16, height = static_cast<int>(memory / 8 / width + 1);
  int status = 0;
  EXPECT_EQ(RasterBuffer::qqvini(width, height, 32, status), nullptr);
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace miralt::detail
