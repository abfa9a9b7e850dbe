/*
 * Checks that each plot setting routine refuses bad keywords, out-of-range numbers and axis
 * strings that name no axis. settings() prints every field these routines reach into one string,
 * and each test compares that string before and after a call, so any field a refused call touches
 * shows up as a difference. Each refused call must print one "Incorrect parameter" warning. A full
 * round of valid calls followed by MIRFIN and MIRINI must bring the string back to its starting
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "plot_settings/plot_fixture.h"

namespace miralt::testing {
namespace {

// Every plot setting these routines reach, as one text: a refused call must leave it alone.
std::string settings() {
  // Fields are separated by spaces and groups by '|', so "1 23" and "12 3" stay different texts.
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
  o << a.crossed << ' ' << a.majorTick << ' ' << a.minorTick << ' ' << a.frameThickness << ' '
    << a.frameColour << ' ' << a.centring << ' ';
  // Each side flag and each per-axis record is included, so a call aimed at one axis that changes
  // another is caught.
  for (int side : a.sides) o << side << ' ';
  for (const detail::AxisSettings& x : a.axes) {
    o << x.tickPosition << ' ' << x.labelPosition << ' ' << x.labelOrientation << ' '
      << x.labelAlignment << ' ' << x.labelDistance << ' ' << x.nameDistance << ' '
      << x.nameAlignment << ' ' << x.labelType << ' ' << x.userLabels.size() << ' ';
    for (int c : x.colours) o << c << ' ';
  }
  for (const detail::DateLabelForm& f : a.dateForms) {
    o << f.dayForm << f.monthForm << f.yearForm << f.language << f.order << f.separator
      << f.upperCase << f.labelInterval << f.tickInterval << ' ';
  }
  const detail::ImageState& im = s.image;
  o << '|' << im.trueColour << ' ' << im.crop << ' ' << im.boxOn << ' ' << im.boxX << ' '
    << im.boxY << ' ' << im.boxWidth << ' ' << im.boxHeight << ' ' << im.transparency;
  return o.str();
}

// routine is both the trace label and the name the warning text must contain.
struct BadCall {
  const char* routine;
  std::function<void()> call;
};

TEST_F(PlotTest, BadKeywordsAndValuesWarnAndChangeNothing) {
  // A NaN fails every ordered comparison, so these cases check that the range tests reject it. The
  // lambdas capture it by value.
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
      {"AXSCRS", [] { AXSCRS("DIAGONAL"); }},
      {"AXSIDE", [] { AXSIDE(4, 2, 5, 4); }},
      {"AXSIDE", [] { AXSIDE(-1, 2, 2, 4); }},
      {"TICPOS", [] { TICPOS("OVER", "XY"); }},
      {"TICLEN", [] { TICLEN(-1, 10); }},
      {"TICLEN", [] { TICLEN(10, 20000); }},
      {"LABPOS", [] { LABPOS("ABOVE", "X"); }},
      {"LABROT", [] { LABROT("LEFT", "Y"); }},
      {"LABALN", [] { LABALN("CENT", "Y"); }},
      {"LABDST", [] { LABDST(-5, "X"); }},
      {"NAMDST", [] { NAMDST(10001, "Y"); }},
      {"NAMALN", [] { NAMALN("MIDDLE", "X"); }},
      {"AXSCLR", [] { AXSCLR(3, "FRAME", "X"); }},
      {"AXSCLR", [] { AXSCLR(-2, "ALL", "X"); }},
      {"FRMTHK", [] { FRMTHK(1001); }},
      {"FRMCLR", [] { FRMCLR(-5); }},
      {"LABELS", [] { LABELS("USR", "X"); }},
      {"DATFMT", [] { DATFMT("WEEKDAY", "SHORT", "4DIG", "X"); }},
      {"DATFMT", [] { DATFMT("NUMBER", "ROMAN", "4DIG", "X"); }},
      {"DATFMT", [] { DATFMT("NUMBER", "SHORT", "3DIG", "X"); }},
      {"DATORD", [] { DATORD("DDD", "X"); }},
      {"DATSEP", [] { DATSEP("--", "X"); }},
      {"DATLNG", [] { DATLNG("FRENCH"); }},
      {"DATCAS", [] { DATCAS("LOWER"); }},
      {"DATINT", [] { DATINT(8, 0, "X"); }},
      {"DATINT", [] { DATINT(0, -1, "X"); }},
      {"IMGTRU", [] { IMGTRU("TRUE"); }},
      {"IMGBOX", [] { IMGBOX(-1, 0, 10, 10); }},
      {"IMGBOX", [] { IMGBOX(0, 0, 0, 10); }},
      {"IMGCRP", [] { IMGCRP("YES"); }},
      {"IMGTRN", [] { IMGTRN("WHITE"); }},
      // An axis string that names no axis.
      {"TICPOS", [] { TICPOS("IN", "W"); }},
      {"LABDST", [] { LABDST(40, ""); }},
      {"AXSCLR", [] { AXSCLR(3, "ALL", "ABC"); }},
      {"USRLAB", [] { USRLAB("a|b", "Q"); }},
      {"DATSEP", [] { DATSEP("/", "W"); }},
      {"LABHGT", [] { LABHGT(30, "W"); }},
  };
  // The snapshot and warning count are taken just before each call, so an earlier refusal cannot
  // hide a later change.
  for (const BadCall& c : calls) {
    SCOPED_TRACE(c.routine);
    const std::string before = settings();
    const int warnings = detail::state().core.warningCount;
    const std::string out = printed(c.call);
    EXPECT_NE(out.find(std::string("Incorrect parameter in ") + c.routine + "!"),
              std::string::npos)
        << out;
    // The count must rise by exactly one, so a bad call warns once, not once per bad argument or
    // axis letter.
    EXPECT_EQ(detail::state().core.warningCount, warnings + 1);
    EXPECT_EQ(settings(), before);
  }
}

// Equal control characters get their own numbered warning instead of the generic one; it is
// matched in full, and the call must still change nothing.
TEST_F(PlotTest, EqualControlCharactersAreRefused) {
  const std::string before = settings();
  EXPECT_EQ(printed([] { EXPCHR("^", "^", "!"); }),
            " <<<< Warning  57: Control characters must be different in EXPCHR!\n");
  EXPECT_EQ(settings(), before);
}

TEST_F(PlotTest, PlotSettingsGoBackToTheirDefaultsAtMirini) {
  // The fixture's starting state is taken as the defaults that MIRINI must restore.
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
  AXSCRS("CROSS");
  AXSIDE(1, 2, 3, 4);
  TICPOS("IN", "XY");
  TICLEN(10, 5);
  LABPOS("SHIFT", "X");
  LABROT("UP", "Y");
  LABALN("LEFT", "Y");
  LABDST(40, "X");
  NAMDST(40, "X");
  NAMALN("END", "X");
  AXSCLR(3, "ALL", "XY");
  FRMTHK(3);
  FRMCLR(4);
  USRLAB("a|b", "X");
  LABELS("USER", "X");
  CENTRE();
  DATFMT("LONG", "LONG", "2DIGITS", "XY");
  DATORD("YMD", "X");
  DATSEP("/", "X");
  DATLNG("SPANISH");
  DATCAS("UPPER");
  DATINT(3, 2, "X");
  IMGTRU("ON");
  IMGBOX(1, 2, 3, 4);
  IMGCRP("ON");
  IMGTRN("ON");
  // Every setter above must have changed something, or the final comparison would pass even if
  // MIRINI restored nothing.
  EXPECT_NE(settings(), defaults);
  // MIRFIN's output is captured and dropped, and METAFL runs before MIRINI opens the next plot.
  printed(MIRFIN);
  METAFL("SVG");
  MIRINI();
  EXPECT_EQ(settings(), defaults);
}

}  // namespace
}  // namespace miralt::testing
