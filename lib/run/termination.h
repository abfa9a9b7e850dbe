#pragma once
// Page operations of the output besides MIRFIN, ERASE and SENDBF.

namespace miralt::detail {

// Starts a new page of the screen output.
void QQWNPG();

// Makes sure that an output still open when the program ends is finished then (MIRINI).
void finishAtExitOnce();

}  // namespace miralt::detail
