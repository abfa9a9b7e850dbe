#pragma once
// Members of the state block owned by the colour subsystem.

namespace miralt::detail {

struct ColourState {
};

}  // namespace miralt::detail
