#pragma once
// Members of the state block owned by the axis subsystem.

namespace miralt::detail {

struct AxisState {
};

}  // namespace miralt::detail
