#pragma once
// Members of the state block owned by the colour subsystem.
#include <array>

namespace miralt::detail {

struct ColourState {
  std::array<int, 256> table{};  // entry i: colour of index i as 0x00RRGGBB
  int tableNumber = 0;           // number (0 to 8) of the table last chosen
  int current = 0;               // colour value last given to QQSCLR
};

}  // namespace miralt::detail
