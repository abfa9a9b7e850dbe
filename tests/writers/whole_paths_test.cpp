// Whole polylines reach each path-writing output as one call; the file must be the one that
// the same points written one by one with pen codes give.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "device/cgm_device.h"
#include "device/ipe_device.h"
#include "device/postscript_device.h"
#include "device/svg_device.h"
#include "writer_test.h"

namespace miralt::testing {
namespace {

using detail::Device;
using detail::RecordBuffer;

struct Polyline {
  std::vector<float> x, y;
  bool continues;
};

// Long runs that overflow every writer's path, runs that continue, a lone move, and a
// colour change (which ends the path) between them.
std::vector<Polyline> script() {
  std::vector<Polyline> out;
  const auto add = [&](int n, float x0, float y0, bool continues) {
    Polyline p{{}, {}, continues};
    for (int i = 0; i < n; ++i) {
      p.x.push_back(x0 + 7.3f * static_cast<float>(i));
      p.y.push_back(y0 + static_cast<float>(i % 3) * 11.6f);
    }
    out.push_back(p);
  };
  add(130, 100.f, 300.f, false);
  add(20, 1100.f, 900.f, true);
  add(3, 50.f, 1500.f, true);  // after the colour change
  add(1, 700.f, 700.f, false);
  add(101, 200.f, 1200.f, false);
  return out;
}

class WholePathsTest : public WriterTest {
 protected:
  WholePathsTest() {
    std::tm moment{};
    moment.tm_year = 126, moment.tm_mon = 11, moment.tm_mday = 13, moment.tm_hour = 10;
    detail::fixClock(&moment);
  }
  ~WholePathsTest() override { detail::fixClock(nullptr); }

  // The script on a started device, whole or point by point; the colour change comes after
  // the second polyline.
  static void play(Device& d, bool whole) {
    const std::vector<Polyline> lines = script();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const Polyline& p = lines[k];
      if (whole) {
        d.polyline(p.x, p.y, p.continues);
      } else {
        for (std::size_t i = 0; i < p.x.size(); ++i)
          d.draw(p.x[i], p.y[i], i == 0 && !p.continues ? 3 : 2);
      }
      if (k == 1) d.colour(3, 3, {0, 0, 255});
    }
    d.finish();
  }


  // One of the path-writing outputs, started on a new file.
  Device& open(int code, const std::string& file) {
    using Kind = RecordBuffer::Kind;
    switch (code) {
      case 501:
        return begin<detail::PostScriptDevice>(code, file, Kind::TextLines, code);
      case 503:  // portrait, so that the points are not turned
        page(2099, 2969);
        return begin<detail::PostScriptDevice>(code, file, Kind::TextLines, code);
      case 801:
        return begin<detail::SvgDevice>(code, file, Kind::TextLines);
      case 802:
        return begin<detail::IpeDevice>(code, file, Kind::TextLines);
      default:
        return begin<detail::CgmDevice>(code, file, Kind::BinaryRecords);
    }
  }
};

TEST_F(WholePathsTest, WritersGiveTheFileOfPointByPointDrawing) {
  for (int code : {501, 503, 801, 802, 211}) {
    SCOPED_TRACE(code);
    play(open(code, "plot"), false);
    const std::string points = readFile("plot");
    play(open(code, "plot"), true);
    EXPECT_GT(points.size(), 1000u);
    EXPECT_EQ(readFile("plot"), points);
    detail::state().page.nxp = 0;  // the next output starts on the default page
  }
}

}  // namespace
}  // namespace miralt::testing
