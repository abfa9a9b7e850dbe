// The writers behind METAFL, MIRINI and MIRFIN, judged by the real readers.
#include <gtest/gtest.h>

#include "device/primitives.h"
#include "line/device_shapes.h"
#include "miralt.h"
#include "support/console.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using EndToEndTest = WriterTest;

TEST_F(EndToEndTest, EveryWriterThroughInitialisationAndTermination) {
  // Ghostscript's bbox device reports HiResBoundingBox only if the file runs. The trailing -c
  // snippet executes an undefined name when operands are left on the stack, so a leftover operand
  // also fails the check, and 2>&1 sends the report through grep.
  const std::string psCheck =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox F -c 'count 0 ne { /left_on_stack cvx exec "
      "} if' 2>&1 | grep -q HiResBoundingBox";
  struct Case {
    const char* keyword;
    const char* file;
    std::string reader;  // F stands for the file
    std::string start;   // the file's first bytes
  };
  const Case cases[] = {
      {"POST", "MIRALT.PSC", psCheck, "%!PS-Adobe-2.0\n"},
      {"PSCL", "MIRALT.PSC", psCheck, "%!PS-Adobe-2.0\n"},
      {"EPS", "MIRALT.EPS", psCheck, "%!PS-Adobe-3.0 EPSF-3.0\n"},
      {"ps", "MIRALT.PS", psCheck, "%!PS-Adobe-2.0\n"},
      {"SVG", "MIRALT.SVG", "xmllint --noout --valid --nonet F && rsvg-convert -o x.png F",
       "<?xml"},
      {"CGM", "MIRALT.CGM", "timeout 5 cgm2ncgm < F >x.ncgm && timeout 20 ctrans -d CTXT x.ncgm | grep -q '^END METAFILE'",
       std::string("\x00\x3F", 2)},
      {"IPE", "MIRALT.IPE", "ipetoipe -xml F x.ipe", "<?xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    // POST and PSCL write the same file, so the earlier case's file is removed. Otherwise a stale
    // file could pass the checks for the next keyword.
    std::filesystem::remove(c.file);
    // METAFL must come before MIRINI on a state as at program start, which MIRINI then leaves at
    // level 1.
    detail::state() = detail::State{};
    METAFL(c.keyword);
    MIRINI();
    ASSERT_EQ(detail::state().core.level, 1);
    // Two colours, a line, a box and a diagonal, so each writer has to emit colour changes, moves
    // and draws.
    detail::QQSCLR(0x010000FF);
    detail::XJDRAW(0.f, 1000.f, 3);
    detail::XJDRAW(2969.f, 1000.f, 2);
    detail::DBOX(1500, 200, 300, 300, 0x01FF0000);
    detail::QQSCLR(0x0100FF00);
    detail::XJDRAW(0.f, 2099.f, 3);
    detail::XJDRAW(2099.f, 0.f, 2);
    // The MIRFIN protocol is captured, and it must name the file that was written.
    const std::string protocol = miralt::testing::printed(MIRFIN);
    EXPECT_NE(protocol.find(std::string("Metafile: ") + c.file), std::string::npos) << protocol;
    const std::string bytes = readFile(c.file);
    EXPECT_TRUE(bytes.starts_with(c.start));
    std::string reader = c.reader, out;
    // Every " F" in the reader command becomes the file name. None of the file names contains "
    // F", so the loop ends.
    for (std::size_t at; (at = reader.find(" F")) != std::string::npos;)
      reader.replace(at, 2, std::string(" ") + c.file);
    EXPECT_EQ(run(reader, out), 0) << reader << "\n" << out;
  }
}

}  // namespace
}  // namespace miralt::testing

namespace miralt::testing {
namespace {

// LINWID on the outputs that can draw wide lines: thin device lines unless the
// hardware-width switch asks for the width, which then skips the software outlines.
TEST_F(EndToEndTest, LineWidthWithAndWithoutTheHardwareSwitch) {
  struct Case {
    const char* keyword;
    const char* file;
    int hardware;
    const char* expected;  // text of the file after LINWID(7)
  };
  const Case cases[] = {
      {"POST", "MIRALT.PSC", 0, " 5.00 cm setlinewidth "},
      {"POST", "MIRALT.PSC", 1, " 14.00 cm setlinewidth "},
      {"SVG", "MIRALT.SVG", 0, "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1.000\">"},
      {"SVG", "MIRALT.SVG", 1, "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"7.000\">"},
      {"IPE", "MIRALT.IPE", 0, "pen=\"0.709\""},
      {"IPE", "MIRALT.IPE", 1, "pen=\"1.984\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.hardware));
    detail::state() = detail::State{};
    std::filesystem::remove(c.file);
    METAFL(c.keyword);
    MIRINI();
    // The switch is set after MIRINI and before LINWID, and with it the device either reports that
    // it draws widths itself or does not.
    LINHRD(c.hardware == 1 ? "ON" : "OFF");
    LINWID(7);
    EXPECT_EQ(detail::state().line.width, 7);
    EXPECT_EQ(detail::state().device.device->drawsWidth(), c.hardware == 1);
    detail::QQSCLR(0x01000000);
    detail::XJDRAW(0.f, 0.f, 3);
    detail::XJDRAW(100.f, 100.f, 2);
    miralt::testing::printed(MIRFIN);  // the protocol stays off the test output
    std::string text = readFile(c.file);
    // Newlines become blanks, so that expected text with blanks around it also matches across line
    // breaks in the file.
    for (std::size_t at; (at = text.find("\n")) != std::string::npos;) text[at] = ' ';
    EXPECT_NE(text.find(c.expected), std::string::npos) << text.substr(text.size() - 400);
  }
}

}  // namespace
}  // namespace miralt::testing
