#pragma once
// Members of the state block owned by the text subsystem.

namespace miralt::detail {

struct TextState {
};

}  // namespace miralt::detail
