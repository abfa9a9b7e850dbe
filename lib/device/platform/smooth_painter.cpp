/*
 * Wraps the smooth page's ARGB pixels in a cairo image surface and turns the painter's calls into
 * cairo paths. Strokes build up in one cairo path: moveTo and lineTo add to it, and a changed
 * colour or style, or any fill, clip, text or settle, first calls strokePending, which strokes the
 * whole path once. The touched_ flag links settle and begin: settle flushes cairo's writes into
 * the buffer, and the next drawing call marks the surface dirty so cairo takes in pixels changed
 * directly. When the page is not smooth or cairo fails, cr_ stays null or in error, ready() is
 * false and every drawing call returns at once.
 */
#include "device/platform/smooth_painter.h"

#include <cairo.h>

#include "device/platform/raster_buffer.h"

namespace miralt::detail {

namespace {

// Points nearer than this (in pixels) to the path's last point are merged into it.
constexpr double kMergeDistance = 0.05;
// Very long strokes are drawn in pieces of this many points, so memory stays bounded.
constexpr int kPiecePoints = 4096;

// Any cap other than Butt and Square, Round included, maps to a round cap.
cairo_line_cap_t cairoCap(LineCap cap) {
  switch (cap) {
    case LineCap::Butt: return CAIRO_LINE_CAP_BUTT;
    case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    default: return CAIRO_LINE_CAP_ROUND;
  }
}

}  // namespace

SmoothPainter::SmoothPainter(RasterBuffer& page) : page_(page) {
  // A buffer that is not smooth gets neither surface nor context, so ready() stays false.
  if (!page.smooth()) return;
  // The row stride is width * 4 bytes, one 32-bit pixel per column and no row padding, and cairo
  // draws straight into the buffer's memory.
  surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(page.argb()),
                                                 CAIRO_FORMAT_ARGB32, page.width(), page.height(),
                                                 page.width() * 4);
  // On failure cr_ stays null, and the destructor still destroys the error surface.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
  cr_ = cairo_create(surface_);
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return;
  // This initial state matches the defaults of style_ and of r_, g_, b_ (black), so colour() and
  // style() can skip calls that change nothing.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgb(cr_, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr_, style_.width);
  cairo_set_line_cap(cr_, cairoCap(style_.cap));
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_miter_limit(cr_, style_.mitreLimit);
  // Glyphs advance by the unhinted widths the text was measured with; grey coverage only,
  // as the pixels may go to any file.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

SmoothPainter::~SmoothPainter() {
  // Strokes still collected are drawn before the context goes, and the surface is flushed so the
  // buffer holds every pixel cairo wrote.
  if (cr_) {
    strokePending();
    cairo_destroy(cr_);
  }
  if (surface_) {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
}

bool SmoothPainter::ready() const {
  return cr_ && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

void SmoothPainter::begin() {
  // The surface is marked dirty only after settle has handed the pixels out, so cairo takes in
  // what was written directly into the buffer.
  if (!touched_) return;
  cairo_surface_mark_dirty(surface_);
  touched_ = false;
}

void SmoothPainter::colour(int r, int g, int b) {
  // Pending strokes are drawn first so they keep the old colour, while an unchanged colour lets
  // them go on collecting.
  if (!ready() || (r == r_ && g == g_ && b == b_)) return;
  strokePending();
  r_ = r, g_ = g, b_ = b;
  cairo_set_source_rgb(cr_, r / 255.0, g / 255.0, b / 255.0);
}

void SmoothPainter::style(const StrokeStyle& s) {
  if (!ready() || s == style_) return;
  strokePending();
  style_ = s;
  cairo_set_line_width(cr_, s.width);
  cairo_set_line_cap(cr_, cairoCap(s.cap));
  cairo_set_line_join(cr_, s.roundJoin ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr_, s.mitreLimit);
}

void SmoothPainter::moveTo(double x, double y) {
  // A move to the pen's position while a stroke is open adds nothing, so the path goes on
  // unbroken. Otherwise a merged point is committed first, and a path of kPiecePoints or more
  // points is stroked before the new subpath starts. A move alone does not set drawn_, so a path
  // of bare moves is discarded.
  if (!ready() || (open_ && x == penX_ && y == penY_)) return;
  flushLag();
  if (points_ >= kPiecePoints) strokePending();
  cairo_move_to(cr_, x, y);
  ++points_;
  open_ = true;
  lastX_ = penX_ = x, lastY_ = penY_ = y;
}

void SmoothPainter::lineTo(double x, double y) {
  if (!ready() || !open_) return;
  penX_ = x, penY_ = y;
  const double dx = x - lastX_, dy = y - lastY_;
  // Squared distances are compared. A point 0.03 px from the last drawn point gives 0.0009 <
  // 0.0025 and only moves the pen. The next point is measured from that same last point, so many
  // tiny steps still add a segment once they are 0.05 px away.
  if (dx * dx + dy * dy < kMergeDistance * kMergeDistance) {
    lagging_ = true;
    return;
  }
  cairo_line_to(cr_, x, y);
  lastX_ = x, lastY_ = y;
  lagging_ = false;
  drawn_ = true;
  // Example: the 4096th point strokes the path, and a new one starts at this point with points_ =
  // 1, so the pieces join.
  if (++points_ < kPiecePoints) return;
  // A long stroke goes on as a new piece from its last point.
  strokePending();
  cairo_move_to(cr_, x, y);
  points_ = 1;
  open_ = true;
}

void SmoothPainter::flushLag() {
  if (!lagging_) return;
  // Also a stroke of no length: with round ends it is a dot.
  cairo_line_to(cr_, penX_, penY_);
  lastX_ = penX_, lastY_ = penY_;
  lagging_ = false;
  drawn_ = true;
  ++points_;
}

void SmoothPainter::strokePending() {
  if (!open_) return;
  flushLag();
  begin();
  // A path of moves only is dropped rather than stroked.
  if (drawn_) {
    cairo_stroke(cr_);
  } else {
    cairo_new_path(cr_);
  }
  open_ = drawn_ = false;
  points_ = 0;
}

void SmoothPainter::fillPolygon(const double* xy, int n) {
  // xy holds 2n values, and fewer than three points make no area. The fill uses the even-odd rule
  // set in the constructor.
  if (!ready() || n < 3) return;
  strokePending();
  begin();
  cairo_move_to(cr_, xy[0], xy[1]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr_, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr_);
  cairo_fill(cr_);
}

void SmoothPainter::fillBox(double x1, double y1, double x2, double y2, int r, int g, int b) {
  if (!ready()) return;
  strokePending();
  begin();
  // The box colour holds for this fill only. The current colour is set again afterwards so strokes
  // and polygons keep theirs.
  cairo_set_source_rgb(cr_, r / 255.0, g / 255.0, b / 255.0);
  cairo_rectangle(cr_, x1, y1, x2 - x1, y2 - y1);
  cairo_fill(cr_);
  cairo_set_source_rgb(cr_, r_ / 255.0, g_ / 255.0, b_ / 255.0);
}

void SmoothPainter::clip(double x1, double y1, double x2, double y2) {
  if (!ready()) return;
  strokePending();
  // The old clip is reset first, so each call replaces it instead of intersecting with it. Pending
  // strokes were already drawn under the old clip.
  cairo_reset_clip(cr_);
  cairo_rectangle(cr_, x1, y1, x2 - x1, y2 - y1);
  cairo_clip(cr_);
}

void SmoothPainter::unclip() {
  if (!ready()) return;
  strokePending();
  cairo_reset_clip(cr_);
}

void SmoothPainter::erase() {
  // The buffer is cleared even when cairo is not ready. settle marks the page touched so the next
  // drawing takes in the cleared pixels.
  settle();
  page_.qqvers();
}

void SmoothPainter::settle() {
  if (!ready()) return;
  strokePending();
  cairo_surface_flush(surface_);
  touched_ = true;
}

void SmoothPainter::text(cairo_font_face_t* face, std::string_view utf8, const TextPlace& at) {
  if (!ready()) return;
  strokePending();
  begin();
  showText(cr_, face, utf8, at);
}

}  // namespace miralt::detail
