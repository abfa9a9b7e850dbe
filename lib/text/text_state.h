#pragma once
// Members of the state block owned by the text subsystem.

namespace miralt::detail {

struct TextState {
  // ---- Exponent/index mode characters (axis labels build texts with them)
  char exponentChar = '[';
  char indexChar = ']';
  char resetChar = '$';
};

}  // namespace miralt::detail
