// Public setters of the axis layout: sides, ticks, labels, names, colours, frame, centring.
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

void NAMHGT(int n) {
  if (JQQLEV(1, 1, "NAMHGT") != 0 || JQQVAL(n, 1, 10000) != 0) return;
  state().axis.nameHeight = n;
}

}  // namespace miralt
