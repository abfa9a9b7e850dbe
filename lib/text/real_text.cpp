#include "text/real_text.h"

#include <string>

#include "core/characters.h"
#include "core/state.h"
#include "device/primitives.h"
#include "line/pipeline.h"
#include "text/font_faces.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

TextState& text() { return state().text; }

// The standard PostScript font of a font name: the generic families by kind, any other
// sans, in the style the name asks for.
std::string standardFont(const std::string& name) {
  const FontRequest request = fontRequest(name);
  const bool serif = request.family == "serif", mono = request.family == "monospace";
  std::string font = serif ? "Times" : mono ? "Courier" : "Helvetica";
  if (!request.bold && !request.italic) return serif ? font + "-Roman" : font;
  font += '-';
  if (request.bold) font += "Bold";
  if (request.italic) font += serif ? "Italic" : "Oblique";
  return font;
}

const FontFace* faceFor(const RealFonts& fonts, char32_t c) {
  if (!fonts.symbol) return fonts.main->has(c) ? fonts.main : nullptr;
  if (latin1Printable(c)) return fonts.main;
  return symbolCode(c) != 0 ? fonts.symbol : nullptr;
}

// The em that makes the font's capitals as high as those of the stroke fonts: h - 1.
float emSize(const RealFonts& fonts, int height) {
  return static_cast<float>(height - 1) / fonts.main->capHeight();
}

RealFonts resolveFonts(FontSource source, const std::string& fontName) {
  switch (source) {
    case FontSource::System:
      return {fontFaces().find(fontName.empty() ? "sans-serif" : fontName), nullptr};
    case FontSource::PostScript: {
      RealFonts fonts{fontFaces().findStandard(standardFont(fontName), false),
                      fontFaces().findStandard("Symbol", true)};
      if (!fonts.symbol) fonts.main = nullptr;
      return fonts;
    }
    case FontSource::Strokes:
      break;
  }
  return {};
}

}  // namespace

RealFonts realFonts() {
  const RunSettings& run = state().run;
  if (run.fontMode == 0) return {};
  // Asked once per text, measured or drawn: the faces change only with the name or output.
  const FontSource source = outputFontSource();
  ResolvedFonts& r = text().resolved;
  if (r.source != static_cast<int>(source) || r.fontName != run.fontName) {
    const RealFonts fonts = resolveFonts(source, run.fontName);
    r = {static_cast<int>(source), run.fontName, fonts.main, fonts.symbol};
  }
  return {r.main, r.symbol};
}

void realCharacter(const RealFonts& fonts, std::int32_t code) {
  TextState& t = text();
  const char32_t c = code < 32 ? U' ' : static_cast<char32_t>(code);
  const FontFace* face = faceFor(fonts, c);
  if (!face) {
    if (t.missingGlyph == 0) t.missingGlyph = code;
    face = fonts.main;
  }
  if (!t.measuring) {
    if (face != t.runFace) flushRun(fonts);
    if (t.run.empty()) {
      t.runX = t.penX, t.runY = t.penY;
      t.runFace = face;
    }
    appendUtf8(t.run, c);
  }
  const float advance = face->advance(c) * emSize(fonts, t.height);
  t.penX += t.cosAngle * advance;
  t.penY -= t.sinAngle * advance;
}

void flushRun(const RealFonts& fonts) {
  TextState& t = text();
  if (t.run.empty()) return;
  QQSTRK();  // lines drawn before the text stay beneath it
  const TextRun run{t.run, &t.runFace->font(), t.runX, t.runY, emSize(fonts, t.height),
                    static_cast<float>(t.angle)};
  if (!XJTEXT(run)) {
    // Stroked from where the run began; the pen ends where the font put it.
    const float endX = t.penX, endY = t.penY;
    t.penX = t.runX, t.penY = t.runY;
    for (std::size_t i = 0; i < t.run.size();) ALFCHA(static_cast<int>(nextUtf8(t.run, i)));
    QQSTRK();
    t.penX = endX, t.penY = endY;
  }
  t.run.clear();
  t.runFace = nullptr;
}

}  // namespace miralt::detail
