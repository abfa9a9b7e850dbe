/*
 * Every public routine starts with the level check here. JQQLEV gives the first-use values when
 * firstUse is still 0 and stores the routine name padded to eight characters. It then warns with
 * the current level when that level is outside [min, max].
 */
#include "core/level.h"

#include <numbers>

#include "core/run_settings.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

void giveFirstUseValues() {
  State& s = state();
  CoreState& c = s.core;
  c.firstUse = 1;
  c.messageUnit = messageUnitOfRun();
  c.level = 0;
  c.deviceCode = 0;
  c.screenMode = 4;
  c.fileMode = 0;
  PageState& p = s.page;
  takeRunPage();
  p.scale = 1.f;
  p.degToRad = static_cast<float>(std::numbers::pi / 180.0);
}

int JQQLEV(int min, int max, std::string_view name) {
  CoreState& c = state().core;
  if (c.firstUse == 0) giveFirstUseValues();
  c.routineName = blankFilled(name, 8);
  // Example: MIRINI asks for [0, 0]. A second MIRINI at level 1 gives warning 3 with 1 and returns
  // 1.
  if (c.level < min || c.level > max) {
    WARNI1(3, c.level);
    return 1;
  }
  return 0;
}

// The result is dropped, so callers continue after the warning.
void CHKINI(std::string_view name) { JQQLEV(1, 3, name); }

}  // namespace miralt::detail

namespace miralt {

void GETVER(float& x) { x = detail::kVersion; }
void GETPLV(int& n) { n = detail::kPatchLevel; }

}  // namespace miralt
