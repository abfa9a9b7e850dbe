/*
 * Finds fonts through fontconfig, opens them with FreeType and caches each face under the exact
 * name it was asked for, so a repeated name reuses the face. FontFaces owns the library handles
 * and the faces; its destructor frees the faces before the library. FontFace measures characters
 * lazily in ems, looking each one up once.
 */
#include "text/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cctype>

#include "core/state.h"

namespace miralt::detail {

namespace {

FT_Face ft(void* face) { return static_cast<FT_Face>(face); }

bool sameName(std::string_view a, std::string_view b) {
  // With four iterators, std::equal is false for different lengths; letters compare regardless of
  // case.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string patternString(FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
  return reinterpret_cast<const char*>(value);
}

// The style of a pattern: bold from demibold up, italic for any slant.
void readStyle(FcPattern* p, bool& bold, bool& italic) {
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(p, FC_SLANT, 0, &slant);
  bold = weight >= FC_WEIGHT_DEMIBOLD;
  italic = slant != FC_SLANT_ROMAN;
}

}  // namespace

FontRequest fontRequest(std::string_view name) {
  FontRequest request;
  const std::string text(name);
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
  // A name fontconfig cannot parse leaves valid false and the family empty.
  if (!p) return request;
  request.valid = true;
  request.family = patternString(p, FC_FAMILY);
  readStyle(p, request.bold, request.italic);
  FcPatternDestroy(p);
  return request;
}

struct FontFaces::Library {
  FT_Library ft = nullptr;
  FcConfig* config = nullptr;
};

FontFaces::FontFaces() : lib_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&lib_->ft) != 0) lib_->ft = nullptr;
  lib_->config = FcInitLoadConfigAndFonts();
}

FontFaces::~FontFaces() {
  // The faces go first, so FT_Done_Face runs while the library that made them still exists.
  faces_.clear();
  if (lib_->ft) FT_Done_FreeType(lib_->ft);
  if (lib_->config) FcConfigDestroy(lib_->config);
}

const FontFace* FontFaces::find(std::string_view family, bool exact) {
  const std::string asked = exact ? fontRequest(family).family : std::string();
  // A cache hit needs the same asked name; with exact, the cached face's family must also match
  // the requested family.
  for (std::size_t i = 0; i < patterns_.size(); ++i)
    if (patterns_[i] == family && (!exact || sameName(faces_[i]->font().family, asked)))
      return faces_[i].get();
  if (!lib_->ft || !lib_->config) return nullptr;
  const std::string name(family);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) return nullptr;
  // The configuration's substitutions and then the defaults fill in what the name leaves open, so
  // the match compares a complete pattern.
  FcConfigSubstitute(lib_->config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(lib_->config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  TextFont font;
  font.family = patternString(match, FC_FAMILY);
  font.file = patternString(match, FC_FILE);
  FcPatternGetInteger(match, FC_INDEX, 0, &font.index);
  readStyle(match, font.bold, font.italic);
  FcPatternDestroy(match);
  // fontconfig returns a best match even for an unknown family, so exact checks the matched
  // family. A miss is not cached and is tried again on the next call.
  if (font.file.empty() || (exact && !sameName(font.family, asked))) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib_->ft, font.file.c_str(), font.index, &face) != 0) return nullptr;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  faces_.push_back(std::make_unique<FontFace>(font, face));
  patterns_.push_back(name);
  return faces_.back().get();
}

const FontFace* FontFaces::findStandard(std::string_view postscript, bool symbol) {
  // fontconfig knows the standard names as aliases of metric-compatible families.
  std::string pattern(postscript.substr(0, postscript.find('-')));
  // For example, "Times-BoldItalic" becomes "Times:bold:italic", while "Symbol" stays "Symbol".
  if (postscript.find("Bold") != std::string_view::npos) pattern += ":bold";
  if (postscript.find("Italic") != std::string_view::npos ||
      postscript.find("Oblique") != std::string_view::npos)
    pattern += ":italic";
  const FontFace* face = find(pattern);
  // Only a face without a PostScript name is marked. It is located again by the pattern that find
  // has just matched or added.
  if (face && face->font().postscript.empty()) {
    FontFace& f = *faces_[static_cast<std::size_t>(
        std::find(patterns_.begin(), patterns_.end(), pattern) - patterns_.begin())];
    f.setStandard(postscript, symbol);
  }
  return face;
}

FontFace::FontFace(const TextFont& font, void* face)
    : tabled_(kTabled), font_(font), face_(face) {
  FT_Face f = ft(face_);
  // Cap height is the top of 'H' in font units divided by units per em; a font without 'H' keeps
  // 0.7.
  if (FT_Load_Char(f, 'H', FT_LOAD_NO_SCALE) == 0 && f->units_per_EM > 0 &&
      f->glyph->metrics.horiBearingY > 0)
    capHeight_ = static_cast<float>(f->glyph->metrics.horiBearingY) /
                 static_cast<float>(f->units_per_EM);
}

FontFace::~FontFace() { FT_Done_Face(ft(face_)); }

const FontFace::Glyph& FontFace::glyph(char32_t c) const {
  // Code points below 0x500 use the preallocated table; others use the map, whose operator[]
  // creates the entry on first use.
  Glyph& g = c < kTabled ? tabled_[c] : others_[c];
  if (g.known) return g;
  g.known = true;
  FT_Face f = ft(face_);
  const FT_UInt index = FT_Get_Char_Index(f, c);
  g.present = index != 0;
  FT_Fixed units = 0;  // unscaled: font units
  if (f->units_per_EM > 0 &&
      FT_Get_Advance(f, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &units) == 0)
    g.advance = static_cast<float>(units) / static_cast<float>(f->units_per_EM);
  return g;
}

FontFaces& fontFaces() {
  auto& faces = state().text.faces;
  if (!faces) faces = std::make_shared<FontFaces>();
  return *faces;
}

}  // namespace miralt::detail
