#include "device/platform/pdf.h"

#include "device/platform/cairo_text.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace miralt::detail {

namespace {

// Five 0.05 mm units, the thinnest line of the library's printed outputs.
constexpr double kDefaultLineWidth = 5.0 * 72.0 / 508.0;
// Strokes of very long polylines go out in pieces; round caps hide the seams.
constexpr std::size_t kPathPiece = 8192;
// Points that stay this close (in points) to one straight line go out as one segment.
constexpr double kTolerance = 0.01;

struct PathPoint {
  double x, y;
  bool move;
};

// A run of draws that may still be one straight segment: from the path's last point
// towards a candidate end, within the directions that keep every skipped point close to
// the line. Dense curves cost the file (and its compression) far less, invisibly.
struct StraightRun {
  bool open = false;
  double bx = 0.0, by = 0.0;   // candidate end
  bool aimed = false;
  double rx = 0.0, ry = 0.0;   // reference direction, once a point lies clear of the start
  double lo = 0.0, hi = 0.0;   // allowed angles against it
  double reach = 0.0;          // farthest distance from the start so far
};

}  // namespace

struct PdfDocument::Content {
  OutputStream out;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::vector<PathPoint> path;  // pending points; a piece begins at each move
  std::size_t lastMove = 0;     // index of the move that began the last piece
  bool hasDraw = false;         // the pending path has something to stroke
  double lastX = 0.0, lastY = 0.0;
  double line[3] = {0, 0, 0}, fill[3] = {0, 0, 0};
  double clipX = 0.0, clipY = 0.0, clipX2 = 0.0, clipY2 = 0.0;
  int clipCorners = 0;  // corners given since the last kPdfClip
  StraightRun run;
  std::unique_ptr<CairoFontFaces> fonts;  // faces of the text so far
};

namespace {

using Content = PdfDocument::Content;

void addPoints(Content& d, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    const PathPoint& p = d.path[i];
    if (p.move) {
      cairo_move_to(d.cr, p.x, p.y);
    } else {
      cairo_line_to(d.cr, p.x, p.y);
    }
  }
}

void emitDraw(Content& d, double x, double y);

// Gives the run's candidate end to the path.
void settle(Content& d) {
  if (!d.run.open) return;
  d.run.open = false;
  emitDraw(d, d.run.bx, d.run.by);
}

// True when (x, y) can end the run without any skipped point leaving the tolerance.
bool extends(StraightRun& r, double ax, double ay, double x, double y) {
  const double dx = x - ax, dy = y - ay, dist = std::hypot(dx, dy);
  if (dist + kTolerance < r.reach) return false;  // turning back
  r.reach = std::max(r.reach, dist);
  if (dist <= kTolerance) return true;
  const double spread = std::asin(std::min(1.0, kTolerance / dist));
  if (!r.aimed) {
    r.aimed = true;
    r.rx = dx / dist, r.ry = dy / dist;
    r.lo = -spread, r.hi = spread;
    return true;
  }
  const double angle = std::atan2(r.rx * dy - r.ry * dx, r.rx * dx + r.ry * dy);
  if (angle < r.lo || angle > r.hi) return false;
  r.lo = std::max(r.lo, angle - spread), r.hi = std::min(r.hi, angle + spread);
  return true;
}

void drawThrough(Content& d, double x, double y) {
  StraightRun& r = d.run;
  if (r.open) {
    StraightRun trial = r;
    if (extends(trial, d.lastX, d.lastY, x, y)) {
      r = trial;
      r.bx = x, r.by = y;
      return;
    }
    settle(d);
  }
  r = StraightRun{};
  extends(r, d.lastX, d.lastY, x, y);
  r.open = true;
  r.bx = x, r.by = y;
}

// Strokes the points before `end` and keeps the rest pending.
void strokeUpTo(Content& d, std::size_t end) {
  if (d.hasDraw && end > 0) {
    addPoints(d, 0, end);
    cairo_set_source_rgb(d.cr, d.line[0], d.line[1], d.line[2]);
    cairo_stroke(d.cr);
  }
  d.path.erase(d.path.begin(), d.path.begin() + static_cast<std::ptrdiff_t>(end));
  d.lastMove = 0;
  d.hasDraw = false;
}

void strokePending(Content& d) {
  settle(d);
  strokeUpTo(d, d.path.size());
}

void emitDraw(Content& d, double x, double y) {
  if (d.path.size() >= kPathPiece) strokePending(d);
  if (d.path.empty()) d.path.push_back({d.lastX, d.lastY, true});
  d.path.push_back({x, y, false});
  d.hasDraw = true;
  d.lastX = x, d.lastY = y;
}

void closeDocument(Content& d) {
  if (d.cr) cairo_destroy(d.cr);
  if (d.surface) cairo_surface_destroy(d.surface);
  d = Content{};
}

cairo_status_t writeOut(void* closure, const unsigned char* data, unsigned int length) {
  OutputStream& out = *static_cast<OutputStream*>(closure);
  out.write(data, length);
  return out.ok() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void applyClip(Content& d) {
  strokePending(d);
  cairo_reset_clip(d.cr);
  if (d.clipCorners == 2) {
    const double x = std::min(d.clipX, d.clipX2), y = std::min(d.clipY, d.clipY2);
    cairo_rectangle(d.cr, x, y, std::abs(d.clipX2 - d.clipX), std::abs(d.clipY2 - d.clipY));
    cairo_clip(d.cr);
  }
  d.clipCorners = 0;
}

}  // namespace

PdfDocument::PdfDocument() : d_(std::make_unique<Content>()) {}

PdfDocument::~PdfDocument() { closeDocument(*d_); }

std::string PdfDocument::qqpdf1(OutputStream out, double sheetWidth, double sheetHeight,
                                bool turned) {
  Content& d = *d_;
  closeDocument(d);
  if (!out.isOpen()) return out.failure();
  d.out = std::move(out);
  const double pageWidth = turned ? sheetHeight : sheetWidth;
  const double pageHeight = turned ? sheetWidth : sheetHeight;
  d.surface = cairo_pdf_surface_create_for_stream(writeOut, &d.out, pageWidth, pageHeight);
  d.cr = cairo_create(d.surface);
  if (cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS ||
      cairo_status(d.cr) != CAIRO_STATUS_SUCCESS) {
    d.out.fail(cairo_status_to_string(cairo_surface_status(d.surface)));
    std::string failure = d.out.failure();
    closeDocument(d);
    return failure;
  }
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATOR, "MIRALT");
  // Sheet points to the page's own coordinates (origin top left, y down).
  cairo_matrix_t m;
  if (turned) {
    cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
  } else {
    cairo_matrix_init(&m, 1, 0, 0, -1, 0, sheetHeight);
  }
  cairo_set_matrix(d.cr, &m);
  cairo_set_line_width(d.cr, kDefaultLineWidth);
  cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(d.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(d.cr, CAIRO_FILL_RULE_EVEN_ODD);
  return {};
}

int PdfDocument::qqpdf2(double x, double y, int pen) {
  Content& d = *d_;
  if (!d.cr) return 1;
  if (pen != kPdfDraw) settle(d);
  switch (pen) {
    case kPdfDraw:
      drawThrough(d, x, y);
      break;
    case kPdfMove:
      if (!d.path.empty() && d.path.back().move) d.path.pop_back();
      d.lastMove = d.path.size();
      d.path.push_back({x, y, true});
      d.lastX = x, d.lastY = y;
      break;
    case kPdfFill: {
      const std::size_t piece = d.lastMove < d.path.size() ? d.lastMove : d.path.size();
      strokeUpTo(d, piece);
      if (d.path.size() >= 2) {
        addPoints(d, 0, d.path.size());
        cairo_close_path(d.cr);
        cairo_set_source_rgb(d.cr, d.fill[0], d.fill[1], d.fill[2]);
        cairo_fill(d.cr);
      }
      d.path.clear();
      d.lastMove = 0;
      break;
    }
    case kPdfWidth:
      strokePending(d);
      cairo_set_line_width(d.cr, x);
      break;
    case kPdfClipFrom:
      d.clipX = x, d.clipY = y, d.clipCorners = 1;
      break;
    case kPdfClipTo:
      d.clipX2 = x, d.clipY2 = y;
      d.clipCorners = d.clipCorners == 1 ? 2 : 0;
      break;
    case kPdfClip:
      applyClip(d);
      break;
    case kPdfEnd:
      return qqpdf9().empty() ? 0 : 1;
    case kPdfStroke:
      strokePending(d);
      break;
    default:
      break;
  }
  return 0;
}

std::string PdfDocument::qqpdf9() {
  Content& d = *d_;
  if (!d.cr) return "no document";
  strokePending(d);
  cairo_show_page(d.cr);
  cairo_surface_finish(d.surface);
  const cairo_status_t status = cairo_status(d.cr) != CAIRO_STATUS_SUCCESS
                                    ? cairo_status(d.cr)
                                    : cairo_surface_status(d.surface);
  // A failed write of the stream is its own reason; cairo's status covers the rest.
  if (status != CAIRO_STATUS_SUCCESS) d.out.fail(cairo_status_to_string(status));
  std::string failure = d.out.close();
  closeDocument(d);
  return failure;
}

void PdfDocument::qqpdf3(int red, int green, int blue, int which) {
  Content& d = *d_;
  if (!d.cr) return;
  double* target = which == 0 ? d.line : d.fill;
  // A new line colour applies from here on: what is pending keeps the old one.
  if (which == 0) strokePending(d);
  target[0] = std::clamp(red, 0, 255) / 255.0;
  target[1] = std::clamp(green, 0, 255) / 255.0;
  target[2] = std::clamp(blue, 0, 255) / 255.0;
}

void PdfDocument::qqpdf4(double x1, double y1, double x2, double y2) {
  Content& d = *d_;
  if (!d.cr) return;
  strokePending(d);
  cairo_rectangle(d.cr, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  cairo_set_source_rgb(d.cr, d.fill[0], d.fill[1], d.fill[2]);
  cairo_fill(d.cr);
}

void PdfDocument::qqpdf7(const std::uint8_t* rgb, int w, int h, double x1, double y1, double x2,
                         double y2, bool maskWhite) {
  Content& d = *d_;
  if (!d.cr || w <= 0 || h <= 0) return;
  strokePending(d);
  cairo_surface_t* image =
      cairo_image_surface_create(maskWhite ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x, rgb += 3) {
      const std::uint32_t colour = static_cast<std::uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2];
      // Opaque pixels; with the mask, white ones fully transparent (zero, premultiplied).
      row[x] = maskWhite && colour == 0xFFFFFFu ? 0u : 0xFF000000u | colour;
    }
  }
  cairo_surface_mark_dirty(image);
  // The corners in page coordinates, where the image stands upright.
  double u1 = x1, v1 = y1, u2 = x2, v2 = y2;
  cairo_user_to_device(d.cr, &u1, &v1);
  cairo_user_to_device(d.cr, &u2, &v2);
  cairo_save(d.cr);
  cairo_identity_matrix(d.cr);
  cairo_translate(d.cr, u1, v1);
  cairo_scale(d.cr, (u2 - u1) / w, (v2 - v1) / h);
  cairo_set_source_surface(d.cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(d.cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(d.cr, 0, 0, w, h);
  cairo_fill(d.cr);
  cairo_restore(d.cr);
  cairo_surface_destroy(image);
}

void PdfDocument::qqpdf8(std::string_view utf8, const std::string& file, int index, double size,
                         double x, double y, double tx, double ty) {
  Content& d = *d_;
  if (!d.cr) return;
  strokePending(d);
  // Upright glyphs on the page: the sheet's turn goes into the direction only.
  cairo_user_to_device(d.cr, &x, &y);
  cairo_user_to_device(d.cr, &tx, &ty);
  if (!d.fonts) d.fonts = std::make_unique<CairoFontFaces>();
  cairo_set_source_rgb(d.cr, d.line[0], d.line[1], d.line[2]);
  showText(d.cr, d.fonts->face(file, index), utf8, {size, x, y, tx, ty});
}

}  // namespace miralt::detail
