/*
 * Tests the warning lines: their fixed layout, the routine name recorded by JQQLEV, and the value
 * field with its widths. It also covers ERRMES, service texts, switching warnings off, writing to
 * an error file, and the check helpers that print a warning when they refuse. JQQLEV stores the
 * routine name that later warnings print, so each test calls it before any warning appears.
 * Refused warnings still raise warningCount.
 */
#include "core/warnings.h"

#include <gtest/gtest.h>

#include "core/level.h"
#include "core/state.h"
#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;

using WarningsTest = miralt::testing::LibraryTest;

TEST_F(WarningsTest, LevelErrorLineLayout) {
  // Level 0 lies outside 2..3, so JQQLEV returns 1 and warns. It still records CURVE, which the
  // next warning reuses.
  EXPECT_EQ(printed([] { EXPECT_EQ(JQQLEV(2, 3, "CURVE"), 1); }),
            " <<<< Warning   3: Incorrect level in CURVE!   (   0)\n");
  state().core.level = 1;
  EXPECT_EQ(printed([] { WARNI1(3, 1); }),
            " <<<< Warning   3: Incorrect level in CURVE!   (   1)\n");
  EXPECT_EQ(state().core.warningCount, 2);
}

TEST_F(WarningsTest, ValueWidthsAndCharacterValues) {
  JQQLEV(0, 3, "TEST");
  struct Case {
    int value;
    const char* field;
  } cases[] = {{12345, "   12345"}, {-999, "-999"}, {-1000, "   -1000"}, {9999, "9999"}};
  for (const Case& c : cases)
    EXPECT_EQ(printed([&] { WARNI1(2, c.value); }),
              std::string(" <<<< Warning   2: Incorrect parameter in TEST!   (") + c.field + ")\n");
  // Trailing blanks are trimmed from a character value before it is printed in brackets.
  EXPECT_EQ(printed([] { WARNC1(2, "rev   "); }),
            " <<<< Warning   2: Incorrect parameter in TEST!   (rev)\n");
}

TEST_F(WarningsTest, ErrmesBadNumbersAndServiceTexts) {
  JQQLEV(0, 3, "TEST");
  // An unknown message number gives its own line without a warning code, and the message buffer is
  // left as 80 blanks.
  EXPECT_EQ(printed([] { ERRMES(77); }), " <<<< Incorrect parameter in ERRMES!  77\n");
  EXPECT_EQ(state().core.messageBuffer, std::string(80, ' '));
  EXPECT_EQ(printed([] {
              // QQSERR supplies the text that WARNIN 169 prints in place of a fixed message.
              QQSERR("Plotfile does exist");
              WARNIN(169);
            }),
            " <<<< Warning 169: Plotfile does exist in TEST!\n");
  EXPECT_EQ(printed([] { WARNIN(58); }), " <<<< Warning  58: Array is out of screen in TEST!\n");
}

TEST_F(WarningsTest, SwitchOffCountsWithoutPrinting) {
  JQQLEV(0, 3, "TEST");
  WRNMOD("OFF");
  EXPECT_EQ(printed([] {
              WARNIN(2);
              WARNC1(2, "x");
            }),
            "");
  EXPECT_EQ(state().core.warningCount, 2);
}

TEST_F(WarningsTest, ErrorFileTakesTheLinesWithVersions) {
  WRNDST("FILE");
  JQQLEV(0, 3, "TEST");
  { std::ofstream("miralt.err") << "old\n"; }
  EXPECT_EQ(printed([] { WARNIN(36); }), "");
  closeErrorFile();
  EXPECT_EQ(miralt::testing::readFile("miralt_1.err"),
            " <<<< Warning  36: File error in TEST!\n");
}

TEST_F(WarningsTest, Checks) {
  ::testing::internal::CaptureStdout();
  // A return of 0 from JQQIND means refused. "revers" matches the third keyword, REVE, while "rev"
  // is refused with a warning showing "(rev)". For JQQVAL and JQQDAT a return of 1 means refused.
  // The four refusals print their bad values and count four warnings.
  EXPECT_EQ(JQQIND("ERAS+NOER+REVE+NORE+AUTO", 5, "revers"), 3);
  EXPECT_EQ(JQQIND("ERAS+NOER+REVE+NORE+AUTO", 5, "rev"), 0);
  EXPECT_EQ(JQQVAL(5, 1, 0), 0);
  EXPECT_EQ(JQQVAL(0, 1, 0), 1);
  EXPECT_EQ(JQQDAT(29, 2, 2011), 1);
  EXPECT_EQ(JQQDAT(29, 2, 2012), 0);
  EXPECT_EQ(JQQDAT(31, 4, 2012), 0);
  EXPECT_EQ(JQQDAT(1, 13, 2012), 1);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("(rev)\n"), std::string::npos);
  EXPECT_NE(out.find("(   0)\n"), std::string::npos);
  EXPECT_NE(out.find("(  29)\n"), std::string::npos);
  EXPECT_NE(out.find("(  13)\n"), std::string::npos);
  EXPECT_EQ(state().core.warningCount, 4);
}

// GETVER and GETPLV work at level 0 without any warning.
TEST_F(WarningsTest, VersionQueriesNeedNoLevel) {
  float v = 0;
  int n = 0;
  EXPECT_EQ(printed([] {
              float x;
              int m;
              GETVER(x);
              GETPLV(m);
            }),
            "");
  GETVER(v);
  GETPLV(n);
  EXPECT_FLOAT_EQ(v, 10.2f);
  EXPECT_EQ(n, 7);
}

}  // namespace
}  // namespace miralt::detail
