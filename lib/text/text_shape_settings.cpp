// Public setters of the shape of stroke text: width and spacing factors and the exponent,
// index and reset control characters.
#include <string>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

namespace {

// The one character of a control-character argument, or 0 after warning 2.
char controlCharacter(std::string_view c) {
  const std::string_view t = trimmed(c);
  if (t.size() == 1) return t[0];
  WARNC1(2, c);
  return 0;
}

}  // namespace

void TXTWID(float x) {
  if (JQQLEV(1, 3, "TXTWID") != 0 || checkReal(x, 0.01f, 100.f) != 0) return;
  state().text.widthFactor = x;
  state().text.font.selected = 0;  // the scales of the alphabet follow
}

void TXTSPC(float x) {
  if (JQQLEV(1, 3, "TXTSPC") != 0 || checkReal(x, -1.f, 100.f) != 0) return;
  state().text.spacing = x;
  state().text.font.selected = 0;
}

void TXTEXP(std::string_view ckey) {
  if (JQQLEV(1, 3, "TXTEXP") != 0) return;
  const int on = JQQONF(ckey);
  if (on >= 0) state().text.exponentMode = on;
}

void EXPCHR(std::string_view cexp, std::string_view cidx, std::string_view creset) {
  if (JQQLEV(1, 3, "EXPCHR") != 0) return;
  const char e = controlCharacter(cexp);
  if (e == 0) return;
  const char i = controlCharacter(cidx);
  if (i == 0) return;
  const char r = controlCharacter(creset);
  if (r == 0) return;
  if (e == i || e == r || i == r) return WARNIN(57);
  TextState& t = state().text;
  t.exponentChar = e, t.indexChar = i, t.resetChar = r;
}

void EXPFAC(float xsize, float xshift) {
  if (JQQLEV(1, 3, "EXPFAC") != 0 || checkReal(xsize, 0.1f, 10.f) != 0 ||
      checkReal(xshift, 0.f, 10.f) != 0)
    return;
  state().text.exponentSize = xsize;
  state().text.exponentShift = xshift;
}

}  // namespace miralt
