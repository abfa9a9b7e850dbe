#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "plot_settings/plot_fixture.h"

namespace miralt::testing {
namespace {

// Every plot setting these routines reach, as one text: a refused call must leave it alone.
std::string settings() {
  const detail::State& s = detail::state();
  std::ostringstream o;
  const detail::LineState& l = s.line;
  o << l.capMode << ' ' << l.mitreLimit << ' ' << l.hardwareWidth << ' ' << l.width << ' '
    << l.curve.thickness << ' ' << l.curve.attributeMode << ' ' << l.curve.period << '|';
  const detail::TextState& t = s.text;
  o << t.widthFactor << ' ' << t.spacing << ' ' << t.exponentMode << ' ' << t.exponentChar
    << t.indexChar << t.resetChar << ' ' << t.exponentSize << ' ' << t.exponentShift << '|';
  const detail::AxisState& a = s.axis;
  o << a.titleHeight << ' ' << a.titleJustification << ' ' << a.titlePosition << ' '
    << a.titleDistance << ' ' << a.titleSpacing << ' ' << a.nameHeight << '|';
  return o.str();
}

struct BadCall {
  const char* routine;
  std::function<void()> call;
};

TEST_F(PlotTest, BadKeywordsAndValuesWarnAndChangeNothing) {
  const float nan = std::nanf("");
  const BadCall calls[] = {
      {"LINCAP", [] { LINCAP("POINTED"); }},
      {"MITLIM", [] { MITLIM(0.5f); }},
      {"MITLIM", [=] { MITLIM(nan); }},
      {"LINHRD", [] { LINHRD("YES"); }},
      {"CRVTHK", [] { CRVTHK(0); }},
      {"CRVTHK", [] { CRVTHK(101); }},
      {"ATTMOD", [] { ATTMOD("SYMB"); }},
      {"ATTPER", [] { ATTPER(0); }},
      {"TXTWID", [] { TXTWID(0.f); }},
      {"TXTWID", [=] { TXTWID(nan); }},
      {"TXTSPC", [] { TXTSPC(-2.f); }},
      {"TXTEXP", [] { TXTEXP("MAYBE"); }},
      {"EXPCHR", [] { EXPCHR("^^", "_", "!"); }},
      {"EXPCHR", [] { EXPCHR("^", "", "!"); }},
      {"EXPFAC", [] { EXPFAC(0.f, 0.5f); }},
      {"EXPFAC", [] { EXPFAC(0.8f, -0.1f); }},
      {"TITHGT", [] { TITHGT(-1); }},
      {"TITJUS", [] { TITJUS("MIDDLE"); }},
      {"TITPOS", [] { TITPOS("SIDE"); }},
      {"TITDST", [] { TITDST(20000); }},
      {"TITSPC", [] { TITSPC(0.f); }},
      {"NAMHGT", [] { NAMHGT(0); }},
  };
  for (const BadCall& c : calls) {
    SCOPED_TRACE(c.routine);
    const std::string before = settings();
    const int warnings = detail::state().core.warningCount;
    const std::string out = printed(c.call);
    EXPECT_NE(out.find(std::string("Incorrect parameter in ") + c.routine + "!"),
              std::string::npos)
        << out;
    EXPECT_EQ(detail::state().core.warningCount, warnings + 1);
    EXPECT_EQ(settings(), before);
  }
}

TEST_F(PlotTest, EqualControlCharactersAreRefused) {
  const std::string before = settings();
  EXPECT_EQ(printed([] { EXPCHR("^", "^", "!"); }),
            " <<<< Warning  57: Control characters must be different in EXPCHR!\n");
  EXPECT_EQ(settings(), before);
}

TEST_F(PlotTest, PlotSettingsGoBackToTheirDefaultsAtMirini) {
  const std::string defaults = settings();
  LINCAP("ROUND");
  MITLIM(2.f);
  LINHRD("ON");
  CRVTHK(3);
  ATTMOD("ALL");
  ATTPER(2);
  TXTWID(2.f);
  TXTSPC(0.5f);
  TXTEXP("ON");
  EXPCHR("^", "_", "!");
  EXPFAC(0.5f, 0.5f);
  TITHGT(50);
  TITJUS("LEFT");
  TITPOS("BELOW");
  TITDST(20);
  TITSPC(2.f);
  NAMHGT(50);
  EXPECT_NE(settings(), defaults);
  printed(MIRFIN);
  METAFL("SVG");
  MIRINI();
  EXPECT_EQ(settings(), defaults);
}

}  // namespace
}  // namespace miralt::testing
