#pragma once
// Real fonts for the outputs that hold text: found by fontconfig, measured with FreeType.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "device/device.h"

namespace miralt::detail {

class FontFace;

// What a fontconfig name ("DejaVu Serif:bold:italic") asks for: its family and its style.
struct FontRequest {
  std::string family;  // empty when the name gives none
  bool bold = false, italic = false;
  bool valid = false;  // fontconfig could read the name
};
FontRequest fontRequest(std::string_view name);

// The faces opened so far, kept for the whole run.
class FontFaces {
 public:
  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The face that fontconfig gives for a family name or pattern; nullptr when it gives no
  // file that FreeType can open. With exact, only a face of the family the name asks for.
  // A standard PostScript font is asked for by its PostScript name (Symbol: its own
  // encoding), its style read from the name ("Times-BoldItalic").
  const FontFace* find(std::string_view family, bool exact = false);
  const FontFace* findStandard(std::string_view postscript, bool symbol);

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<std::string> patterns_;  // the name each face was asked for
};

class FontFace {
 public:
  FontFace(const TextFont& font, void* ftFace);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const TextFont& font() const { return font_; }
  bool has(char32_t c) const { return glyph(c).present; }
  float advance(char32_t c) const { return glyph(c).advance; }  // in ems; .notdef's if absent
  float capHeight() const { return capHeight_; }  // in ems
  void setStandard(std::string_view postscript, bool symbol) {
    font_.postscript = postscript;
    font_.symbol = symbol;
  }

 private:
  struct Glyph {
    float advance = 0.f;
    bool present = false;
    bool known = false;  // looked up in the font
  };
  // Every text is measured before it is drawn: each character is looked up in the font once.
  const Glyph& glyph(char32_t c) const;
  static constexpr char32_t kTabled = 0x500;  // Latin, Greek, Cyrillic: in a table
  mutable std::vector<Glyph> tabled_;
  mutable std::unordered_map<char32_t, Glyph> others_;

  TextFont font_;
  void* face_;  // FT_Face, kept out of this header
  float capHeight_ = 0.7f;
};

// Faces of the run, opened at their first use.
FontFaces& fontFaces();

}  // namespace miralt::detail
