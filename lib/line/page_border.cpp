/*
 * Draws the page border as one closed path from the origin through (0, h), (w, h) and (w, 0),
 * dashed and clipped like any line.
 */
#include "core/level.h"
#include "core/state.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt {

void PAGERA() {
  using namespace detail;
  if (JQQLEV(1, 3, "PAGERA") != 0) return;
  const float w = static_cast<float>(state().page.nxp), h = static_cast<float>(state().page.nyp);
  STRTQQ(0.f, 0.f);
  CONNQQ(0.f, h);
  CONNQQ(w, h);
  CONNQQ(w, 0.f);
  CONNQQ(0.f, 0.f);
}

}  // namespace miralt
