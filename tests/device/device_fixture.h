#pragma once
// Test support for the device classes: the state members MIRINI would have set for the
// default landscape page and window, without going through MIRINI.
#include "core/level.h"
#include "core/state.h"
#include "support/scratch.h"

namespace miralt::testing {

class DeviceTest : public LibraryTest {
 protected:
  DeviceTest() {
    detail::giveFirstUseValues();
    detail::State& s = detail::state();
    s.core.level = 1;
    s.page.nxp = 2969, s.page.nyp = 2099;
    s.page.windowWidth = 853, s.page.windowHeight = 603;
  }
};

}  // namespace miralt::testing
