#pragma once
// Device scale factor of a page shown in a window of w by h pixels.

namespace miralt::detail {

// The smaller of (w - 1)/NXP and (h - 1)/NYP, limited, unless the page is fitted, to
// the 1:1 size of a 2969-unit page along the window's long side.
float windowScale(int w, int h, bool fit);
// The same with the page-fit flag of the page.
float windowScale(int w, int h);

}  // namespace miralt::detail
