#pragma once
// MIRINI's helpers: page extent and default axis layout, and the core's defaults.

namespace miralt::detail {

// Page extent NXP, NYP and the default axis position and lengths from the page size.
void DEFVAR();
// The core's defaults for each plot: the message unit of the run's warning destination.
void resetCore();

}  // namespace miralt::detail
