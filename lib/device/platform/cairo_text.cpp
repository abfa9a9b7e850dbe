/*
 * Draws and rasterises text runs with cairo. CairoFontFaces opens a font face once for each file
 * and face index and keeps it until it is destroyed. showText draws a run into the caller's own
 * context. textSpans works in two passes: it measures the run on a scratch context to bound the
 * page area it covers, then renders it bilevel into an alpha mask of just that area. It then reads
 * the mask back as row spans.
 */
#include "device/platform/cairo_text.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace miralt::detail {

namespace {

// The context's origin on the baseline's start, its x axis along the baseline, the font set.
void place(cairo_t* cr, cairo_font_face_t* face, const TextPlace& at) {
  cairo_translate(cr, at.x, at.y);
  // The rotation angle comes from the direction vector. In cairo's y-down space, a target straight
  // below the start gives +90°, so the baseline runs down.
  cairo_rotate(cr, std::atan2(at.ty - at.y, at.tx - at.x));
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, at.size);
}

// Whole glyph pixels: fully hinted outlines, set at the unhinted widths they were measured with.
void setBilevel(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

CairoFontFaces::~CairoFontFaces() {
  for (Entry& e : faces_) cairo_font_face_destroy(e.face);
}

cairo_font_face_t* CairoFontFaces::face(const std::string& file, int index) {
  // Linear search; entries are never removed before the destructor, so a returned face stays valid
  // while this object lives.
  for (const Entry& e : faces_)
    if (e.file == file && e.index == index) return e.face;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, index);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  faces_.push_back({file, index, face});
  return face;
}

void showText(cairo_t* cr, cairo_font_face_t* face, std::string_view utf8, const TextPlace& at) {
  cairo_save(cr);
  // The identity matrix makes TextPlace's numbers device units whatever transform the caller had
  // set; cairo_restore brings that transform back.
  cairo_identity_matrix(cr);
  place(cr, face, at);
  cairo_move_to(cr, 0.0, 0.0);
  // A string_view need not end in a zero byte, so the text is copied to get one for cairo.
  const std::string text(utf8);
  cairo_show_text(cr, text.c_str());
  // cairo_show_text leaves a current point behind, so the path is cleared to leave the context
  // with an empty path.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void textSpans(cairo_font_face_t* face, std::string_view utf8, const TextPlace& at, int width,
               int height, std::vector<PixelSpan>& spans) {
  spans.clear();
  const std::string text(utf8);
  // The page pixels that the text's box covers, with pixels to spare for the hinting.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(probe);
  place(cr, face, at);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The bounds start inverted so the first corner sets them. All four corners are mapped because
  // rotation can make any of them extreme.
  double x0 = width, y0 = height, x1 = 0.0, y1 = 0.0;
  for (const double u : {e.x_bearing, e.x_bearing + e.width})
    for (const double v : {e.y_bearing, e.y_bearing + e.height}) {
      double x = u, y = v;
      cairo_user_to_device(cr, &x, &y);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  cairo_destroy(cr);
  cairo_surface_destroy(probe);
  // Two pixels of margin, clamped to the page. With x0=10.3, x1=40.7 and width 100, this gives
  // left=8, right 43, w=35.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 2);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 2);
  const int w = std::min(width, static_cast<int>(std::ceil(x1)) + 2) - left;
  const int h = std::min(height, static_cast<int>(std::ceil(y1)) + 2) - top;
  // Empty text or a box entirely off the page yields no spans; the list was already cleared.
  if (w <= 0 || h <= 0 || text.empty()) return;

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cr = cairo_create(mask);
  setBilevel(cr);
  // After this shift, mask pixel (0, 0) is page pixel (left, top).
  cairo_translate(cr, -left, -top);
  place(cr, face, at);
  cairo_move_to(cr, 0.0, 0.0);
  cairo_show_text(cr, text.c_str());
  cairo_destroy(cr);
  // Flush before reading the pixels directly.
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  // A surface that failed to allocate returns no data, so no rows are scanned.
  for (int j = 0; data && j < h; ++j) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(j) * stride;
    for (int i = 0; i < w;) {
      // Pixels at half coverage or more count as set.
      if (row[i] < 128) {
        ++i;
        continue;
      }
      const int from = i;
      while (i < w && row[i] >= 128) ++i;
      // Each span ends inclusively at i - 1 and is shifted back to page coordinates.
      spans.push_back({top + j, left + from, left + i - 1});
    }
  }
  cairo_surface_destroy(mask);
}

}  // namespace miralt::detail
