/*
 * Tests the colour layer: turning components into explicit colour values and back, the
 * nearest-index search, the COLOR, SETCLR and SETRGB setters and their warnings, the stored
 * tables, how a table choice adapts named colours and scale ends to the output, the curve colour
 * cycle, and user tables from MYVLT. Every test runs in a fixture that installs a recording device
 * and calls output(), which writes the device code, the output found for it, the colour depth and
 * the effective screen mode into the shared state. SETVLT and resetColourState read those fields,
 * so output() must come first. Values are compared as ints. An explicit colour has 1 in the top
 * byte, then blue, green and red, with red in the low byte. A plain small int is a table index,
 * and table entries hold red in the high byte as 0xRRGGBB.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "colour/colour.h"
#include "colour/colour_state.h"
#include "core/state.h"
#include "device/primitives.h"
#include "miralt.h"
#include "support/console.h"
#include "support/recording_device.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;

class ColourTest : public miralt::testing::LibraryTest {
 protected:
  // Starts on code 80, depth 8, mode 0, the same output as the first TablesPerOutput case,
  // "rainbow on an 8-bit screen".
  ColourTest() : device(miralt::testing::installRecordingDevice()) { output(80, 8, 0); }

  // Only writes the shared state; call it before SETVLT or resetColourState so that the table
  // choice sees the new output.
  static void output(int code, int depth, int screenMode) {
    state().core.deviceCode = code;
    state().device.output = findOutput(code);
    state().device.colourDepth = depth;
    state().core.effectiveScreenMode = screenMode;
  }
  // Reads a raw table entry, packed 0xRRGGBB with red high, the reverse byte order of an explicit
  // colour value.
  static int entry(int i) { return state().colour.table[static_cast<std::size_t>(i)]; }
  static int named(NamedColour n) { return state().colour.named[n]; }

  miralt::testing::RecordingDevice& device;
};

// INTRGB allows a small overshoot past 0..1 and returns -1 beyond it: 1.0005 and -0.0009 are
// accepted, 1.01 and -0.002 are not. 0.5 gives 127.5, which lands on 0x80.
TEST_F(ColourTest, ExplicitColoursFromComponents) {
  struct Case {
    float r, g, b;
    int value;
  } cases[] = {
      {1.f, 0.f, 0.f, 0x010000FF},       {1.0005f, 0.f, 0.f, 0x010000FF},
      {1.01f, 0.f, 0.f, -1},             {0.f, -0.0009f, 1.f, 0x01FF0000},
      {0.f, -0.002f, 0.f, -1},           {0.5f, 0.5f, 0.5f, 0x01808080},
      {0.2f, 0.4f, 0.6f, 0x01996633},
  };
  for (const Case& c : cases) EXPECT_EQ(INTRGB(c.r, c.g, c.b), c.value) << c.r << c.g << c.b;

  float r, g, b;
  // An explicit value is unpacked from the low byte up, so 0x01996633 gives r = 0x33/255 and b =
  // 0x99/255.
  QQGRGB(0x01996633, r, g, b);
  EXPECT_FLOAT_EQ(r, 0x33 / 255.f);
  EXPECT_FLOAT_EQ(b, 0x99 / 255.f);
  state().colour.table[300 % 256] = 0x336699;  // an index: its table entry
  // 300 has no 1 in its top byte, so QQGRGB treats it as a table index. The test fills slot 300 %
  // 256 = 44, and r comes from that entry's high byte.
  QQGRGB(300, r, g, b);
  EXPECT_FLOAT_EQ(r, 0x33 / 255.f);
  EXPECT_FLOAT_EQ(g, 0x66 / 255.f);
}

// SMALL is table 0. Planted at 0xFF4000, entry 100 matches (255, 64, 0) exactly, yet it is found
// only once tableNumber 3 is set, so table 0's search stops at its first 9 entries.
TEST_F(ColourTest, NearestTableIndexSearchesOnlyTheMeaningfulEntries) {
  SETVLT("SMALL");
  int idx = -1;
  QQGIDX(idx, 255, 0, 0);
  EXPECT_EQ(idx, 2);
  QQGIDX(idx, 200, 100, 0);  // orange (255, 128, 0) is nearer than red or yellow
  EXPECT_EQ(idx, 6);
  // Red (255, 0, 0) and orange (255, 128, 0) both differ from the target by 64 in green only.
  QQGIDX(idx, 255, 64, 0);  // red and orange tie at 64: the lower index wins
  EXPECT_EQ(idx, 2);
  state().colour.table[100] = 0xFF4000;  // beyond the 9 entries of table 0
  QQGIDX(idx, 255, 64, 0);
  EXPECT_EQ(idx, 2);
  // Setting tableNumber directly, without SETVLT, widens the search so that it reaches the planted
  // entry 100.
  state().colour.tableNumber = 3;
  QQGIDX(idx, 255, 64, 0);
  EXPECT_EQ(idx, 100);
}

// Under RAIN a colour name gives an explicit value. Under SMALL, FORE gives the foreground index 1
// while GRAY stays explicit.
TEST_F(ColourTest, SettingColours) {
  SETVLT("RAIN");
  device.colours.clear();
  COLOR("red");
  EXPECT_EQ(state().colour.current, 0x010000FF);  // explicit, not a table index
  SETVLT("SMALL");
  COLOR("FORE");
  EXPECT_EQ(state().colour.current, 1);
  COLOR("GRAY");
  EXPECT_EQ(state().colour.current, 0x01808080);
  // Table 0's red is 255 and the background is black, so HALF gives 255 / 2 = 127.5, which becomes
  // 0x80 in the red byte: 0x01000080.
  SETCLR(2);  // red in table 0; halfway to the black background
  COLOR("HALF");
  EXPECT_EQ(state().colour.current, 0x01000080);
  SETRGB(0.f, 1.f, 0.f);
  EXPECT_EQ(state().colour.current, 0x0100FF00);

  // Each refused call prints one warning naming its routine and, where the call has one, the bad
  // value or keyword.
  EXPECT_EQ(printed([] { SETCLR(-1); }),
            " <<<< Warning   2: Incorrect parameter in SETCLR!   (  -1)\n");
  EXPECT_EQ(printed([] { SETRGB(0.f, 1.5f, 0.f); }),
            " <<<< Warning   2: Incorrect parameter in SETRGB!\n");
  EXPECT_EQ(printed([] { COLOR("PURPLE"); }),
            " <<<< Warning   2: Incorrect parameter in COLOR!   (PURPLE)\n");
  // None of the three refused calls touched the current colour, which is still SETRGB's green.
  EXPECT_EQ(state().colour.current, 0x0100FF00);
}

// LINE alone sends nothing to the device. COLOR has to finish the pending line, so its two points
// reach the device, and the last colour sent is blue's explicit value.
TEST_F(ColourTest, ColourChangeFinishesThePendingLine) {
  SETVLT("RAIN");
  LINE(0, 0, 100, 0);
  EXPECT_TRUE(device.points.empty());
  COLOR("BLUE");
  EXPECT_EQ(device.points.size(), 2u);
  ASSERT_FALSE(device.colours.empty());
  EXPECT_EQ(device.colours.back().value, 0x01FF0000);
}

// Entries are checked as 0xRRGGBB. Entry 0 of each table is not always black: RSPEC reverses SPEC,
// so RSPEC's entry 254 is SPEC's entry 1.
TEST_F(ColourTest, StoredTables) {
  SETVLT("RAINBOW");
  EXPECT_EQ(entry(0), 0x000000);
  EXPECT_EQ(entry(1), 0x220044);
  EXPECT_EQ(entry(30), 0x0000FF);
  EXPECT_EQ(entry(135), 0x00FF19);
  EXPECT_EQ(entry(254), 0xFF0000);
  EXPECT_EQ(entry(255), 0xFFFFFF);
  SETVLT("SPEC");
  EXPECT_EQ(entry(1), 0xFF00FF);
  EXPECT_EQ(entry(254), 0xFF0000);
  SETVLT("RSPEC");  // reversed
  EXPECT_EQ(entry(0), 0xFFFFFF);
  EXPECT_EQ(entry(254), 0xFF00FF);
  SETVLT("TEMP");
  EXPECT_EQ(entry(0), 0x000000);
  EXPECT_EQ(entry(100), 0xAA0000);  // trunc(170.5)
  EXPECT_EQ(entry(150), 0xFF3900);  // red saturated, green trunc(30 · 1.8888889 + 0.5)
  EXPECT_EQ(entry(255), 0xFFFFFF);
  SETVLT("GREY");
  EXPECT_EQ(entry(77), 0x4D4D4D);
  SETVLT("VGA");
  EXPECT_EQ(entry(6), 0xAA5500);
  // Choosing a table also sets the current colour to the foreground index, which is 15 for VGA on
  // this output.
  EXPECT_EQ(state().colour.current, 15);
}

// Step by step the table choice adjusts named colours, table ends, foreground and
// background to the output.
TEST_F(ColourTest, TablesPerOutput) {
  // last is the highest index checked, and entryLast is that entry's value. white and black are
  // the named colours as explicit values, which a table choice may swap. foreground and background
  // are table indexes.
  struct Case {
    const char* what;
    int code, depth, screenMode;
    const char* table;
    int tableNumber, entry0, entryLast, last, white, black, foreground, background;
  } cases[] = {
      {"rainbow on an 8-bit screen", 80, 8, 0, "RAIN", 1, 0x000000, 0xFFFFFF, 255, 0x01FFFFFF,
       0x01000000, 255, 0},
      {"reversed rainbow on an 8-bit screen", 80, 8, 0, "RRAIN", 4, 0xFFFFFF, 0x000000, 255,
       0x01000000, 0x01FFFFFF, 255, 0},
      {"reversed rainbow on a true-colour file", 604, 24, 0, "RRAIN", 4, 0xFFFFFF, 0x000000,
       255, 0x01FFFFFF, 0x01000000, 0, 255},
      {"reversed grey on POST", 501, 24, 0, "RGREY", 6, 0xFFFFFF, 0x000000, 255, 0x01000000,
       0x01000000, 255, 0},
      {"grey on POST", 501, 24, 0, "GREY", 3, 0x000000, 0xFFFFFF, 255, 0x01FFFFFF, 0x01FFFFFF,
       0, 255},
      {"small on POST", 501, 24, 0, "SMAL", 0, 0xFFFFFF, 0x000000, 1, 0x01000000, 0x01000000,
       1, 0},
      {"small on a screen", 80, 8, 0, "SMAL", 0, 0x000000, 0xFFFFFF, 1, 0x01FFFFFF, 0x01FFFFFF,
       1, 0},
      {"vga on WMF", 221, 24, 0, "VGA", 7, 0xFFFFFF, 0x000000, 15, 0x01000000, 0x01FFFFFF, 15,
       0},
      {"rainbow on CGM", 211, 24, 0, "RAIN", 1, 0x000000, 0xFFFFFF, 255, 0x01000000, 0x01000000,
       0, 255},
      {"rainbow on reversed SVG", 801, 24, 2, "RAIN", 1, 0xFFFFFF, 0x000000, 255, 0x01000000,
       0x01FFFFFF, 255, 0},
      {"grey on reversed PS", 504, 24, 2, "GREY", 3, 0xFFFFFF, 0x000000, 255, 0x01000000,
       0x01000000, 255, 0},
      {"reversed screen mode keeps the applet's white page", 701, 24, 2, "RAIN", 1, 0x000000,
       0xFFFFFF, 255, 0x01FFFFFF, 0x01000000, 0, 255},
      {"reversed screen mode ignored on GKSM", 201, 24, 2, "RAIN", 1, 0x000000, 0xFFFFFF, 255,
       0x01FFFFFF, 0x01000000, 255, 0},
      {"HP-GL always takes table 0", 301, 8, 0, "RAIN", 0, 0x000000, 0xFFFFFF, 1, 0x01FFFFFF,
       0x01FFFFFF, 1, 0},
  };
  // output() must run before SETVLT, because the choice of table number, the entry order and the
  // named colours all depend on the output.
  for (const Case& c : cases) {
    output(c.code, c.depth, c.screenMode);
    SETVLT(c.table);
    const ColourState& s = state().colour;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.tableNumber, c.tableNumber);
    EXPECT_EQ(entry(0), c.entry0);
    EXPECT_EQ(entry(c.last), c.entryLast);
    EXPECT_EQ(named(kWhite), c.white);
    EXPECT_EQ(named(kBlack), c.black);
    EXPECT_EQ(named(kForeground), c.foreground);
    EXPECT_EQ(named(kBackground), c.background);
    // A table choice leaves the current colour at the foreground index in every case.
    EXPECT_EQ(s.current, c.foreground);
  }
}

// On the reversed mode 2 output with code 801, SMALL's scale runs from 9 down to 0. On the normal
// 8-bit screen, RAIN runs from 0 up to 255.
TEST_F(ColourTest, ReversedScreenTurnsTheScaleRange) {
  output(801, 24, 2);
  SETVLT("SMALL");
  EXPECT_EQ(state().colour.scaleFirst, 9);
  EXPECT_EQ(state().colour.scaleLast, 0);
  output(80, 8, 0);
  SETVLT("RAIN");
  EXPECT_EQ(state().colour.scaleFirst, 0);
  EXPECT_EQ(state().colour.scaleLast, 255);
}

// Colour-blind views of a colour (full protanopia, deuteranopia, tritanopia: the
// published simulation matrices on linear RGB), as sRGB components 0 to 255.
std::array<double, 3> seenWith(int deficiency, int value) {
  // Indexed as [deficiency][output channel][input channel] and applied to linear R, G, B in that
  // order.
  static constexpr double kViews[3][3][3] = {
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}},
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}},
      {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}};
  // Decodes an sRGB component from 0..255 to linear light 0..1.
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The value is read as an explicit colour, with red in the low byte.
  const double rgb[3] = {linear(value & 0xFF), linear(value >> 8 & 0xFF), linear(value >> 16 & 0xFF)};
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i) {
    double v = 0;
    for (int j = 0; j < 3; ++j) v += kViews[deficiency][i][j] * rgb[j];
    // Negative matrix coefficients can push a channel outside 0..1, so it is clamped before sRGB
    // encoding.
    v = std::clamp(v, 0.0, 1.0);
    out[static_cast<std::size_t>(i)] = 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
  }
  return out;
}

// Rec. 601 weights on components 0..255 read with red low. For example, 0x01808080 gives 128.
double luminance(int value) {
  return 0.299 * (value & 0xFF) + 0.587 * (value >> 8 & 0xFF) + 0.114 * (value >> 16 & 0xFF);
}

// For both tables the curve colours must repeat every ten, be explicit values, and differ from the
// next colour, wrapping round, by at least 32 in luminance. GREY colours must be grey. RAIN
// neighbours must stay at least 40 apart in sRGB distance under each simulated deficiency.
TEST_F(ColourTest, CurveCycleNeighboursStayApartForColourBlindReadersAndInGrey) {
  for (const char* table : {"RAIN", "GREY"}) {
    SCOPED_TRACE(table);
    SETVLT(table);
    const auto& seq = state().colour.curveColours;
    for (std::size_t j = 0; j < seq.size(); ++j) {
      // This holds trivially for the first ten colours; for a longer sequence it checks a period
      // of ten.
      EXPECT_EQ(seq[j], seq[j % 10]);  // ten colours, again and again
      // The index wraps, so the last colour is also compared with the first.
      const int a = seq[j], b = seq[(j + 1) % seq.size()];
      // The top byte must be 1, so every curve colour is explicit rather than a table index.
      EXPECT_EQ(a >> 24, 1);
      EXPECT_GE(std::fabs(luminance(a) - luminance(b)), 32.0) << j;
      if (std::string(table) == "GREY") {
        EXPECT_TRUE((a & 0xFF) == (a >> 8 & 0xFF) && (a & 0xFF) == (a >> 16 & 0xFF)) << j;
        continue;
      }
      for (int deficiency = 0; deficiency < 3; ++deficiency) {
        const auto p = seenWith(deficiency, a), q = seenWith(deficiency, b);
        EXPECT_GE(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 40.0) << j << " " << deficiency;
      }
    }
  }
}

// With no SETVLT, resetColourState picks a table from the output: 6 (RGREY in TablesPerOutput) for
// code 501 in mode 0, and 1 (RAIN) for code 503 in mode 2.
TEST_F(ColourTest, DefaultTablePerOutput) {
  output(501, 24, 0);
  resetColourState();
  EXPECT_EQ(state().colour.tableNumber, 6);
  output(503, 24, 2);
  resetColourState();
  EXPECT_EQ(state().colour.tableNumber, 1);
}

// At level 0, MYVLT only marks the table as pending. The next resetColourState loads it in place
// of the default table and clears the mark, and a later SETVLT replaces it.
TEST_F(ColourTest, UserTables) {
  const float r[] = {1.f, 0.f, 0.5f}, g[] = {0.f, 1.f, 0.5f}, b[] = {0.f, 0.f, 0.5f};
  state().core.level = 0;  // before initialisation: the table waits for the default choice
  ::testing::internal::CaptureStdout();
  MYVLT(r, g, b, 3);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(state().colour.userTablePending, 1);
  state().core.level = 1;
  resetColourState();
  EXPECT_EQ(entry(0), 0xFF0000);
  // 0.5 gives 127.5, stored as 0x80 in each byte, so entry 2 is 0x808080.
  EXPECT_EQ(entry(2), 0x808080);
  EXPECT_EQ(state().colour.userTablePending, 0);
  SETVLT("RAIN");  // only once
  EXPECT_EQ(entry(0), 0x000000);

  // Once level is 1, MYVLT loads its table at once, and the pending mark stays 0.
  MYVLT(r, g, b, 2);  // after initialisation: at once
  EXPECT_EQ(entry(1), 0x00FF00);
  EXPECT_EQ(state().colour.userTablePending, 0);

  EXPECT_EQ(printed([] {
              const float bad[] = {0.f, 1.0001f};
              MYVLT(bad, bad, bad, 2);
            }),
            " <<<< Warning   2: Incorrect parameter in MYVLT!\n");
  // A count of 0 is refused, and the warning shows the count.
  EXPECT_EQ(printed([] {
              const float x[1] = {0.f};
              MYVLT(x, x, x, 0);
            }),
            " <<<< Warning   2: Incorrect parameter in MYVLT!   (   0)\n");
  // Neither refused call changed the table loaded by the last accepted MYVLT.
  EXPECT_EQ(entry(1), 0x00FF00);
}

}  // namespace
}  // namespace miralt::detail
