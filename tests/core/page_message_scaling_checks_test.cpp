// Bad keywords and values of the page, output, message and scaling settings: each gives the
// "Incorrect parameter" warning in its own name and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"
#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt {
namespace {

using SettingChecksTest = testing::LibraryTest;

// routine is the name the warning line must carry; call makes one call that must be refused.
struct Case {
  const char* routine;
  std::function<void()> call;
};

// What the scaling routines set, for comparing before and after.
std::string scalingSettings() {
  // Each field is appended as decimal text, so a change to any listed field changes the string.
  // Fields not listed here are not compared.
  const detail::AxisState& a = detail::state().axis;
  std::string s;
  for (const detail::AxisSettings& x : a.axes)
    s += std::to_string(x.scaling) + std::to_string(x.logLabelForm) + std::to_string(x.digits);
  for (const detail::AxisScale& x : a.scale)
    s += std::to_string(x.automatic) + std::to_string(x.recorded) + std::to_string(x.dataMaximum);
  s += std::to_string(a.automaticAxes[0]) + std::to_string(a.automaticAxes[1]);
  s += std::to_string(a.logSubstitute) + std::to_string(a.substituteValue);
  s += std::to_string(a.clipMode) + std::to_string(a.circleGiven) + std::to_string(a.clipMargin);
  return s;
}

void expectRefused(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    // Snapshots the run settings and the scaling fields before the call, so the comparisons after
    // it show the refusal left them unchanged.
    const detail::RunSettings run = detail::state().run;
    const std::string scaling = scalingSettings();
    const std::string line = testing::printed(c.call);
    // rfind at position 0 matches only at the start, so the output must begin with this prefix.
    // Whatever follows the "!", such as a value, is not checked.
    EXPECT_EQ(line.rfind(std::string(" <<<< Warning   2: Incorrect parameter in ") + c.routine + "!",
                         0),
              0u)
        << line;
    // Exactly one newline means a single warning line and no other output.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_TRUE(detail::state().run == run);
    EXPECT_EQ(scalingSettings(), scaling);
  }
}

TEST_F(SettingChecksTest, BadKeywordsAndValuesChangeNothing) {
  const float xy[] = {1.f, 2.f};
  expectRefused({
      {"PAGFMT", [] { PAGFMT("DA6L"); }},
      {"PAGFMT", [] { PAGFMT("DA4"); }},
      {"PAGSIZ", [] { PAGSIZ(0, 2000); }},
      {"PAGSIZ", [] { PAGSIZ(3000, 50000); }},
      {"PAGORG", [] { PAGORG("MIDDLE"); }},
      {"WINGEO", [] { WINGEO(-1, 10, 400, 300); }},
      {"WINGEO", [] { WINGEO(-5, -5, 400, 300); }},
      {"WINGEO", [] { WINGEO(0, 0, 1, 300); }},
      {"PIXSIZ", [] { PIXSIZ(1600, 0); }},
      {"PIXSIZ", [] { PIXSIZ(70000, 1131); }},
      {"FILVER", [] { FILVER(0, "_"); }},
      {"FILVER", [] { FILVER(7, "_"); }},
      {"FILVER", [] { FILVER(4, "."); }},
      {"PSBGND", [] { PSBGND("WHITE"); }},
      {"HPGINI", [] { HPGINI("YES"); }},
      {"TRUCLR", [] { TRUCLR("24BIT"); }},
      {"WRNMOD", [] { WRNMOD("QUIET"); }},
      {"WRNDST", [] { WRNDST("PRINTER"); }},
      {"ERRFIL", [] { ERRFIL("x.err", "OLD"); }},
      {"ERRFIL", [] { ERRFIL("   ", "NEW"); }},
      {"PROMOD", [] { PROMOD("SHORT"); }},
      {"CHKMOD", [] { CHKMOD("MAYBE"); }},
  });
  // The scaling routines only work between MIRINI and GRAF (see the next test), so the plot is
  // opened here on the VIRT file after the settings that belong before MIRINI.
  METAFL("VIRT");
  PROMOD("OFF");
  MIRINI();
  expectRefused({
      {"AXSTYP", [] { AXSTYP("LN", "X"); }},
      {"AXSTYP", [] { AXSTYP("LOG", "W"); }},
      {"LOGLAB", [] { LOGLAB("TEN", "XY"); }},
      {"LOGLAB", [] { LOGLAB("EXPO", ""); }},
      {"LOGSUB", [] { LOGSUB(0.f); }},
      {"LOGSUB", [] { LOGSUB(-1.f); }},
      {"AUTSCL", [&] { AUTSCL(xy, xy, 0); }},
      {"AUTAXS", [] { AUTAXS("Z"); }},
      {"CLPMOD", [] { CLPMOD("OVAL"); }},
      {"CLPCIR", [] { CLPCIR(100, 100, 0); }},
      {"CLPMRG", [] { CLPMRG(-5000); }},
  });
  // GRAF raises the level to 2, which GETSCL needs, so a GETSCL refused for its keyword can be
  // told apart from one refused for its level.
  GRAF(0, 10, 0, 2, 0, 10, 0, 2);
  float a = 7.f, e = 7.f, first = 7.f, step = 7.f;
  expectRefused({
      {"GETSCL", [&] { GETSCL(a, e, first, step, "XY"); }},
      {"GETSCL", [&] { GETSCL(a, e, first, step, "Z"); }},
  });
  // All four outputs still hold 7, so a refused GETSCL writes none of them.
  EXPECT_EQ(a + e + first + step, 28.f);
  MIRFIN();
}

// Each level warning prints the current level in the value field: 0, then 1, then 2.
TEST_F(SettingChecksTest, LevelsOfTheRunAndScalingSettings) {
  // The page settings belong before MIRINI, the scaling settings between MIRINI and GRAF;
  // the message settings work at any level.
  METAFL("VIRT");
  PROMOD("OFF");
  EXPECT_EQ(testing::printed([] { AXSTYP("LOG", "X"); }),
            " <<<< Warning   3: Incorrect level in AXSTYP!   (   0)\n");
  MIRINI();
  EXPECT_EQ(testing::printed([] { PIXSIZ(100, 100); }),
            " <<<< Warning   3: Incorrect level in PIXSIZ!   (   1)\n");
  // The PIXSIZ refused at level 1 left the pixel width at its default of 0.
  EXPECT_EQ(detail::state().run.pixelWidth, 0);
  GRAF(0, 10, 0, 2, 0, 10, 0, 2);
  EXPECT_EQ(testing::printed([] { CLPMRG(5); }),
            " <<<< Warning   3: Incorrect level in CLPMRG!   (   2)\n");
  // WRNMOD is accepted at level 2: it prints nothing and clears warningsOn.
  EXPECT_EQ(testing::printed([] { WRNMOD("OFF"); }), "");
  EXPECT_EQ(detail::state().run.warningsOn, 0);
  MIRFIN();
}

}  // namespace
}  // namespace miralt
