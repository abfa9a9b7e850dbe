#pragma once
// Page operations of the output besides MIRFIN, ERASE and SENDBF.

namespace miralt::detail {

// Starts a new page of the screen output.
void QQWNPG();

}  // namespace miralt::detail
