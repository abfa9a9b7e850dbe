#include <cmath>
#include <numbers>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"
#include "text/stroke_font.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

TextState& text() { return state().text; }

void setAngle(int degrees) {
  TextState& t = text();
  t.angle = degrees;
  const double r = degrees * std::numbers::pi / 180.0;
  t.sinAngle = static_cast<float>(std::sin(r));
  t.cosAngle = static_cast<float>(std::cos(r));
}

}  // namespace

void resetTextState() {
  TextState& t = text();
  const float scale = state().page.scale > 0.f ? state().page.scale : 1.f;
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
  text().font.selected = 0;
}

void ANGLE(int nang) {
  if (JQQLEV(1, 3, "ANGLE") != 0) return;
  setAngle(nang);
}

}  // namespace miralt
