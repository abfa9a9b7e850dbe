#pragma once
// Members of the state block owned by the image subsystem.

namespace miralt::detail {

struct ImageState {
};

}  // namespace miralt::detail
