#pragma once
// Antialiased drawing into a smooth raster buffer through a cairo image surface over its
// pixels: strokes of real width with their caps and joins, filled polygons and boxes,
// a clip rectangle. Positions are in pixels, (0, 0) the upper left corner of the page, so
// the centre of pixel (i, j) lies at (i + 0.5, j + 0.5).
//
// Strokes are collected and drawn together (crossings within one stroke are not drawn
// twice) until the colour or the stroke style changes, something is filled, or the page
// is settled. Points closer than a twentieth of a pixel to the last one drawn are merged:
// dense curves cost what lands on the page.
#include <cstdint>
#include <string_view>

#include "device/platform/cairo_text.h"

struct _cairo;
struct _cairo_surface;

namespace miralt::detail {

class RasterBuffer;

enum class LineCap { Butt, Round, Square };

struct StrokeStyle {
  double width = 1.0;  // pixels
  LineCap cap = LineCap::Round;
  bool roundJoin = true;    // otherwise mitred while the mitre stays within mitreLimit
  double mitreLimit = 10.0;  // widths from the inner to the outer corner of a mitre
  bool operator==(const StrokeStyle&) const = default;
};

class SmoothPainter {
 public:
  // Draws on the page, a smooth buffer that must outlive the painter.
  explicit SmoothPainter(RasterBuffer& page);
  ~SmoothPainter();
  SmoothPainter(const SmoothPainter&) = delete;
  SmoothPainter& operator=(const SmoothPainter&) = delete;

  // False when cairo could not take the page; nothing is drawn then.
  bool ready() const;

  void colour(int r, int g, int b);  // of strokes and polygons, 0 to 255 each
  void style(const StrokeStyle& s);  // of the strokes that begin from now on

  // A move to where the pen already is goes on with the same stroke.
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  // Filled closed polygon (even-odd rule) of n points, x and y in turn.
  void fillPolygon(const double* xy, int n);
  // Filled rectangle between two corners in a colour of its own.
  void fillBox(double x1, double y1, double x2, double y2, int r, int g, int b);
  void clip(double x1, double y1, double x2, double y2);
  void unclip();
  void erase();  // the page cleared as its buffer clears it

  // Draws what is pending, so that the buffer's pixels are current for direct use; the
  // painter takes any direct writes into account before it draws again.
  void settle();

  // UTF-8 text in the current colour, antialiased.
  void text(_cairo_font_face* face, std::string_view utf8, const TextPlace& at);

 private:
  void begin();          // before cairo draws: takes direct writes into account
  void strokePending();  // draws the collected strokes
  void flushLag();       // the last merged point joins the path

  RasterBuffer& page_;
  _cairo_surface* surface_ = nullptr;
  _cairo* cr_ = nullptr;
  bool touched_ = false;  // the buffer was handed out since cairo last drew
  int r_ = 0, g_ = 0, b_ = 0;
  StrokeStyle style_;

  bool open_ = false;     // a stroke is begun
  bool drawn_ = false;    // it has something to draw
  bool lagging_ = false;  // the pen lies ahead of the path's last point
  int points_ = 0;        // points in the pending path
  double lastX_ = 0.0, lastY_ = 0.0;  // the path's last point
  double penX_ = 0.0, penY_ = 0.0;    // the last point given
};

}  // namespace miralt::detail
