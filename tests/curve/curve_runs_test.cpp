// CURVE maps a curve a piece at a time and hands each run between gaps to the line layer
// whole; what reaches the output must be what the point-by-point path drew.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "axis/clipping.h"
#include "axis/scaling.h"
#include "core/state.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "support/console.h"
#include "support/recording_device.h"
#include "support/scratch.h"

namespace miralt::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The line of a curve point by point, as CURVE drew it before it went in runs: each user
// point mapped on its own, a gap at a point not finite as given or mapped.
void pointByPoint(const std::vector<float>& x, const std::vector<float>& y) {
  detail::SCLPAX(0);
  detail::restartDash();
  bool connected = false;
  for (std::size_t k = 0; k < x.size(); ++k) {
    float xp = 0.f, yp = 0.f;
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) {
      connected = false;
      continue;
    }
    detail::QQREL2(x[k], y[k], xp, yp);
    if (!std::isfinite(xp) || !std::isfinite(yp)) {
      connected = false;
    } else if (connected) {
      detail::CONNQQ(xp, yp);
    } else {
      detail::STRTQQ(xp, yp);
      connected = true;
    }
  }
  detail::QQSTRK();
  detail::SCLPAX(1);
}

struct Drawn {
  std::vector<DevicePoint> points;
  std::vector<PolylineCall> polylines;
};

struct Case {
  const char* name;
  std::function<void()> setUp;   // before GRAF
  std::function<void()> inAxes;  // after GRAF
  std::vector<float> x, y;
};

// A damped wave of n points over x 0..10 that overshoots the y range -1..1 and comes back.
Case wave(const char* name, int n, float amplitude) {
  Case c{name, [] {}, [] {}, {}, {}};
  for (int i = 0; i < n; ++i) {
    const float t = 10.f * static_cast<float>(i) / static_cast<float>(n - 1);
    c.x.push_back(t);
    c.y.push_back(amplitude * std::exp(-0.2f * t) * std::cos(3.f * t));
  }
  return c;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  all.push_back(wave("dense, leaving and re-entering the window", 1000, 1.6f));
  all.push_back(wave("a few points", 7, 1.3f));
  {
    Case c = wave("gaps at piece and buffer boundaries", 900, 0.9f);
    for (int k : {0, 1, 99, 100, 101, 255, 256, 257, 511, 512, 899})
      c.y[static_cast<std::size_t>(k)] = kNaN;
    c.x[300] = kInf;
    c.y[301] = -kInf;
    c.x[600] = kNaN, c.x[601] = kNaN, c.x[602] = kNaN;
    all.push_back(c);
  }
  {
    Case c = wave("on the window's edges and repeated points", 600, 1.f);
    for (std::size_t k = 0; k < c.y.size(); ++k) {
      if (k % 50 < 10) c.y[k] = k % 100 < 50 ? 1.f : -1.f;  // along the top and bottom
      if (k % 7 == 0 && k > 0) c.x[k] = c.x[k - 1], c.y[k] = c.y[k - 1];
    }
    c.x[400] = 0.f, c.x[401] = 10.f;
    all.push_back(c);
  }
  {
    Case c = wave("far off the page and back", 500, 1.f);
    for (int k = 200; k < 240; ++k) c.y[static_cast<std::size_t>(k)] = 1e30f;
    c.x[300] = -1e30f;
    all.push_back(c);
  }
  {
    Case c = wave("dashed", 800, 1.5f);
    c.inAxes = [] { LINTYP(5); };
    all.push_back(c);
  }
  {
    Case c = wave("own dashes with gaps", 800, 1.2f);
    c.inAxes = [] {
      const int pattern[] = {3, 7, 11, 2, 5};
      MYLINE(pattern, 5);
    };
    c.y[100] = kNaN;
    all.push_back(c);
  }
  {
    Case c = wave("logarithmic x axis", 700, 1.4f);
    c.setUp = [] { detail::state().axis.axes[0].scaling = 1; };
    for (float& v : c.x) v = std::pow(10.f, v / 5.f);
    c.x[30] = -1.f;  // LOGSUB's substitute
    c.inAxes = [] { LOGSUB(0.5f); };
    all.push_back(c);
  }
  {
    Case c = wave("centred axis system, shifted further", 400, 1.2f);
    c.setUp = [] { CENTRE(); };
    c.inAxes = [] {
      detail::state().page.originShiftX += 40.5f;
      detail::state().page.originShiftY -= 30.25f;
    };
    all.push_back(c);
  }
  {
    Case c = wave("thick curve", 300, 1.2f);
    c.inAxes = [] { CRVTHK(3); };
    all.push_back(c);
  }
  {
    // A spiral round the middle of the axis system, angles as y; radii that overflow.
    Case c = wave("polar, radii that overflow when mapped", 300, 1.2f);
    c.inAxes = [] {
      detail::AxisState& a = detail::state().axis;
      a.polar = 1, a.userOriginX = 1350, a.userOriginY = 850;
    };
    for (std::size_t k = 0; k < c.x.size(); ++k) c.y[k] = c.x[k], c.x[k] = 0.5f + 0.2f * c.x[k];
    c.x[100] = 3e38f, c.x[150] = 3e38f, c.x[151] = -3e38f;
    all.push_back(c);
  }
  {
    Case c = wave("affine transformation", 400, 1.2f);
    c.inAxes = [] {
      detail::LineState& l = detail::state().line;
      l.affineOn = 1;
      l.affine = {0.9f, 0.1f, 20.f, -0.1f, 0.9f, 30.f};
    };
    all.push_back(c);
  }
  {
    Case c = wave("circular window", 600, 1.5f);
    c.inAxes = [] { CLPMOD("CIRCLE"); };
    c.y[250] = kNaN;
    all.push_back(c);
  }
  return all;
}

class CurveRunsTest : public LibraryTest {
 protected:
  // Draws the case once through CURVE (float or double arrays) and once point by point,
  // each from the same state, and returns both.
  std::pair<Drawn, Drawn> draw(const Case& c, bool doubles) {
    METAFL("HPA4");
    MIRINI();
    c.setUp();
    AXSPOS(350, 1425);
    AXSLEN(2000, 1150);
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
    c.inAxes();
    detail::QQSTRK();  // the axes' last line
    auto owned = std::make_unique<RecordingDevice>();
    RecordingDevice& device = *owned;
    detail::state().device.device = std::move(owned);
    const detail::DashWalk dashes = detail::DashWalk::save(detail::state().line);

    const auto n = static_cast<int>(c.x.size());
    if (doubles) {
      const std::vector<double> x(c.x.begin(), c.x.end()), y(c.y.begin(), c.y.end());
      printed([&] { CURVE(x.data(), y.data(), n); });
    } else {
      printed([&] { CURVE(c.x.data(), c.y.data(), n); });
    }
    detail::QQSTRK();
    Drawn runs{device.points, device.polylines};
    device.points.clear();
    device.polylines.clear();

    dashes.restore(detail::state().line);
    detail::LineState& l = detail::state().line;
    const float r = l.resolution;
    const int passes =
        std::max(1, static_cast<int>(static_cast<float>(l.curve.thickness) * r + 0.5f));
    for (int i = 1; i <= passes; ++i) {  // CURVE's sideways passes
      l.parallelOffset = static_cast<float>((i % 2 == 0 ? 1 : -1) * (i / 2)) / r;
      pointByPoint(c.x, c.y);
    }
    detail::state().line.parallelOffset = 0.f;
    return {runs, Drawn{device.points, device.polylines}};
  }
};

TEST_F(CurveRunsTest, RunsDrawWhatPointByPointDrew) {
  for (bool doubles : {false, true}) {
    for (const Case& c : cases()) {
      const auto [runs, points] = draw(c, doubles);
      SCOPED_TRACE(std::string(c.name) + (doubles ? ", double" : ", float"));
      EXPECT_GE(runs.points.size(), 5u);  // something of it is drawn
      ASSERT_EQ(runs.points.size(), points.points.size());
      for (std::size_t i = 0; i < runs.points.size(); ++i) {
        const DevicePoint a = runs.points[i], b = points.points[i];
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.pen == b.pen)
            << i << ": " << a.x << " " << a.y << " " << a.pen << " against " << b.x << " " << b.y
            << " " << b.pen;
      }
      ASSERT_EQ(runs.polylines.size(), points.polylines.size());
      for (std::size_t i = 0; i < runs.polylines.size(); ++i) {
        EXPECT_EQ(runs.polylines[i].size, points.polylines[i].size) << i;
        EXPECT_EQ(runs.polylines[i].continues, points.polylines[i].continues) << i;
      }
      printed(MIRFIN);
      detail::state() = detail::State{};
    }
  }
}

}  // namespace
}  // namespace miralt::testing
