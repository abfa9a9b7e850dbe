#pragma once
// An initialised page (level 1, default page, axis defaults) without any output, for the
// axis routines that only read and write the state block.
#include <string>

#include "axis/axis_parameters.h"
#include "core/level.h"
#include "core/state.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt::testing {

class AxisTest : public LibraryTest {
 protected:
  AxisTest() {
    detail::giveFirstUseValues();
    detail::PageState& p = detail::state().page;
    p.nxp = 2969;
    p.nyp = 2099;
    detail::state().core.level = 1;
    detail::resetAxisState();
  }
  detail::AxisState& axis() { return detail::state().axis; }
};

}  // namespace miralt::testing
