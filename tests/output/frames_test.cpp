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
using FramesTest = miralt::testing::LibraryTest;

// The HP-GL items of an A4 sheet (4 device units per plot unit, y from the bottom) that
// follow the " SP1;" line and MIRINI's foreground colour, without the closing move to the
// origin.
template <class Drawing>
std::string hpglItems(Drawing drawing) {
  METAFL("HPA4");
  MIRINI();
  drawing();
  printed([] { MIRFIN(); });
  std::string items;
  const std::vector<std::string> records = recordsOf("MIRALT.HPG");
  for (std::size_t i = 1; i < records.size(); ++i) items += trimmed(records[i]);
  const std::string start = "SP1;", ending = "PU0,8396;PU0,0;";
  EXPECT_EQ(items.substr(0, start.size()), start);
  EXPECT_EQ(items.substr(items.size() - ending.size()), ending);
  return items.substr(start.size(), items.size() - ending.size() - start.size());
}

TEST_F(FramesTest, PageBorder) {
  EXPECT_EQ(hpglItems([] { PAGERA(); }),
            "PU0,8396;PD0,0;PD11876,0;PD11876,8396;PD0,8396;");
  EXPECT_EQ(printed([] { PAGERA(); }),
            " <<<< Warning   3: Incorrect level in PAGERA!   (   0)\n");
}

TEST_F(FramesTest, NestedFrames) {
  struct Case {
    int nx, ny, nw, nh, nthk;
    float angle;
    const char* items;
  } cases[] = {
      // Outwards: the first rectangle on the edge, the second one unit outside.
      {10, 20, 3, 2, 2, 0.f,
       "PU40,8316;PD48,8316;PD48,8312;PD40,8312;PD40,8316;"
       "PU36,8320;PD52,8320;PD52,8308;PD36,8308;PD36,8320;"},
      // Inwards, and no further than the frame can shrink.
      {10, 20, 3, 2, -3, 0.f, "PU40,8316;PD48,8316;PD48,8312;PD40,8312;PD40,8316;"},
      // Turned counter-clockwise about the upper left corner.
      {10, 20, 3, 2, 1, 90.f, "PU40,8316;PD40,8324;PD44,8324;PD44,8316;PD40,8316;"},
  };
  for (const Case& c : cases) {
    miralt::testing::ScratchDir dir;
    state() = State{};
    EXPECT_EQ(hpglItems([&] { DFRAME(c.nx, c.ny, c.nw, c.nh, c.nthk, c.angle); }), c.items)
        << c.nthk << " " << c.angle;
  }
}

}  // namespace
}  // namespace miralt::detail
