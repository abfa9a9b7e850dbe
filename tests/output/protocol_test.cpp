/*
 * Tests the framed block that MIRFIN prints at the end of a plot: its records, the file lines that
 * protocolRecords picks by mode, and where warnings and the block go once WRNDST sends warnings to
 * the error file. The fixture fixes the clock at 7 March 2026, 09:05:04, so the Date and Time
 * fields are known. It releases the clock afterwards so that later tests see the real time.
 */
#include "run/protocol.h"

#include "core/date_time.h"
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "device/primitives.h"
#include "miralt.h"
#include "output_test_support.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;

class ProtocolTest : public miralt::testing::LibraryTest {
 protected:
  ProtocolTest() {
    std::tm moment{};
    // tm_mon counts from zero, so 2 gives the 07.03.2026 of the expected block.
    moment.tm_year = 2026 - 1900, moment.tm_mon = 2, moment.tm_mday = 7;
    moment.tm_hour = 9, moment.tm_min = 5, moment.tm_sec = 4;
    fixClock(&moment);
  }
  // Passing nullptr lifts the fixed clock.
  ~ProtocolTest() override { fixClock(nullptr); }
};

TEST_F(ProtocolTest, BlockAfterAMetafilePlot) {
  MIRINI();
  // The move starts the polyline; only the 120 draws count as vectors, although a move follows
  // every fortieth draw.
  XJDRAW(0.f, 0.f, 3);
  for (int i = 0; i < 120; ++i) {
    XJDRAW(static_cast<float>(i), 10.f, 2);
    if (i % 40 == 0) XJDRAW(0.f, 20.f, 3);  // moves are not counted
  }
  // One warning raised directly appears as Warnings: 1.
  WARNIN(36);
  const std::string expected =
      "   \n"
      "  <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n"
      "  <<                END  OF  MIRALT / VERSION 10.2.7              <<\n"
      "  <<  Date    : 07.03.2026  Time    : 09:05:04  Pageformat: DA4L  <<\n"
      "  <<  Vectors : 120         Warnings: 1         Fileformat: GKSM  <<\n"
      "  <<  Metafile: MIRALT.MET                                        <<\n"
      "  <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n"
      "   \n";
  // Every framed record is 68 characters wide; without SETFIL the GKSM plot goes to MIRALT.MET.
  EXPECT_EQ(printed([] { MIRFIN(); }), expected);
}

TEST_F(ProtocolTest, FileRecordsByMode) {
  giveFirstUseValues();
  state().device.plotFileName = "MIRALT_1.PSC";
  state().core.errorFileName = "miralt.err";
  const std::string plot = "  <<  Metafile: MIRALT_1.PSC                                      <<";
  const std::string none = "  <<  Metafile:                                                   <<";
  const std::string error = "  <<  Err-file: miralt.err                                        <<";
  struct Case {
    int mode;
    std::vector<std::string> files;
  } cases[] = {{0, {none}}, {1, {plot}}, {10, {error}}, {11, {plot, error}}};
  for (const Case& c : cases) {
    const std::vector<std::string> records = protocolRecords(c.mode);
    // Seven records are fixed: the blank, the border, the title, the date and vector rows, the
    // closing border and the blank.
    ASSERT_EQ(records.size(), 7 + c.files.size()) << c.mode;
    // The file lines sit after the first five records and before the closing border and blank.
    EXPECT_EQ(std::vector<std::string>(records.begin() + 5, records.end() - 2), c.files);
    // Only the blank first and last records are exempt from the 68-character width.
    for (std::size_t i = 1; i + 1 < records.size(); ++i) EXPECT_EQ(records[i].size(), 68u);
  }
}

TEST_F(ProtocolTest, ErrorFileTakesWarningsAndIsNamedInTheProtocol) {
  WRNDST("FILE");
  MIRINI();
  const std::string console = printed([] {
    WARNIN(36);
    MIRFIN();
  });
  EXPECT_NE(console.find("  <<  Err-file: miralt.err "), std::string::npos) << console;
  // The warning went to miralt.err, not to the console.
  EXPECT_EQ(console.find(" <<<< Warning"), std::string::npos);
  // Named after the last routine that checked its level (a setter of RESALL).
  EXPECT_EQ(miralt::testing::readFile("miralt.err").rfind(" <<<< Warning  36: File error in ", 0),
            0u);
  // After MIRFIN the error file is closed.
  EXPECT_EQ(state().core.errorFile, nullptr);
}

TEST_F(ProtocolTest, ErrorDeviceShowsTheFramedRecordsAsOneMessage) {
  WRNDST("FILE");
  MIRINI();
  const std::string console = printed([] {
    WARNIN(36);
    MIRFIN();
  });
  const std::vector<std::string> records = protocolRecords(11);
  std::string framed;
  // The console shows records 1 through size-2, each followed by a newline, without the blank
  // records around them.
  for (std::size_t i = 1; i + 1 < records.size(); ++i) framed += records[i] + "\n";
  EXPECT_EQ(console, framed);
  EXPECT_NE(console.find("  <<  Err-file: miralt.err "), std::string::npos) << console;
}

}  // namespace
}  // namespace miralt::detail
