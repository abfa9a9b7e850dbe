/*
 * Tests how METAFL, SCRMOD, SETFIL and FILMOD choose an output and how MIRINI and MIRFIN then
 * settle it: device codes, stored keywords, the effective screen mode, plot-file names and default
 * extensions. Each case calls the public routines and reads the library's state through state();
 * printed captures the console so warnings are compared character for character. Selection works
 * at level 0, MIRINI raises the level to 1 and MIRFIN lowers it again, so every case that opens a
 * plot closes it before the next one.
 */
#include <filesystem>
#include <fstream>

#include "run/output_selection.h"
#include "core/state.h"
#include "miralt.h"
#include "output_test_support.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;
using SelectionTest = miralt::testing::LibraryTest;

// Keywords match in any case. The stored keyword is upper case and padded with spaces to four
// characters ("CGM ", "PS  "). A longer word such as "postscript" is accepted when its first four
// letters name a format.
TEST_F(SelectionTest, MetaflKeywords) {
  struct Case {
    const char* keyword;
    int code;
    const char* stored;
  } cases[] = {{"cons", 80, "CONS"},    {"XWND", 80, "XWND"}, {"MET5", 80, "MET5"},
               {"xwin", 72, "XWIN"},    {"XWI1", 72, "XWI1"}, {"xwi8", 79, "XWI8"},
               {"gksm", 201, "GKSM"},   {"CGM", 211, "CGM "}, {"wmf", 221, "WMF "},
               {"hpgl", 301, "HPGL"},   {"hpa4", 402, "HPA4"}, {"HPA1", 405, "HPA1"},
               {"post", 501, "POST"},   {"pscl", 502, "PSCL"}, {"eps", 503, "EPS "},
               {"ps", 504, "PS  "},     {"pdf", 511, "PDF "}, {"tiff", 601, "TIFF"},
               {"virt", 603, "VIRT"},   {"gif", 607, "GIF "}, {"java", 701, "JAVA"},
               {"svg", 801, "SVG "},    {"ipe", 802, "IPE "}, {"postscript", 501, "POST"}};
  for (const Case& c : cases) {
    // A valid selection prints nothing.
    EXPECT_EQ(printed([&] { METAFL(c.keyword); }), "") << c.keyword;
    EXPECT_EQ(state().core.deviceCode, c.code) << c.keyword;
    EXPECT_EQ(state().core.formatKeyword, c.stored) << c.keyword;
  }
}

// A refused keyword warns with warning 2 and keeps the previous choice: after "hpa3" (403), "ptx"
// leaves 403. "gl" still warns but sets code 80, and both refusals count as warnings.
TEST_F(SelectionTest, MetaflRefusals) {
  METAFL("hpa3");
  EXPECT_EQ(printed([] { METAFL("ptx"); }),
            " <<<< Warning   2: Incorrect parameter in METAFL!   (ptx)\n");
  EXPECT_EQ(state().core.deviceCode, 403);

  EXPECT_EQ(printed([] { METAFL("gl"); }),
            " <<<< Warning 181: OPENGL is not supported in METAFL!\n");
  EXPECT_EQ(state().core.deviceCode, 80);
  EXPECT_EQ(state().core.warningCount, 2);
}

// NORE and ERAS both give mode 0, and "reverse" is read as REVE. The three-letter "rev" is
// refused, so the mode stays 2 from the case before.
TEST_F(SelectionTest, ScreenModes) {
  struct Case {
    const char* keyword;
    int mode;
  } cases[] = {{"NOER", 1}, {"REVE", 2}, {"NORE", 0}, {"AUTO", 4}, {"ERAS", 0}, {"reverse", 2}};
  for (const Case& c : cases) {
    SCRMOD(c.keyword);
    EXPECT_EQ(state().core.screenMode, c.mode) << c.keyword;
  }
  EXPECT_EQ(printed([] { SCRMOD("rev"); }),
            " <<<< Warning   2: Incorrect parameter in SCRMOD!   (rev)\n");
  EXPECT_EQ(state().core.screenMode, 2);
}

// MIRINI resolves AUTO by output: 0 for GKSM and POST, 2 for EPS, SVG, IPE and PDF. An explicit
// NOER stays 1. MIRFIN runs inside printed only to swallow its console text.
TEST_F(SelectionTest, EffectiveScreenModeFollowsTheOutput) {
  struct Case {
    const char* mode;
    const char* format;
    int effective;
  } cases[] = {{"AUTO", "GKSM", 0}, {"AUTO", "POST", 0}, {"AUTO", "EPS", 2},
               {"AUTO", "SVG", 2},  {"AUTO", "IPE", 2},  {"AUTO", "PDF", 2},
               {"NOER", "SVG", 1}};
  for (const Case& c : cases) {
    SCRMOD(c.mode);
    METAFL(c.format);
    MIRINI();
    EXPECT_EQ(state().core.effectiveScreenMode, c.effective) << c.mode << " " << c.format;
    printed([] { MIRFIN(); });
  }
}

// At level 1 a second MIRINI, SCRMOD and METAFL each warn with the current level, right-aligned in
// the message, and change nothing. The device code and file name stay, and the screen mode stays 4
// because the refused REVE never applied.
TEST_F(SelectionTest, LevelDiscipline) {
  METAFL("hpa4");
  MIRINI();
  ASSERT_EQ(state().core.level, 1);
  const std::string name = state().device.plotFileName;
  EXPECT_EQ(printed([] { MIRINI(); }),
            " <<<< Warning   3: Incorrect level in MIRINI!   (   1)\n");
  EXPECT_EQ(printed([] { SCRMOD("REVE"); }),
            " <<<< Warning   3: Incorrect level in SCRMOD!   (   1)\n");
  EXPECT_EQ(printed([] { METAFL("GKSM"); }),
            " <<<< Warning   3: Incorrect level in METAFL!   (   1)\n");
  EXPECT_EQ(state().core.deviceCode, 402);
  EXPECT_EQ(state().device.plotFileName, name);
  EXPECT_EQ(state().core.screenMode, 4);

  printed([] { MIRFIN(); });
  EXPECT_EQ(state().core.level, 0);
  // MIRFIN at level 0 is refused the same way.
  EXPECT_EQ(printed([] { MIRFIN(); }),
            " <<<< Warning   3: Incorrect level in MIRFIN!   (   0)\n");
}

// Without METAFL, MIRINI falls back to the GKSM metafile, MIRALT.MET, with these page, axis and
// window defaults.
TEST_F(SelectionTest, MiriniWithoutMetaflWritesTheMetafile) {
  MIRINI();
  EXPECT_EQ(state().core.deviceCode, 201);
  EXPECT_EQ(state().core.formatKeyword, "GKSM");
  EXPECT_EQ(state().device.plotFileName, "MIRALT.MET");
  EXPECT_EQ(state().page.nxp, 2969);
  EXPECT_EQ(state().page.nyp, 2099);
  EXPECT_EQ(state().axis.nxl, 1980);
  EXPECT_EQ(state().axis.nyl, 1400);
  EXPECT_EQ(state().axis.nxa, 494);
  EXPECT_EQ(state().axis.nya, 1799);
  EXPECT_EQ(state().page.windowWidth, 853);
  EXPECT_EQ(state().page.windowHeight, 603);
  printed([] { MIRFIN(); });
}

// QQGFXT overwrites both outputs, as the "xx" and -1 starting values show: the extension for a
// device code and its length. Codes 80, 301 and 603 give an empty extension and 0, which is why
// HPGL's default file is "MIRALT.".
TEST_F(SelectionTest, DefaultExtensions) {
  struct Case {
    int code;
    const char* ext;
  } cases[] = {{201, "met"}, {211, "cgm"}, {402, "hpg"}, {501, "psc"}, {503, "eps"},
               {504, "ps"},  {511, "pdf"}, {602, "img"}, {701, "java"}, {802, "ipe"},
               {80, ""},     {301, ""},    {603, ""}};
  for (const Case& c : cases) {
    std::string ext = "xx";
    int n = -1;
    QQGFXT(c.code, ext, n);
    EXPECT_EQ(ext, c.ext) << c.code;
    EXPECT_EQ(n, static_cast<int>(ext.size())) << c.code;
  }
}

// Plot-file names: the default name, versions of existing files, given names, file modes.
TEST_F(SelectionTest, PlotFileNames) {
  // Each case runs from an empty scratch directory holding the existing files, each containing
  // "old\n".
  struct Case {
    const char* format;
    const char* given;  // SETFIL argument, or nullptr
    const char* mode;   // FILMOD argument, or nullptr
    std::vector<std::string> existing;
    const char* name;      // the settled name, or nullptr when MIRINI refuses
    const char* warning;   // console text
  } cases[] = {
      {"GKSM", nullptr, nullptr, {}, "MIRALT.MET", ""},
      {"HPA2", nullptr, nullptr, {"MIRALT.HPG"}, "MIRALT_1.HPG", ""},
      {"HPGL", nullptr, nullptr, {}, "MIRALT.", ""},
      {"JAVA", nullptr, nullptr, {"MIRALT.java"}, "MIRALT_1.java", ""},
      {"GKSM",
       nullptr,
       nullptr,
       {"MIRALT.MET", "MIRALT_1.MET", "MIRALT_2.MET", "MIRALT_3.MET", "MIRALT_4.MET",
        "MIRALT_5.MET", "MIRALT_6.MET", "MIRALT_7.MET", "MIRALT_8.MET", "MIRALT_9.MET"},
       "MIRAL_10.MET",
       ""},
      {"HPA4", "plots/curve.plt", nullptr, {"plots/curve.plt"}, "plots/curve_1.plt", ""},
      // Versions cut the name between characters: "€" keeps its three bytes or goes whole.
      {"SVG", "\xC3\xBCtf8\xE2\x82\xAC.svg", nullptr, {"\xC3\xBCtf8\xE2\x82\xAC.svg"},
       "\xC3\xBCtf8_1.svg", ""},
      {"HPA4", "curve.plt", "DELE", {"curve.plt"}, "curve.plt", ""},
      {"HPA4", "curve.plt", "BREA", {}, "curve.plt", ""},
      {"HPA4", "curve.plt", "BREA", {"curve.plt"}, nullptr,
       " <<<< Warning 169: Plotfile does exist in MIRINI!\n"},
      {"HPA4", "plots/.plt", nullptr, {"plots/.plt"}, nullptr,
       " <<<< Warning  37: Incorrect filename in MIRINI!\n"},
      {"HPA4", "missing/curve.plt", nullptr, {}, nullptr,
       " <<<< Warning  36: File error in MIRINI!   (missing/curve.plt: No such file or directory)\n"},
  };
  // A fresh state per case keeps the version search and the file mode from leaking between cases.
  // The plots directory exists so that given names inside it can be created.
  for (const Case& c : cases) {
    miralt::testing::ScratchDir dir;
    detail::state() = State{};
    std::filesystem::create_directory("plots");
    for (const std::string& f : c.existing) std::ofstream(f) << "old\n";
    METAFL(c.format);
    if (c.given) SETFIL(c.given);
    if (c.mode) FILMOD(c.mode);
    // A version inserts "_N" before the extension. The tenth drops a stem character so the name
    // keeps its length: MIRALT_9 is followed by MIRAL_10. DELE overwrites an existing file, BREA
    // refuses it with warning 169, an empty stem gives warning 37, and a missing directory gives
    // warning 36 with the system's reason.
    EXPECT_EQ(printed([] { MIRINI(); }), c.warning) << c.format << " " << c.name;
    // On a refusal MIRINI leaves level 0 and opens no device.
    if (!c.name) {
      EXPECT_EQ(state().core.level, 0);
      EXPECT_FALSE(state().device.device);
      continue;
    }
    EXPECT_EQ(state().core.level, 1);
    EXPECT_EQ(state().device.plotFileName, c.name);
    printed([] { MIRFIN(); });
    // MIRFIN wrote the settled file, so it no longer holds the old content.
    EXPECT_NE(miralt::testing::readFile(c.name), "old\n") << c.name;
  }
}

// One SETFIL serves every following plot: each takes the next free version of that name,
// never a version of the previous version ("plot_1_1").
TEST_F(SelectionTest, OneRequestedNameGivesOneSeriesOfVersions) {
  // PNG goes through a device library and HPA4 does not; both must version the name the same way.
  for (const char* format : {"HPA4", "PNG"}) {
    miralt::testing::ScratchDir dir;
    detail::state() = State{};
    METAFL(format);
    SETFIL("plot.out");
    std::vector<std::string> written;
    for (int i = 0; i < 3; ++i) {
      printed([] { MIRINI(); });
      printed([] { MIRFIN(); });
      written.push_back(state().device.plotFileName);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"plot.out", "plot_1.out", "plot_2.out"})) << format;
    for (const std::string& f : written) EXPECT_TRUE(std::filesystem::exists(f)) << f;
  }
}

// Outputs written by a device library keep the record stream closed, although MIRINI reaches level
// 1.
TEST_F(SelectionTest, DeviceLibraryOutputsOpenNoRecordFile) {
  for (const char* format : {"WMF", "PDF", "PNG"}) {
    METAFL(format);
    MIRINI();
    ASSERT_EQ(state().core.level, 1) << format;
    EXPECT_FALSE(state().device.records.isOpen()) << format;
    printed([] { MIRFIN(); });
  }
}

// Code 401 can only be forced into the state. MIRINI then refuses with warning 2, shows the code
// in four columns, and stays at level 0.
TEST_F(SelectionTest, OutputWithoutDeviceIsRefused) {
  METAFL("cons");
  state().core.deviceCode = 401;  // no keyword leads here
  EXPECT_EQ(printed([] { MIRINI(); }),
            " <<<< Warning   2: Incorrect parameter in MIRINI!   ( 401)\n");
  EXPECT_EQ(state().core.level, 0);
}

}  // namespace
}  // namespace miralt::detail
