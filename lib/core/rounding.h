#pragma once
// Rounding to the integer coordinates of devices and text fields.

namespace miralt::detail {

// v + 0.5 truncated toward zero: half up for the non-negative coordinates of a page.
inline int rounded(float v) { return static_cast<int>(v + 0.5f); }

}  // namespace miralt::detail
