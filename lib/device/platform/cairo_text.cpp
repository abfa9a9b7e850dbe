#include "device/platform/cairo_text.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace miralt::detail {

CairoFontFaces::~CairoFontFaces() {
  for (Entry& e : faces_) cairo_font_face_destroy(e.face);
}

cairo_font_face_t* CairoFontFaces::face(const std::string& file, int index) {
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

void showText(cairo_t* cr, cairo_font_face_t* face, std::string_view utf8, double size, double x,
              double y, double tx, double ty) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, std::atan2(ty - y, tx - x));
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, 0.0, 0.0);
  const std::string text(utf8);
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace miralt::detail
