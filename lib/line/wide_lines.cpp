#include "line/wide_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "core/state.h"
#include "device/device.h"
#include "device/outputs.h"
#include "device/primitives.h"
#include "line/area_fill.h"
#include "line/geometry.h"
#include "line/pipeline.h"
#include "line/run_coverage.h"
#include "line/window_reach.h"

namespace miralt::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutlineStep = 1.5f;  // between neighbouring outlines, in units of 1/r
// Lines needing more outlines than this are filled inside their two outermost outlines
// (hatched where the output has no polygon fill and that draws fewer lines than the
// outlines would): the outlines' cost grows with the width.
constexpr int kMostOutlines = 64;
constexpr int kMostArcPoints = 1024;  // of a filled round end
constexpr long long kStepwiseBudget = 1 << 20;  // hidden dash elements a run walks one by one
constexpr long long kStrokesBeforeWholeCheck = 1024;

// The tip of a mitred corner whose turn has the cosine c lies this many half-widths from the
// corner; one whose tip would lie beyond the limit is bevelled instead.
float mitreTip(float c) { return std::sqrt(2.f / (1.f + c)); }
bool mitred(float c, float limit) { return 1.f + c > 1e-6f && mitreTip(c) <= limit; }

// How far (x, y) lies outside the window: from its rectangle, or from its circle.
float distanceBeyondWindow(const LineState& l, float x, float y) {
  if (l.circleClip) return std::hypot(x - l.circleX, y - l.circleY) - l.circleRadius;
  const Box w = clipBox(l);
  const float dx = std::fmax(std::fmax(w.xmin - x, x - w.xmax), 0.f);
  const float dy = std::fmax(std::fmax(w.ymin - y, y - w.ymax), 0.f);
  return std::hypot(dx, dy);
}

// The part of the box that lies on the page.
Box onPage(const Box& b) {
  const PageState& p = state().page;
  return {std::fmax(b.xmin, 0.f), std::fmax(b.ymin, 0.f),
          std::fmin(b.xmax, static_cast<float>(p.nxp)), std::fmin(b.ymax, static_cast<float>(p.nyp))};
}

// A chain of clipped pieces: each piece starts where the previous one ended.
struct Pen {
  float x = 0.f, y = 0.f;
  void start(float px, float py) {
    if (JQQCLP(px, py) == 0) XJDRAW(px, py, 3);
    x = px, y = py;
  }
  void to(float px, float py) {
    CLIP2D(x, y, px, py);
    x = px, y = py;
  }
};

}  // namespace

// The inside of a wide line on an output without a polygon fill: the union of its pieces
// on the page, hatched as the solid pattern is there. Each hatch line is drawn once,
// however many pieces cover it, so the cost is that of the page's rows, not of the width
// times the pieces.
class CoreHatch {
 public:
  explicit CoreHatch(const Box& window) {
    box_ = onPage(window);
    const Output* out = state().device.output;
    spacing_ = decodeHatchPattern(hatchPatternCode(kSolidPattern), state().line.resolution,
                                  out && out->finestHatch)
                   .spacing;
    if (!(box_.xmin < box_.xmax && box_.ymin < box_.ymax && spacing_ > 0.f)) return;
    firstRow_ = std::floor(box_.ymin / spacing_);
    rows_ = static_cast<int>(std::ceil(box_.ymax / spacing_) - firstRow_) + 1;
  }

  // A convex piece of the line.
  void add(const float* x, const float* y, int n) {
    if (rows_ == 0) return;
    clipPolygon(x, y, n, box_, cut_);
    GKWFA(static_cast<int>(cut_.x.size()), cut_.x.data(), cut_.y.data(), spacing_,
          [this](const float* x2, const float* y2) { insert(x2[0], x2[1], y2[0]); });
  }

  // Merges the spans of every row; returns how many lines the hatch draws.
  std::size_t merge() {
    // Ordered by row with a count of each (rows are few, spans many), then by start within
    // each row.
    std::vector<std::size_t> next(static_cast<std::size_t>(rows_) + 1, 0);
    for (const Span& s : spans_) ++next[static_cast<std::size_t>(s.row) + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::vector<Span> ordered(spans_.size());
    for (const Span& s : spans_) ordered[next[static_cast<std::size_t>(s.row)]++] = s;
    const auto byStart = [](const Span& a, const Span& b) { return a.x1 < b.x1; };
    std::size_t kept = 0;
    for (auto row = ordered.begin(); row != ordered.end();) {
      const auto rowEnd = next[static_cast<std::size_t>(row->row)];
      const auto end = ordered.begin() + static_cast<std::ptrdiff_t>(rowEnd);
      std::sort(row, end, byStart);
      for (const Span& s : std::span(row, end)) {
        if (kept > 0 && s.row == ordered[kept - 1].row && s.x1 <= ordered[kept - 1].x2) {
          ordered[kept - 1].x2 = std::fmax(ordered[kept - 1].x2, s.x2);
        } else {
          ordered[kept++] = s;
        }
      }
      row = end;
    }
    ordered.resize(kept);
    spans_ = std::move(ordered);
    return merged_ = kept;
  }

  // Takes in the spans of another hatch of the same window.
  void absorb(const CoreHatch& other) {
    spans_.insert(spans_.end(), other.spans_.begin(), other.spans_.end());
    // Merged whenever it has doubled, the hatch stays as long as its union.
    if (spans_.size() >= 2 * merged_ + 16) merge();
  }

  // Draws the merged spans, row by row.
  void draw() const {
    for (const Span& s : spans_) {
      const auto y = static_cast<float>((firstRow_ + s.row) * spacing_);
      Pen pen;
      pen.start(s.x1, y);
      pen.to(s.x2, y);
    }
  }

 private:
  // One allocation for all rows: a hatch holds a few spans in each of up to thousands.
  struct Span {
    int row;  // from the first row of the window
    float x1, x2;
  };
  void insert(float x1, float x2, float y) {
    const double r = std::round(y / spacing_) - firstRow_;
    if (!(r >= 0.0 && r < static_cast<double>(rows_))) return;
    const Span s{static_cast<int>(r), std::fmin(x1, x2), std::fmax(x1, x2)};
    // Pieces come along the line: a span often meets the one added before it.
    Span* last = spans_.empty() ? nullptr : &spans_.back();
    if (last && last->row == s.row && s.x1 <= last->x2 && s.x2 >= last->x1) {
      *last = {s.row, std::fmin(last->x1, s.x1), std::fmax(last->x2, s.x2)};
    } else {
      spans_.push_back(s);
    }
  }
  Box box_{};
  float spacing_ = 1.f;
  double firstRow_ = 0.0;
  int rows_ = 0;
  std::vector<Span> spans_;
  std::size_t merged_ = 0;  // spans after the last merge
  PolygonCut cut_;
};

namespace {

// The box that the inside of a wide line is cut to: the window, or a circle's box on the
// page.
Box coreWindow(const LineState& l) { return l.circleClip ? onPage(clipBox(l)) : clipBox(l); }

// The inside of a wide line: convex pieces cut to the window and handed to the output's
// polygon fill, or hatched as one region where the output has none.
class CoreFill {
 public:
  // Pieces are cut exactly to the window: the output's fill does not clip everywhere. A
  // circular window cuts them to its box on the page, then to the circle for the fill;
  // hatch lines meet the circle in the clipper.
  explicit CoreFill(const LineState& l) : window_(coreWindow(l)) {
    if (l.circleClip) circle_ = Disc{l.circleX, l.circleY, l.circleRadius};
  }

  void add(float px, float py) { x_.push_back(px), y_.push_back(py); }
  // Fills the points added since the last piece.
  void piece() {
    if (x_.size() >= 3) {
      const float* px = x_.data();
      const float* py = y_.data();
      int n = static_cast<int>(x_.size());
      if (!inside()) {
        covers_ = covers_ || holdsWindow();
        clipPolygon(px, py, n, window_, cut_);
        px = cut_.x.data(), py = cut_.y.data(), n = static_cast<int>(cut_.x.size());
      }
      if (n >= 3 && !hatch_) fill(px, py, n);
      if (n >= 3 && hatch_) hatch_->add(px, py, n);
    }
    x_.clear(), y_.clear();
  }
  // Draws the hatched inside where the output could not fill, unless it would take more
  // lines than the given number of outline pieces: false then, nothing drawn. Within a
  // stroke run the hatch joins the run's, drawn when the run ends.
  bool finish(double outlinePieces) {
    if (!hatch_) return true;
    if (static_cast<double>(hatch_->merge()) > outlinePieces) return false;
    LineState& l = state().line;
    if (!l.strokeRun) {
      hatch_->draw();
    } else if (l.runHatch) {
      l.runHatch->absorb(*hatch_);
    } else {
      l.runHatch = std::make_shared<CoreHatch>(std::move(*hatch_));
    }
    return true;
  }
  // Whether a piece held the whole window (the box of a circle's on the page).
  bool coversWindow() const { return covers_; }

 private:
  // Arcs of the circle become chords this far inside it at most: within the clipper's
  // tolerance, so the fill ends where the clipped outlines do.
  static constexpr float kCircleSag = 0.1f;

  void fill(const float* px, const float* py, int n) {
    if (circle_ && !insideCircle(px, py, n)) {
      clipConvexToDisc(px, py, n, *circle_, kCircleSag, discCut_);
      if (discCut_.x.size() < 3) return;
      px = discCut_.x.data(), py = discCut_.y.data(), n = static_cast<int>(discCut_.x.size());
    }
    Device* device = state().device.device.get();
    if (!device || !device->fillPolygon(px, py, n)) hatch_.emplace(window_);
  }
  bool inside() const {
    for (std::size_t i = 0; i < x_.size(); ++i)
      if (!window_.contains(x_[i], y_[i])) return false;
    return true;
  }
  // Every corner of the window within the convex piece.
  bool holdsWindow() const {
    const int n = static_cast<int>(x_.size());
    const double area = doubledArea(x_.data(), y_.data(), n);
    for (const float cx : {window_.xmin, window_.xmax})
      for (const float cy : {window_.ymin, window_.ymax})
        if (!convexHolds(x_.data(), y_.data(), n, area, cx, cy)) return false;
    return area != 0.0;
  }
  bool insideCircle(const float* px, const float* py, int n) const {
    for (int i = 0; i < n; ++i)
      if (std::hypot(px[i] - circle_->x, py[i] - circle_->y) > circle_->r) return false;
    return true;
  }
  Box window_;
  bool covers_ = false;
  std::optional<Disc> circle_;
  std::vector<float> x_, y_;
  PolygonCut cut_, discCut_;
  std::optional<CoreHatch> hatch_;
};

// The polyline without zero-length segments, with the direction of every segment.
struct Outline {
  std::array<float, LineState::kBufferSize> x, y, angle, cosA, sinA;
  int points = 0;
  float halfWidth = 0.f, mitreRatio = 0.f;
  int capMode = 0;
  bool startJoined = false, endJoined = false;

  int segments() const { return points - 1; }
  bool closed() const {
    return points >= 4 && x[0] == x[points - 1] && y[0] == y[points - 1] && !startJoined &&
           !endJoined;
  }
  // Point i moved by d to the left of segment s (as seen on the page).
  float offX(int i, int s, float d) const { return x[i] - d * sinA[s]; }
  float offY(int i, int s, float d) const { return y[i] - d * cosA[s]; }

  // Vertex i between segments i-1 and i (segment 0 and the last one for a closed line),
  // for side (+1 left, -1 right) at distance d: the mitre point, or the two ends of a bevel
  // in the order of travel. Returns the number of points.
  int join(int i, int side, float d, bool forward, float* px, float* py) const {
    const int s1 = i == 0 ? segments() - 1 : i - 1, s2 = i;
    const float sd = static_cast<float>(side) * d;
    const float c = cosA[s1] * cosA[s2] + sinA[s1] * sinA[s2];  // cosine of the turn
    const float turn = sinA[s2] * cosA[s1] - cosA[s2] * sinA[s1];
    const bool inner = static_cast<float>(side) * turn > 0.f;
    if (!inner && mitred(c, mitreRatio)) {
      const float k = sd / (1.f + c);
      px[0] = x[i] - k * (sinA[s1] + sinA[s2]);
      py[0] = y[i] - k * (cosA[s1] + cosA[s2]);
      return 1;
    }
    // Bevel: the corner is cut between the ends of the two moved segments. On the inner
    // side this chord lies within the line, where a far intersection would make spikes.
    const int first = forward ? s1 : s2, second = forward ? s2 : s1;
    px[0] = offX(i, first, sd), py[0] = offY(i, first, sd);
    px[1] = offX(i, second, sd), py[1] = offY(i, second, sd);
    return 2;
  }
  void join(Pen& pen, int i, int side, float d, bool forward) const {
    float px[2], py[2];
    const int k = join(i, side, d, forward, px, py);
    for (int j = 0; j < k; ++j) pen.to(px[j], py[j]);
  }

  // The end of the line at point i, segment s, going in direction dir (+1 forward out of
  // the last point, -1 backward out of the first), from the pen on one side to the other.
  void cap(Pen& pen, int i, int s, int dir, float d) const {
    const float a = dir > 0 ? angle[s] : angle[s] + kPi;
    const bool joined = dir > 0 ? endJoined : startJoined;
    if (joined || capMode == 1) QQLCAP(x[i], y[i], d, a, pen.x, pen.y);
    const float ext = capMode == 2 && !joined ? dir * halfWidth : 0.f;
    const float side = -dir * d;  // forward ends go from left to right
    pen.to(offX(i, s, side) + ext * cosA[s], offY(i, s, side) - ext * sinA[s]);
  }

  void openContour(float d) const {
    const int last = segments() - 1, end = points - 1;
    const float ext0 = capMode == 2 && !startJoined ? halfWidth : 0.f;
    Pen pen;
    pen.start(offX(0, 0, d) - ext0 * cosA[0], offY(0, 0, d) + ext0 * sinA[0]);
    for (int i = 1; i < end; ++i) join(pen, i, 1, d, true);
    const float ext1 = capMode == 2 && !endJoined ? halfWidth : 0.f;
    pen.to(offX(end, last, d) + ext1 * cosA[last], offY(end, last, d) - ext1 * sinA[last]);
    cap(pen, end, last, 1, d);
    for (int i = end - 1; i > 0; --i) join(pen, i, -1, d, false);
    pen.to(offX(0, 0, -d) - ext0 * cosA[0], offY(0, 0, -d) + ext0 * sinA[0]);
    cap(pen, 0, 0, -1, d);
  }

  void closedContours(float d) const {
    for (int side : {1, -1}) {
      float px[2], py[2];
      const int k = join(0, side, d, true, px, py);
      Pen pen;
      pen.start(px[k - 1], py[k - 1]);
      for (int i = 1; i < segments(); ++i) join(pen, i, side, d, true);
      join(pen, 0, side, d, true);
    }
  }

  // Neighbouring outlines on a pixel grid may lie two rows apart in places: their end
  // points round independently. A copy of each moved segment shifted by exactly one pixel
  // along its minor axis, towards the centre, is the same digital line one row over and
  // closes such gaps. Callers keep the copy within the line (a pixel inwards from d must
  // not pass the far edge).
  void thickenBodies(float d, float pixel) const {
    for (int s = 0; s < segments(); ++s) {
      if (x[s] == x[s + 1] && y[s] == y[s + 1]) continue;
      for (int side : {1, -1}) {
        const float sd = static_cast<float>(side) * d;
        float tx = 0.f, ty = 0.f;  // towards the centre: side * (sin a, cos a)
        if (std::fabs(cosA[s]) >= std::fabs(sinA[s])) {
          ty = std::copysign(pixel, sd * cosA[s]);
        } else {
          tx = std::copysign(pixel, sd * sinA[s]);
        }
        Pen pen;
        pen.start(offX(s, s, sd) + tx, offY(s, s, sd) + ty);
        pen.to(offX(s + 1, s, sd) + tx, offY(s + 1, s, sd) + ty);
      }
    }
  }

  // The farthest that any point of the clipping window lies from a segment: outlines
  // further out than that cover nothing of the window that nearer ones left bare.
  float windowReach(const LineState& l) const {
    const Box w = clipBox(l);
    const float xs[2] = {w.xmin, w.xmax}, ys[2] = {w.ymin, w.ymax};
    float reach = 0.f;
    for (int s = 0; s < segments(); ++s) {
      const float dx = x[s + 1] - x[s], dy = y[s + 1] - y[s];
      const float squared = dx * dx + dy * dy;
      for (float cx : xs) {
        for (float cy : ys) {
          float t = squared > 0.f ? ((cx - x[s]) * dx + (cy - y[s]) * dy) / squared : 0.f;
          t = std::fmin(std::fmax(t, 0.f), 1.f);
          reach = std::fmax(reach, std::hypot(cx - x[s] - t * dx, cy - y[s] - t * dy));
        }
      }
    }
    return reach;
  }

  // Fills everything within d of the line: a piece per segment, per join and per round
  // end. False when the output has no polygon fill and hatching would take more lines
  // than outlinePieces (nothing was drawn then).
  bool fillCore(float d, const LineState& l, double outlinePieces, bool& coversWindow) const {
    CoreFill fill(l);
    const bool closed = this->closed();
    const int last = segments() - 1, end = points - 1;
    for (int s = 0; s <= last; ++s) {
      const float ext0 = s == 0 && !closed && capMode == 2 && !startJoined ? halfWidth : 0.f;
      const float ext1 = s == last && !closed && capMode == 2 && !endJoined ? halfWidth : 0.f;
      const float bx = -ext0 * cosA[s], by = ext0 * sinA[s];
      const float ex = ext1 * cosA[s], ey = -ext1 * sinA[s];
      fill.add(offX(s, s, d) + bx, offY(s, s, d) + by);
      fill.add(offX(s + 1, s, d) + ex, offY(s + 1, s, d) + ey);
      fill.add(offX(s + 1, s, -d) + ex, offY(s + 1, s, -d) + ey);
      fill.add(offX(s, s, -d) + bx, offY(s, s, -d) + by);
      fill.piece();
    }
    for (int i = closed ? 0 : 1; i < (closed ? segments() : end); ++i) {
      const int s1 = i == 0 ? last : i - 1;
      for (int side : {1, -1}) {
        const float sd = static_cast<float>(side) * d;
        float px[2], py[2];
        const int k = join(i, side, d, true, px, py);
        fill.add(x[i], y[i]);
        if (k == 1) fill.add(offX(i, s1, sd), offY(i, s1, sd));  // a bevel starts there
        for (int j = 0; j < k; ++j) fill.add(px[j], py[j]);
        if (k == 1) fill.add(offX(i, i, sd), offY(i, i, sd));
        fill.piece();
      }
    }
    if (!closed) {
      if (startJoined || capMode == 1) roundEnd(fill, 0, 0, false, d);
      if (endJoined || capMode == 1) roundEnd(fill, end, last, true, d);
    }
    const bool drawn = fill.finish(outlinePieces);
    coversWindow = drawn && fill.coversWindow();
    return drawn;
  }

  // About how many pieces the outlines at step, 2 step, ... up to last draw: both sides of
  // every segment and join, and the arcs of the round ends.
  double outlinePieces(float step, float last) const {
    const double k = std::ceil(last / step);
    const int roundEnds = closed() ? 0 : (startJoined || capMode == 1) + (endJoined || capMode == 1);
    const double arcSteps = static_cast<double>(step) * kPi / 2.5 * k * (k + 1.0) / 2.0;
    return k * 4.0 * segments() + roundEnds * arcSteps;
  }

  // The half disc of radius d beyond point i of segment s, forward or backward.
  void roundEnd(CoreFill& fill, int i, int s, bool forward, float d) const {
    const float a = forward ? angle[s] : angle[s] + kPi, first = forward ? d : -d;
    const int n = std::min(static_cast<int>(d * kPi / 2.5f), kMostArcPoints);
    fill.add(offX(i, s, first), offY(i, s, first));
    for (int k = 1; k <= n; ++k) {
      const float t = a + kPi / 2 - static_cast<float>(k) * kPi / static_cast<float>(n + 1);
      fill.add(x[i] + d * std::cos(t), y[i] - d * std::sin(t));
    }
    fill.add(offX(i, s, -first), offY(i, s, -first));
    fill.piece();
  }

  // Tells the run what the line has painted within distance d of its centre line (filled,
  // or outlines close enough to cover it): its bands and round ends, or the whole window.
  void markPainted(float d, bool wholeWindow) const {
    LineState& l = state().line;
    if (!l.runCoverage) {
      const Box window = coreWindow(l);
      if (!wholeWindow && !RunCoverage::worthwhile(window, d)) return;
      l.runCoverage = std::make_shared<RunCoverage>(window, d);
      if (l.circleClip) l.runCoverage->markOutside(Disc{l.circleX, l.circleY, l.circleRadius});
    }
    RunCoverage& painted = *l.runCoverage;
    if (wholeWindow) return painted.markAll();
    for (int s = 0; s < segments(); ++s) painted.markBand(x[s], y[s], x[s + 1], y[s + 1], d);
    if (closed()) return;
    if (startJoined || capMode == 1) painted.markDisc(x[0], y[0], d);
    if (endJoined || capMode == 1) painted.markDisc(x[points - 1], y[points - 1], d);
  }

  // Projecting ends: the centre line itself reaches out to the square end too.
  void centreExtensions() const {
    const int last = segments() - 1, end = points - 1;
    Pen pen;
    if (!startJoined) {
      pen.start(x[0] - halfWidth * cosA[0], y[0] + halfWidth * sinA[0]);
      pen.to(x[0], y[0]);
    }
    if (!endJoined) {
      pen.start(x[end], y[end]);
      pen.to(x[end] + halfWidth * cosA[last], y[end] - halfWidth * sinA[last]);
    }
  }
};

}  // namespace

void QQLCAP(float x, float y, float r, float a, float& xout, float& yout) {
  const int n = static_cast<int>(r * kPi / 2.5f);
  if (n < 3) return;
  const LineState& l = state().line;
  const auto arcPoint = [&](int k, float& px, float& py) {
    const float t = a + kPi / 2 - static_cast<float>(k) * kPi / static_cast<float>(n + 1);
    px = x + r * std::cos(t), py = y - r * std::sin(t);
  };
  // Arc points farther from the window than the arc between them are stepped over: the
  // clipper would draw nothing of their chords.
  const float arcStep = r * kPi / static_cast<float>(n + 1);
  if (distanceBeyondWindow(l, x, y) > r + 1.f) {
    arcPoint(n, xout, yout);
    return;
  }
  for (int k = 1; k <= n; ++k) {
    float px, py;
    arcPoint(k, px, py);
    CLIP2D(xout, yout, px, py);
    xout = px, yout = py;
    const float hidden = (distanceBeyondWindow(l, px, py) - 1.f) / arcStep;
    if (hidden >= 2.f) {
      k = static_cast<int>(std::fmin(k + double{hidden}, n));
      arcPoint(k, xout, yout);
    }
  }
}

void strokeOutlines(const float* x, const float* y, int n, bool startJoined, bool endJoined) {
  const LineState& l = state().line;
  const float r = l.resolution;
  const int m = outlinePixels(l);
  if (m <= 1 || n < 2) return;

  Outline o;
  o.points = 0;
  for (int i = 0; i < n; ++i) {
    if (o.points > 0 && x[i] == o.x[o.points - 1] && y[i] == o.y[o.points - 1]) continue;
    o.x[o.points] = x[i];
    o.y[o.points] = y[i];
    ++o.points;
  }
  if (o.points == 1) {  // a dot: a segment of no length
    o.x[1] = o.x[0], o.y[1] = o.y[0];
    o.points = 2;
  }
  for (int s = 0; s < o.segments(); ++s) {
    o.angle[s] = directionAngle(o.x[s + 1] - o.x[s], o.y[s] - o.y[s + 1]);
    o.cosA[s] = std::cos(o.angle[s]);
    o.sinA[s] = std::sin(o.angle[s]);
  }
  o.halfWidth = static_cast<float>(m) * 0.5f / r;
  o.mitreRatio = 2.f * l.mitreLimit;
  o.capMode = l.capMode;
  o.startJoined = startJoined;
  o.endJoined = endJoined;

  // On pixel outputs the outlines stay within half a pixel of each other, and each body
  // gets a copy one pixel nearer the centre (see thickenBodies).
  const float pixel = pixelSize();
  float step = kOutlineStep / r;
  if (pixel > 0.f) step = std::fmin(step, 0.5f * pixel);
  const bool closed = o.closed();
  // A line wider than the window needs no outlines beyond the one that covers it all.
  const float last = std::fmin(o.halfWidth, o.windowReach(l) + step);
  int first = 1;
  float core = 0.f;  // how far the filled inside reaches
  bool covers = false;
  const float outlines = std::ceil(o.halfWidth / step);
  if (outlines > static_cast<float>(kMostOutlines)) {
    const int inner = static_cast<int>(outlines) - 1;  // the outermost two stay outlines
    const float reach = step * static_cast<float>(inner);
    if (o.fillCore(reach, l, o.outlinePieces(step, last), covers)) first = inner, core = reach;
  }
  // Outlines of a filled line may all lie beyond the window.
  const bool outlinesShow = first == 1 || step * static_cast<float>(first) <= last;
  for (int k = first; outlinesShow; ++k) {
    const float d = std::fmin(step * static_cast<float>(k), o.halfWidth);
    if (closed) {
      o.closedContours(d);
    } else {
      o.openContour(d);
    }
    if (pixel > 0.f && d >= pixel - o.halfWidth) o.thickenBodies(d, pixel);
    if (d >= last) break;
  }
  if (o.capMode == 2 && !closed) o.centreExtensions();
  if (l.strokeRun) o.markPainted(std::fmax(core, last), covers);
}

void paintedInRun(const float* x, const float* y, int n, bool* painted) {
  const LineState& l = state().line;
  const RunCoverage& coverage = *l.runCoverage;
  const float halfWidth = static_cast<float>(outlinePixels(l)) * 0.5f / l.resolution;
  const float margin = pixelSize() + 2.f;  // the output's own stroke and the clipper's tolerance
  const float mostTip = 2.f * l.mitreLimit;
  // Around a point, out to the tip of a mitre t half-widths long.
  const auto tipHeld = [&](float px, float py, float t) {
    return coverage.holds(Box{px, py, px, py}.widened(halfWidth * t + margin));
  };
  // Along its segments a stroke stays within half its width, to the corner of a square end.
  const float body = halfWidth * (l.capMode == 2 ? std::numbers::sqrt2_v<float> : 1.f) + margin;
  if (n == 1) {
    painted[0] = coverage.holds(x[0], y[0], x[0], y[0], body);
    return;
  }
  for (int i = 0; i + 1 < n; ++i) painted[i] = coverage.holds(x[i], y[i], x[i + 1], y[i + 1], body);
  // A mitre's tip belongs to the segments on both sides of its join.
  float ux = 0.f, uy = 0.f;  // the direction of the last segment with a length
  int before = -1;           // that segment
  for (int i = 0; i + 1 < n; ++i) {
    const float dx = x[i + 1] - x[i], dy = y[i + 1] - y[i], length = std::hypot(dx, dy);
    if (!(length > 0.f)) continue;
    if (before >= 0 && (painted[before] || painted[i])) {
      const float c = (ux * dx + uy * dy) / length;  // cosine of the turn
      if (mitred(c, mostTip) && mitreTip(c) > 1.f && !tipHeld(x[i], y[i], mitreTip(c)))
        painted[before] = painted[i] = false;
    }
    ux = dx / length, uy = dy / length, before = i;
  }
  // A closed line is joined all round: it is stroked whole or not at all.
  if (n >= 4 && x[0] == x[n - 1] && y[0] == y[n - 1]) {
    const bool all = std::all_of(painted, painted + n - 1, [](bool p) { return p; }) &&
                     tipHeld(x[0], y[0], mostTip);
    std::fill(painted, painted + n - 1, all);
  }
}

void notePaintedWhole() {
  LineState& l = state().line;
  if (!l.strokeRun || ++l.runStrokes < l.nextWholeCheck) return;
  l.nextWholeCheck *= 2;  // each check reads the window's pixels: fewer as the run goes on
  const Device* device = state().device.device.get();
  if (!device || !device->paintedWhole()) return;
  if (!l.runCoverage) l.runCoverage = std::make_shared<RunCoverage>(coreWindow(l), 1.f);
  l.runCoverage->markAll();
}

StrokeRun::StrokeRun() : outer_(state().line.strokeRun == 0) {
  LineState& l = state().line;
  if (outer_) {
    l.runStepwise = kStepwiseBudget;
    l.runStrokes = 0;
    l.nextWholeCheck = kStrokesBeforeWholeCheck;
  }
  l.strokeRun = 1;
}

StrokeRun::~StrokeRun() {
  if (!outer_) return;
  LineState& l = state().line;
  if (l.runHatch) {
    l.runHatch->merge();
    l.runHatch->draw();
  }
  l.runHatch.reset();
  l.runCoverage.reset();
  l.strokeRun = 0;
}

}  // namespace miralt::detail
