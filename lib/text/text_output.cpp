/*
 * Draws and measures stroke text. QQMESS decodes a string into codes, places the pen from the
 * start point, and then walks the codes. Each ordinary code is drawn as a character, either
 * stroked by ALFCHA or collected into a real-font run that flushRun outputs. The exponent, index
 * and reset characters move the pen and change the height. The shared TextState carries the pen,
 * the scales of the selected alphabet and the measuring flag: NLMESS sets that flag so the same
 * character path only advances the pen, then puts the state back. MESSAG mirrors y for a
 * lower-left origin before calling QQMESS, while DTEXT sets height and angle around it and
 * restores them afterwards.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/characters.h"
#include "core/fixed_format.h"
#include "core/level.h"
#include "core/rounding.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "line/pipeline.h"
#include "miralt.h"
#include "text/real_text.h"
#include "text/stroke_font.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

// Codes per text. A longer text is refused as a whole with error 175 rather than cut short.
constexpr int kCodeCapacity = 256;

TextState& text() { return state().text; }

// Nearest whole value for the five-wide warning fields, e.g. -49.6 gives -50.
int fieldValue(float v) { return static_cast<int>(std::lround(v)); }

// " <<<< Warning: Startpoint (  -50/  100) in MESSAG out of page - (Text...)"
void checkOnPage(float x, float y, std::string_view what, std::string_view textStart) {
  const PageState& p = state().page;
  // Points on the page edge (0, nxp or nyp) count as inside; only points beyond it warn.
  if (x >= 0.f && y >= 0.f && x <= static_cast<float>(p.nxp) && y <= static_cast<float>(p.nyp))
    return;
  std::string line = " <<<< Warning: ";
  line += what;
  appendI(line, fieldValue(x), 5);
  line += '/';
  appendI(line, fieldValue(y), 5);
  line += ") in MESSAG out of page - (";
  line += firstCharacters(textStart, 8);
  line += "...)";
  reportWarning(line);
}

// The codes of a text, or -1 after error 175 when it holds more than the buffer.
int codesOf(std::string_view s, std::int32_t* codes) {
  // JQQUTF returns the whole count even when it stores only kCodeCapacity codes, so a count above
  // 256 means codes were dropped.
  const int n = JQQUTF(s, codes, kCodeCapacity);
  if (n > kCodeCapacity) {
    QQSERR("Internal string overflow");
    WARNIN(175);
    return -1;
  }
  return n;
}

enum class Control { None, Exponent, Index, Reset };

// What a code does in the exponent mode; None outside it.
Control controlOf(const TextState& t, int code) {
  // With exponent mode off, the three control characters are drawn like any other character.
  if (t.exponentMode == 0) return Control::None;
  // The cast through unsigned char lets a control character above 127 match its non-negative code.
  if (code == static_cast<unsigned char>(t.exponentChar)) return Control::Exponent;
  if (code == static_cast<unsigned char>(t.indexChar)) return Control::Index;
  if (code == static_cast<unsigned char>(t.resetChar)) return Control::Reset;
  return Control::None;
}

// E.g. height 36 with exponentSize 0.8 gives 28.8, which is rounded to the new height.
int reducedHeight() { return rounded(static_cast<float>(text().height) * text().exponentSize); }

// " <<<< Warning: No glyph for U+2603 in MESSAG - (Snow \u2603...)"
void reportMissingGlyph(std::string_view textStart) {
  TextState& t = text();
  // Only the first missing character of a text is reported, because ALFCHA records a code only
  // while missingGlyph is 0.
  if (t.missingGlyph == 0) return;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string line = " <<<< Warning: No glyph for U+";
  const auto c = static_cast<std::uint32_t>(t.missingGlyph);
  // Four hex digits for codes up to FFFF and six above, e.g. 0x1F600 prints as 01F600.
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) line += kHex[(c >> shift) & 15];
  line += " in MESSAG - (";
  line += firstCharacters(textStart, 8);
  line += "...)";
  reportWarning(line);
  // Cleared so that the next text starts with no pending report.
  t.missingGlyph = 0;
}

// An open box in place of a glyph that the family lacks, as wide as its capitals.
void drawMissingGlyph() {
  TextState& t = text();
  // Selecting alphabet 1 sets the sx, sy and gapPoints that size the box.
  SALFPA(1);
  const bool fixedPitch = t.font.kind == 1;
  const float w = (fixedPitch ? 4.f : 14.f) * t.sx;
  const float h = static_cast<float>(t.font.alphabets[0].yRef) * t.sy;
  if (!t.measuring) {
    const float u[] = {0.f, w, w, 0.f, 0.f}, v[] = {0.f, 0.f, h, h, 0.f};
    for (int i = 0; i < 5; ++i) {
      // u runs along the baseline and v up from it. y subtracts because page y grows downward, so
      // at angle 0 the box rises from the pen.
      const float x = t.penX + u[i] * t.cosAngle - v[i] * t.sinAngle;
      const float y = t.penY - v[i] * t.cosAngle - u[i] * t.sinAngle;
      if (i == 0) {
        QQMOVE(x, y);
      } else {
        QQDRAW(x, y);
      }
    }
  }
  // Kind 1 advances 6 glyph units whatever the box width, other kinds advance by the box width;
  // the gap is added in both cases.
  const float advance = t.gapPoints + (fixedPitch ? 6.f * t.sx : w);
  // At angle 90 (cos 0, sin 1) the pen moves straight up by the advance.
  t.penX += t.cosAngle * advance;
  t.penY -= t.sinAngle * advance;
}

// One character: stroked, or measured and collected as real text.
void drawCharacter(const RealFonts& fonts, std::int32_t c) {
  if (fonts.main) {
    realCharacter(fonts, c);
  } else {
    ALFCHA(c);
  }
}

}  // namespace

int JQQUTF(std::string_view s, std::int32_t* codes, int nmax) {
  const TextState& t = text();
  // textEncoding 0 is UTF8 as TXTENC stores it.
  return decodeText(s, state().run.textEncoding == 0, t.font.alphabets[0].positions, codes, nmax);
}

void QQGCOD(int code, int /*alphabet*/, int& out) { out = code < 32 ? 32 : code; }

void ALFCON(int first, int count, float dx, float dy, float sx, float sy) {
  const TextState& t = text();
  // Each stroke is a polyline: its first point moves the pen and each later point draws to it.
  for (int i = 0; i < count; ++i) {
    const float u = (static_cast<float>(pointX(first + i)) + dx) * sx;
    const float v = (static_cast<float>(pointY(first + i)) + dy) * sy;
    const float x = t.penX + u * t.cosAngle - v * t.sinAngle;
    const float y = t.penY - v * t.cosAngle - u * t.sinAngle;
    if (i == 0) {
      QQMOVE(x, y);
    } else {
      QQDRAW(x, y);
    }
  }
}

void ALFCHA(int character) {
  TextState& t = text();
  // Without the stores the character is neither drawn nor advanced.
  if (!t.font.allocated) return;
  const StrokeGlyph glyph = strokeGlyph(character, t.font.kind);
  if (glyph.alphabet == 0) {
    if (t.missingGlyph == 0) t.missingGlyph = character;
    drawMissingGlyph();
    return;
  }
  int code = 0;
  QQGCOD(glyph.code, glyph.alphabet, code);
  SALFPA(glyph.alphabet);
  // Record 0 is a blank, which advances by blankWidth and draws nothing.
  const int p = glyphRecord(code);
  float width = 0.f;
  if (p == 0) {
    width = t.font.blankWidth * t.sx;
  } else {
    const int len = indexWord(p);
    GMXCLN(len, p, 0.5f, width);
    // While measuring, the width is still computed and the pen still advanced, which is what
    // NLMESS reads back.
    if (!t.measuring)
      forEachStroke(p, len, 0.5f, [&](int first, int count, float dx, float dy) {
        ALFCON(first, count, dx, dy, t.sx, t.sy);
      });
  }
  const float advance = t.gapPoints + width;
  t.penX += t.cosAngle * advance;
  t.penY -= t.sinAngle * advance;
}

void QQMESS(std::string_view s, int nx, int ny) {
  if (JQQLEV(1, 3, "MESSAG") != 0) return;
  std::int32_t codes[kCodeCapacity];
  const int n = codesOf(s, codes);
  if (n <= 0) return;
  TextState& t = text();
  // The reset character and the end of the text both return to this height.
  t.startHeight = t.height;
  // Clearing the selection makes SALFPA recompute the scales for the current height.
  t.font.selected = 0;
  t.missingGlyph = 0;
  const RealFonts fonts = realFonts();
  // The pending line keeps its own ends; the text's strokes end round.
  QQSTRK();
  state().line.roundEnds = 1;
  // 999, 999 continues from the pen where the previous text ended.
  if (nx != 999 || ny != 999) {
    const float x0 = static_cast<float>(nx) + state().page.originShiftX;
    const float y0 = static_cast<float>(ny) + state().page.originShiftY;
    // The start point is the top of the text, e.g. height 36 at angle 0 puts the baseline 35
    // points below ny.
    const float below = static_cast<float>(t.height - 1);
    t.penX = x0 + below * t.sinAngle;
    t.penY = y0 + below * t.cosAngle;
    checkOnPage(x0, y0, "Startpoint (", s);
  }
  float raised = 0.f;  // how far exponents have lifted the pen
  for (int i = 0; i < n; ++i) {
    const Control control = controlOf(t, codes[i]);
    if (control == Control::None) {
      drawCharacter(fonts, codes[i]);
      continue;
    }
    // A collected real-text run is output before the height or position changes, so that it keeps
    // its own.
    if (fonts.main) flushRun(fonts);
    if (control == Control::Exponent) {
      // An exponent lifts by the full height times shift before shrinking, e.g. 36 × 0.6 = 21.6
      // points.
      const float e = static_cast<float>(t.height) * t.exponentShift;
      t.penX -= e * t.sinAngle;
      t.penY -= e * t.cosAngle;
      raised += e;
      HEIGHT(reducedHeight());
    } else if (control == Control::Index) {
      // An index shrinks first and lowers by the reduced height, e.g. 29 × 0.6 = 17.4.
      HEIGHT(reducedHeight());
      const float e = static_cast<float>(t.height) * t.exponentShift;
      t.penX += e * t.sinAngle;
      t.penY += e * t.cosAngle;
      raised -= e;
    } else {
      HEIGHT(t.startHeight);
      t.penX += raised * t.sinAngle;
      t.penY += raised * t.cosAngle;
      raised = 0.f;
    }
  }
  if (fonts.main) flushRun(fonts);
  // An exponent or index left open is undone here, so a following text at 999, 999 goes on along
  // the original baseline.
  t.penX += raised * t.sinAngle;
  t.penY += raised * t.cosAngle;
  QQSTRK();
  state().line.roundEnds = 0;
  reportMissingGlyph(s);
  checkOnPage(std::round(t.penX), std::round(t.penY), "Endpoint   (", s);
  if (t.height != t.startHeight) HEIGHT(t.startHeight);
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void MESSAG(std::string_view s, int nx, int ny) {
  if (JQQLEV(1, 3, "MESSAG") != 0) return;
  const PageState& p = state().page;
  // Only an explicit start point is mirrored; 999, 999 keeps the pen as it is.
  if ((nx != 999 || ny != 999) && p.lowerLeftOrigin != 0) ny = p.mirroredY(ny);
  QQMESS(s, nx, ny);
}

int NLMESS(std::string_view s) {
  std::int32_t codes[kCodeCapacity];
  const int n = codesOf(s, codes);
  if (n <= 0) return 0;
  TextState& t = text();
  const int height = t.height, startHeight = t.startHeight;
  const float penX = t.penX, penY = t.penY;
  // Measuring starts from the origin so that the pen's distance from it is the length.
  t.penX = t.penY = 0.f;
  t.measuring = true;
  // Kept so that measuring records no missing glyph of its own in the text being drawn.
  const std::int32_t missing = t.missingGlyph;
  const RealFonts fonts = realFonts();
  int length = 0;
  for (int i = 0; i < n; ++i) {
    const Control control = controlOf(t, codes[i]);
    // Exponent and index only shrink the height here; their vertical shifts add nothing to the
    // length.
    if (control == Control::Exponent || control == Control::Index) {
      HEIGHT(reducedHeight());
      continue;
    }
    if (control == Control::Reset) {
      HEIGHT(height);
      continue;
    }
    drawCharacter(fonts, codes[i]);
    // Stroke text loses its trailing gap, e.g. a pen at 300 with a 7-point gap gives 293.
    const float gap = fonts.main ? 0.f : t.gapPoints;
    const float x = t.penX - t.cosAngle * gap;
    const float y = t.penY + t.sinAngle * gap;
    // The largest distance reached is kept, over all characters.
    length = std::max(length, rounded(std::sqrt(x * x + y * y)));
  }
  t.measuring = false;
  t.missingGlyph = missing;
  if (t.height != height) HEIGHT(height);
  t.startHeight = startHeight;
  t.penX = penX;
  t.penY = penY;
  return length;
}

void DTEXT(std::string_view s, int nx, int ny, int nang, int nh) {
  if (JQQLEV(1, 3, "DTEXT") != 0) return;
  TextState& t = text();
  const int height = t.height, angle = t.angle;
  if (nh != height) HEIGHT(nh);
  if (nang != angle) ANGLE(nang);
  // DTEXT never continues from the pen: 999, 999 becomes the start point (1000, 999).
  if (nx == 999 && ny == 999) nx = 1000;
  QQMESS(s, nx, ny);
  if (t.height != height) HEIGHT(height);
  if (t.angle != angle) ANGLE(angle);
}

}  // namespace miralt
