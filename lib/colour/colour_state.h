#pragma once
// Members of the state block owned by the colour subsystem.
#include <array>

namespace miralt::detail {

// Positions in ColourState::named: the COLOR keywords "WHIT" to "BLAC" (explicit colours),
// then the foreground and background table indices.
enum NamedColour {
  kWhite, kRed, kGreen, kYellow, kBlue, kOrange, kCyan, kMagenta, kBlack,
  kForeground, kBackground, kNamedColours
};

struct ColourState {
  std::array<int, 256> table{};  // entry i: colour of index i as 0x00RRGGBB
  int tableNumber = 0;           // number (0 to 8) of the table last chosen
  int current = 0;               // colour value last given to QQSCLR

  std::array<int, kNamedColours> named{};  // colour values of the named colours
  std::array<int, 30> curveColours{};      // the colours of the curve attribute cycle
  int scaleFirst = 0, scaleLast = 0;       // table indices of colour-coded output
  int userTablePending = 0;                // MYVLT before MIRINI: the default table keeps it
};

// RESALL's colour defaults: the default table of the output ("RGREY" on "POST", else
// "RAINBO") with its named colours, and the foreground as current colour. Needs the level
// at 1 and the device ready; a table from MYVLT before initialisation survives it once.
void resetColourState();

}  // namespace miralt::detail
