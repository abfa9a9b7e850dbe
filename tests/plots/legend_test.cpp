// Legends: the entries the curves record, their layout and the bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>
#include <set>

#include "device/platform/raster_buffer.h"
#include "plot_fixture.h"

namespace miralt::testing {
namespace {

class LegendTest : public PlotTest {
 protected:
  LegendTest() { axes(); }
  // Sets colour, line type, symbol and mode in that order, then draws one two-point curve, so the
  // legend entry that curve records carries exactly these settings.
  void curve(int colour, int type, int symbol, std::string_view mode) {
    SETCLR(colour);
    LINTYP(type);
    CRVSYM(symbol);
    CRVMOD(mode);
    const float x[] = {1.f, 9.f}, y[] = {-0.5f, 0.5f};
    CURVE(x, y, 2);
  }
  // Entries are indexed from 0 here, while LEGTXT numbers them from 1.
  const detail::CurveState& curves() const { return detail::state().line.curve; }
};

// Entries fill in the order the curves are drawn; index 2 staying unrecorded shows that each curve
// takes exactly one entry.
TEST_F(LegendTest, CurvesRecordTheirEntriesForTheWholePage) {
  curve(2, 0, 0, "LINE");
  curve(3, 2, 9, "BOTH");
  const auto& e = curves().legend;
  EXPECT_EQ(e[0].recorded, 1);
  EXPECT_EQ(e[0].colour, 2);
  EXPECT_EQ(e[0].dashCount, 1);
  EXPECT_EQ(e[1].colour, 3);
  // Line type 2 is expected to store two dash lengths, the second being 10, and mode "BOTH" is
  // stored as 2.
  EXPECT_EQ(e[1].dashCount, 2);
  EXPECT_EQ(e[1].dash[1], 10);
  EXPECT_EQ(e[1].symbol, 9);
  EXPECT_EQ(e[1].mode, 2);
  EXPECT_EQ(e[2].recorded, 0);
  // A new axis system keeps them; LEGRES forgets them and starts at entry 1 again.
  ENDGRF();
  axes();
  // Index 1 survives ENDGRF and the new axes(); only LEGRES clears it.
  EXPECT_EQ(curves().legend[1].recorded, 1);
  LEGRES();
  EXPECT_EQ(curves().legend[0].recorded, 0);
  // After LEGRES the next curve takes index 0 again, and index 1 stays unrecorded.
  curve(4, 0, 1, "SYMBOL");
  EXPECT_EQ(curves().legend[0].colour, 4);
  EXPECT_EQ(curves().legend[1].recorded, 0);
}

TEST_F(LegendTest, LegendShowsEachEntryInItsColourInsideTheCorner) {
  curve(2, 0, 0, "LINE");
  curve(3, 2, 9, "SYMBOL");
  curve(4, 0, 0, "LINE");  // no text: left out
  LEGTXT("first", 1);
  LEGTXT("second", 2);
  LEGTIT("Title");
  // With colour 1 in force, LEGEND is expected to draw in colour 1 and in the colours of the two
  // entries with text; colour 4 of the entry without text must not appear, and colour 1 is current
  // again afterwards.
  SETCLR(1);
  device->points.clear();
  device->colours.clear();
  EXPECT_EQ(printed([] { LEGEND(); }), "");
  std::set<int> colours;
  for (const ColourCall& c : device->colours) colours.insert(c.value);
  EXPECT_EQ(colours, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(detail::state().colour.current, 1);
  // Everything lies in the upper right corner of the axis system (350..2349, 276..1425).
  const Box b = boxOf(device->points);
  EXPECT_GT(b.x1, 1350.f);
  EXPECT_LT(b.x2, 2349.f);
  EXPECT_GT(b.y1, 276.f);
  EXPECT_LT(b.y2, 850.f);
  EXPECT_EQ(detail::state().line.dashCount, 1);  // the dashed sample left no trace

  // "RIGHT" moves the whole legend past the axis system's right edge at 2349.
  LEGPOS("RIGHT");
  device->points.clear();
  LEGEND();
  EXPECT_GT(boxOf(device->points).x1, 2349.f);
  // LEGXY sets where the legend's smallest x and y land, here within half a unit of (100, 100).
  LEGXY(100, 100);
  device->points.clear();
  LEGEND();
  EXPECT_NEAR(boxOf(device->points).x1, 100.f, 0.5f);
  EXPECT_NEAR(boxOf(device->points).y1, 100.f, 0.5f);
}

TEST_F(LegendTest, BackgroundTakesAnyColour) {
  curve(2, 0, 0, "LINE");
  LEGTXT("a curve", 1);
  // Colour 5 is neither the current colour nor a curve's colour, so a colour call with 5 can only
  // come from the background.
  LEGBGD(5);
  device->colours.clear();
  EXPECT_EQ(printed([] { LEGEND(); }), "");
  bool filled = false;
  for (const ColourCall& c : device->colours) filled = filled || c.value == 5;
  EXPECT_TRUE(filled);
}

// The legend on a raster page: its texts and frame look the same whatever LINWID and line
// type the caller has, and the caller has them again afterwards.
using LegendRasterTest = LibraryTest;

TEST_F(LegendRasterTest, LegendKeepsToTextWidthAndGivesTheLineStateBack) {
  METAFL("VIRT");
  MIRINI();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  LINTYP(2);
  const float x[] = {1.f, 9.f}, y[] = {-0.5f, 0.5f};
  CURVE(x, y, 2);
  LEGTXT("a dashed curve", 1);
  LEGTIT("Legend");
  const detail::RasterBuffer& r = *detail::state().device.device->raster();
  // Erases the page, sets width and type, draws the legend and flushes the pending line with
  // QQSTRK, so the raster holds every stroke before layer 0 is read in full. It then checks that
  // the caller's width, type and dash count were given back: 1 dash for type 0, 4 for type 3, else
  // 2.
  auto legendPixels = [&](int width, int type) {
    ERASE();
    LINWID(width);
    LINTYP(type);
    LEGEND();
    detail::QQSTRK();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(r.width()) * r.height());
    EXPECT_TRUE(r.qqvrdr(pixels.data(), 0, 0, r.width(), r.height(), 0));
    const detail::LineState& l = detail::state().line;
    EXPECT_EQ(l.width, width);
    EXPECT_EQ(l.lineType, type);
    EXPECT_EQ(l.dashCount, type == 0 ? 1 : type == 3 ? 4 : 2);
    return pixels;
  };
  const auto plain = legendPixels(1, 0);
  // The plain picture is not all zero, so the comparison below compares a drawn legend.
  EXPECT_NE(std::count(plain.begin(), plain.end(), 0), static_cast<long>(plain.size()));
  // A width of 9 and type 3 must give the same pixels, byte for byte.
  EXPECT_TRUE(legendPixels(9, 3) == plain);
  printed(MIRFIN);
}

TEST_F(LegendTest, BadLegendInputWarns) {
  EXPECT_EQ(printed([] {
              LEGTXT("x", 0);
              LEGTXT("x", 101);
              LEGPOS("MIDDLE");
              LEGFRM(-1);
              LEGFRM(1001);  // one rectangle per unit: bounded as the axis frame
              LEGXY(100001, 0);  // beyond any page: the box sums would leave the integers
              LEGXY(0, INT_MAX);
              LEGBGD(-2);
              LEGEND();
            }),
            " <<<< Warning   2: Incorrect parameter in LEGTXT!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in LEGTXT!   ( 101)\n"
            " <<<< Warning   2: Incorrect parameter in LEGPOS!   (MIDDLE)\n"
            " <<<< Warning   2: Incorrect parameter in LEGFRM!   (  -1)\n"
            " <<<< Warning   2: Incorrect parameter in LEGFRM!   (1001)\n"
            " <<<< Warning   2: Incorrect parameter in LEGXY!   (  100001)\n"
            " <<<< Warning   2: Incorrect parameter in LEGXY!   (********)\n"
            " <<<< Warning   2: Incorrect parameter in LEGBGD!   (  -2)\n"
            " <<<< Warning 182: No legend entry of a curve has a text in LEGEND!\n");
  EXPECT_EQ(detail::state().axis.legend.position, 1);  // the bad corners changed nothing
  // One recorded curve but texts for entries 1 and 2: LEGEND warns once with the count of curves,
  // 1.
  curve(2, 0, 0, "LINE");
  LEGTXT("a curve", 1);
  LEGTXT("no curve", 2);
  EXPECT_EQ(printed([] { LEGEND(); }),
            " <<<< Warning  42: More legend lines than calls to curve in LEGEND!   (   1)\n");
  // With the curve above, these 101 make 102 curves, two past the 100 entries, yet the warning is
  // printed only once.
  std::string out = printed([&] {
    for (int i = 1; i < 102; ++i) curve(2, 0, 0, "LINE");
  });
  EXPECT_EQ(out, " <<<< Warning 181: More curves than legend entries (100): the rest stay out of the "
                 "legend in CURVE!\n");
}

}  // namespace
}  // namespace miralt::testing
