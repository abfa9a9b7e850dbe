/*
 * Keeps the text settings. resetTextState gives the defaults and loads the default stroke family.
 * HEIGHT and ANGLE change the height and direction within levels 1 to 3, TXTENC and TXTMOD choose
 * the text encoding and the stroke or font mode, and FONTNM chooses the real-font family.
 */
#include <cmath>
#include <numbers>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"
#include "text/font_faces.h"
#include "text/stroke_font.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

TextState& text() { return state().text; }

void setAngle(int degrees) {
  TextState& t = text();
  t.angle = degrees;
  // Sine and cosine are kept so that the engine rotates each point without calling trigonometry.
  const double r = degrees * std::numbers::pi / 180.0;
  t.sinAngle = static_cast<float>(std::sin(r));
  t.cosAngle = static_cast<float>(std::cos(r));
}

}  // namespace

void resetTextState() {
  TextState& t = text();
  // A page scale of zero or below is taken as 1 rather than divided by.
  const float scale = state().page.scale > 0.f ? state().page.scale : 1.f;
  // E.g. page scale 0.4 gives 36 / 0.4 = 90 plot points.
  t.height = static_cast<int>(36.f / scale + 0.5f);
  setAngle(0);
  t.widthFactor = 1.f;
  t.spacing = 0.f;
  t.exponentMode = 0;
  t.exponentChar = '[';
  t.indexChar = ']';
  t.resetChar = '$';
  t.exponentSize = 0.8f;
  t.exponentShift = 0.6f;
  t.font.selected = 0;
  loadDefaultFamily();
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void HEIGHT(int nh) {
  if (JQQLEV(1, 3, "HEIGHT") != 0) return;
  if (JQQVAL(nh, 1, 10000) != 0) return;
  text().height = nh;
  // Clearing the selection makes the next glyph recompute its alphabet scales for this height.
  text().font.selected = 0;
}

void ANGLE(int nang) {
  if (JQQLEV(1, 3, "ANGLE") != 0) return;
  setAngle(nang);
}

void TXTENC(std::string_view ckey) {
  // The level result is ignored: a wrong level only warns and the setting is still stored.
  JQQLEV(0, 3, "TXTENC");
  const int i = JQQIND("UTF8+BYTE", 2, ckey);
  // JQQIND counts keywords from 1; the stored value counts from 0, so UTF8 gives 0.
  if (i > 0) state().run.textEncoding = i - 1;
}

void TXTMOD(std::string_view ckey) {
  JQQLEV(0, 3, "TXTMOD");
  const int i = JQQIND("STRO+FONT", 2, ckey);
  if (i > 0) state().run.fontMode = i - 1;
}

void FONTNM(std::string_view cname) {
  JQQLEV(0, 3, "FONTNM");
  const std::string_view name = trimmed(cname);
  if (name.empty()) {
    WARNC1(2, cname);
    return;
  }
  // The generic families by their own names, any other as fontconfig knows it; a style
  // may follow the family (":bold:italic").
  const std::size_t colon = name.find(':');
  // Only the family part before the colon is upper-cased; the style keeps its colon and case.
  std::string key(name.substr(0, colon));
  UPSTR(key);
  const std::string_view style = colon == std::string_view::npos ? "" : name.substr(colon);
  if (key == "SANS" || key == "SERIF" || key == "MONO") {
    const std::string chosen =
        (key == "SANS" ? "sans-serif" : key == "SERIF" ? "serif" : "monospace") + std::string(style);
    // A bare generic family is accepted without a lookup; one with a style only when fontFaces
    // finds it.
    if (style.empty() || fontFaces().find(chosen)) {
      // sans-serif is stored as the empty name, the same as the default family.
      state().run.fontName = chosen == "sans-serif" ? "" : chosen;
      return;
    }
  } else if (fontFaces().find(name, true)) {
    state().run.fontName = name;
    return;
  }
  WARNC1(2, cname);  // fontconfig knows no such family: the default family instead
  state().run.fontName.clear();
}

}  // namespace miralt
