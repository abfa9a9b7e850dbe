#pragma once
// Panels: the layout of the last PANEL, made again when GRAF starts its axis system.

namespace miralt::detail {

// Lays the panel of the last PANEL out again with the names and titles in force, so that
// those given after PANEL count too; nothing when none is pending (AXSPOS and AXSLEN
// cancel it). One GRAF takes it.
void layOutPendingPanel();

}  // namespace miralt::detail
