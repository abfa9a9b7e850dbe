#pragma once
// Curves through user data and their automatic attributes.

namespace miralt::detail {

// Advances the automatic curve attributes after a curve.
void CHNATT();

}  // namespace miralt::detail
