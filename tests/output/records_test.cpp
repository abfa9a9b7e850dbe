/*
 * Checks the exact records that each plot-file format writes: GKSM number fields, the Java applet
 * source, HP-GL items on A4, A1 and printer sheets, and the byte helpers GBYT01 and GBYT03. begin
 * selects a format and opens the plot with MIRINI, asserting level 1. end closes the plot with
 * MIRFIN, drops the console protocol and reads the plot file back as records. So every call
 * between the two lands in the records that end returns.
 */
#include <numeric>

#include "core/date_time.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "device/primitives.h"
#include "line/device_shapes.h"
#include "miralt.h"
#include "output_test_support.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;
using miralt::testing::recordsOf;
using RecordsTest = miralt::testing::LibraryTest;

void begin(const char* format) {
  METAFL(format);
  MIRINI();
  ASSERT_EQ(state().core.level, 1);
}

// The name is taken while the plot is still open, so the records come from the file this plot
// wrote.
std::vector<std::string> end() {
  const std::string name = state().device.plotFileName;
  printed([] { MIRFIN(); });
  return recordsOf(name);
}

TEST_F(RecordsTest, GksmPointsMarkersAndColours) {
  begin("GKSM");
  // MIRINI's foreground colour 255 comes first: twice 99, then 86.
  XJDRAW(0.f, 0.f, 3);
  XJDRAW(2969.f, 0.f, 2);
  QQSCLR(1);
  XJDRAW(1000.f, 500.f, 2);  // a run of draws writes no further marker
  QQSCLR(0);                 // index 0 counts as 256: twice 99, then 87
  XJDRAW(0.f, 2099.f, 2);    // 70 characters pending: the point is split
  XJDRAW(2969.f, 2099.f, 3);
  // Three draws are counted; the two moves are not.
  EXPECT_EQ(state().device.vectorCount, 3);
  // The first record gives the page in centimetres, 29.7 by 21.0. After it come 10-character
  // fields, eight per 80-column record, and the last record is blank-filled.
  const std::vector<std::string> expected = {
      "      29.7      21.0",
      "99.000000099.000000086.0000000 0.0000000 0.7069721 3.0000000 1.0000000 0.7069721",
      " 2.000000010.0000000 0.3368137 0.538565299.000000099.000000087.0000000 0.0000000",
      blankFilled(" 0.0000000 1.0000000 0.0000000 3.0000000 0.0000000 0.7069721 9.0000000", 80),
  };
  EXPECT_EQ(end(), expected);
}

TEST_F(RecordsTest, JavaColoursAndErase) {
  begin("JAVA");
  // The table is written directly so that index 3 has a known colour.
  state().colour.table[3] = 0x00FFFF;  // index 3: cyan
  // 0x01 in the top byte marks an explicit colour whose low byte is red, as Color (255,0,0) shows;
  // 0x01FF8000 therefore gives (0,128,255).
  QQSCLR(0x01000000 + 255);
  QQSCLR(0x01FF8000);
  QQSCLR(3);
  // current keeps the index as given, not its RGB value.
  EXPECT_EQ(state().colour.current, 3);
  ERASE();
  const std::vector<std::string> records = end();
  // The last six records are the three colour changes, the erase of the 853 by 603 picture and the
  // closing braces.
  const std::vector<std::string> tail(records.end() - 6, records.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"  g.setColor (new Color (255,0,0));",
                                            "  g.setColor (new Color (0,128,255));",
                                            "  g.setColor (new Color (0,255,255));",
                                            "  g.clearRect (0,0,853,603);", "  }", "}"}));
}

TEST_F(RecordsTest, BoxFinishesThePendingLineInItsOwnColourFirst) {
  begin("JAVA");
  // The line stays pending until DBOX writes it in the current colour, before switching to the box
  // colour.
  LINE(0, 0, 2969, 0);
  DBOX(100, 100, 200, 100, 0x010000FF);
  const std::vector<std::string> records = end();
  const std::vector<std::string> tail(records.end() - 5, records.end());
  // At about 853/2969 pixels per unit, 100 units become 29 pixels for the corner, and the 200 by
  // 100 box comes out as 57 by 28.
  EXPECT_EQ(tail, (std::vector<std::string>{"  g.drawLine (0,0,852,0);",
                                            "  g.setColor (new Color (255,0,0));",
                                            "  g.fillRect (29,29,57,28);", "  }", "}"}));
}

TEST_F(RecordsTest, JavaHeaderAndLines) {
  std::tm moment{};
  // tm_year counts from 1900 and tm_mon from zero, so this is 24 December 2026.
  moment.tm_year = 126, moment.tm_mon = 11, moment.tm_mday = 24;
  moment.tm_hour = 18, moment.tm_min = 30;
  fixClock(&moment);
  begin("JAVA");
  // MIRINI has already written the date line, so the clock can be released at once.
  fixClock(nullptr);
  XJDRAW(100.f, 200.f, 3);  // moves only remember the point
  // Plot units map to pixels without a flip: (100,200) becomes (29,57), and the page corner
  // (2969,2099) becomes (852,602), the last pixel of 853 by 603.
  XJDRAW(2969.f, 2099.f, 2);
  XJDRAW(0.f, 0.f, 2);
  const std::vector<std::string> expected = {
      "// MIRALT Java Metafile",
      "// Creator: MIRALT 10.2",
      "// Date   : 24.12.2026, 18:30:00",
      "// Size   :   853   603",
      "",
      "import java.applet.*;",
      "import java.awt.*;",
      "",
      "public class MIRALT extends Applet {",
      "public void paint(Graphics g) {",
      "  g.setColor (new Color (0,0,0));",  // the foreground of MIRINI
      "  g.drawLine (29,57,852,602);",
      "  g.drawLine (852,602,0,0);",
      "  }",
      "}"};
  EXPECT_EQ(end(), expected);
}

TEST_F(RecordsTest, HpglSheetItemsAndFinish) {
  begin("HPA4");
  // 4 device units per plot unit.
  EXPECT_FLOAT_EQ(state().device.scale, 4.f);
  QQSCLR(3);
  XJDRAW(1000.f, 500.f, 3);
  // Chosen so that the draw lands on device point 1234,567; y counts from the bottom, so 4 * (2099
  // - y) = 567, and the move before it gives 4000,6396.
  XJDRAW(1234.f / 4.f, 2099.f - 567.f / 4.f, 2);
  // The first record ends after PD40,8312; at 75 characters, because the next 10-character item
  // would pass 80 columns.
  DBOX(10, 20, 3, 3, 5);
  const std::vector<std::string> expected = {
      " SP1;",
      "SP1;SP3;PU4000,6396;PD1234,567;SP5;PU40,8316;PD48,8316;PD48,8312;PD40,8312;",
      blankFilled("PD40,8308;PD48,8308;PU0,8396;PU0,0;", 80)};
  EXPECT_EQ(end(), expected);
}

TEST_F(RecordsTest, ExplicitColoursTakeTheNearestIndexOnIndexedOutputs) {
  begin("HPA4");
  SETVLT("SMAL");
  QQSCLR(0x01000000 + 255);  // pure red: index 2 of the small table
  QQSCLR(0x01FE0101);        // nearly blue: index 4
  // The state keeps the explicit colour; only the pen written to the file is the nearest index.
  EXPECT_EQ(state().colour.current, 0x01FE0101);
  const std::string items(trimmed(end()[1]));
  // 23 characters: the two pen selections and the closing moves.
  EXPECT_EQ(items.substr(items.size() - 23), "SP2;SP4;PU0,8396;PU0,0;");
}

TEST_F(RecordsTest, HpglItemsAreNeverSplit) {
  begin("HPA1");
  std::string items;
  for (int i = 0; i < 200; ++i) {
    // The points spread over the page, 2 + i % 2 alternates draws and moves, and every seventeenth
    // step adds a pen item.
    XJDRAW(static_cast<float>(i * 13 % 2969), static_cast<float>(i * 7 % 2099), 2 + i % 2);
    if (i % 17 == 0) QQSCLR(i % 9);
  }
  const std::vector<std::string> records = end();
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_LE(records[i].size(), 80u);
    EXPECT_EQ(trimmed(records[i]).back(), ';') << records[i];
    // A record ends only where the next item would not have fitted.
    if (i + 1 < records.size()) {
      // Length of the next record's first item with its semicolon; adding it to this record must
      // pass 80.
      const std::size_t next = records[i + 1].find(';') + 1;
      EXPECT_GT(records[i].size() + next, 80u) << records[i];
    }
  }
}

TEST_F(RecordsTest, PrinterCommandsAndTurnedPortraitPage) {
  begin("HPGL");
  XJDRAW(0.f, 0.f, 3);
  const std::vector<std::string> landscape = end();
  // The scale fits the page's 2099-unit height to 2362 device units.
  EXPECT_EQ(landscape[0].substr(0, 52), "!R! UNIT C;SPO L;SLM 0;SRM 28.7;STM 0;SBM 20;UNIT D;");
  EXPECT_NEAR(state().device.scale, 2362.f / 2099.f, 1e-6);

  METAFL("HPA4");
  PAGFMT("DA4P");
  MIRINI();
  // A portrait page lies turned on the sheet at the full scale.
  EXPECT_FLOAT_EQ(state().device.scale, 4.f);
  XJDRAW(0.f, 0.f, 2);
  XJDRAW(2099.f, 2969.f, 2);
  // The page is turned: plot point (0,0) lands on 11876,8396 and (2099,2969) on 0,0.
  EXPECT_EQ(end()[1], blankFilled("SP1;PD11876,8396;PD0,0;PU11876,8396;PU0,0;", 80));
}

TEST_F(RecordsTest, ByteSplitting) {
  struct Case {
    int value, lo, hi;
  } bytes[] = {{0x1234, 0x34, 0x12}, {0x80FF, -1, -128}, {0x7F80, -128, 127}, {0, 0, 0}};
  for (const Case& c : bytes) {
    int lo, hi;
    GBYT01(c.value, lo, hi);
    EXPECT_EQ(lo, c.lo) << c.value;
    EXPECT_EQ(hi, c.hi) << c.value;
  }
  int r, g, b;
  // GBYT03 returns the top, middle and low bytes of 0x123456 in that order.
  GBYT03(0x123456, r, g, b);
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x56);
}

}  // namespace
}  // namespace miralt::detail
