#pragma once
// Members of the state block owned by the line subsystem.

namespace miralt::detail {

struct LineState {
};

}  // namespace miralt::detail
