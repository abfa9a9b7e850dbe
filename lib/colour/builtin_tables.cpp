// The nine built-in colour tables.
#include <algorithm>
#include <array>

#include "colour/colour.h"

namespace miralt::detail {

namespace {

using Table = std::array<int, 256>;

struct Stop {
  int index;
  int rgb;  // 0xRRGGBB
};

// Entries 1 to 254 run linearly between the stops, each component rounded half up; entry 0
// is black and entry 255 white.
template <std::size_t N>
constexpr Table storedTable(const std::array<Stop, N>& stops) {
  // Zero-initialised, so entry 0 stays black; stops start at 1.
  Table t{};
  t[255] = 0xFFFFFF;
  // Neighbouring segments share their end stop, which both write with the same value.
  for (std::size_t s = 0; s + 1 < N; ++s) {
    const Stop a = stops[s], b = stops[s + 1];
    const int span = b.index - a.index;
    for (int i = a.index; i <= b.index; ++i) {
      int rgb = 0;
      for (int shift : {16, 8, 0}) {
        const int c0 = (a.rgb >> shift) & 0xFF, c1 = (b.rgb >> shift) & 0xFF;
        // Rounds c0 + (c1 - c0) * (i - a) / span half up in integers; the numerator never goes
        // negative. Example: 0 to 1 over span 2 gives (2 + 2) / 4 = 1 halfway, and 255 to 0 gives
        // 512 / 4 = 128.
        const int c = (2 * (c0 * span + (c1 - c0) * (i - a.index)) + span) / (2 * span);
        rgb |= c << shift;
      }
      t[static_cast<std::size_t>(i)] = rgb;
    }
  }
  return t;
}

// Dark violet, blue, cyan, green (with a trace of blue at 135), yellow, red.
constexpr Table kRainbow = storedTable(std::array<Stop, 7>{{{1, 0x220044},
                                                            {30, 0x0000FF},
                                                            {83, 0x00FFFF},
                                                            {135, 0x00FF19},
                                                            {141, 0x00FF00},
                                                            {198, 0xFFFF00},
                                                            {254, 0xFF0000}}});
// Magenta, blue, cyan, green, yellow, red in equal steps.
constexpr Table kSpectrum = storedTable(std::array<Stop, 6>{{{1, 0xFF00FF},
                                                             {52, 0x0000FF},
                                                             {102, 0x00FFFF},
                                                             {153, 0x00FF00},
                                                             {203, 0xFFFF00},
                                                             {254, 0xFF0000}}});

// Evaluated at compile time: the stops land exactly and the end entries are black and white.
static_assert(kRainbow[0] == 0 && kRainbow[1] == 0x220044 && kRainbow[30] == 0x0000FF &&
              kRainbow[135] == 0x00FF19 && kRainbow[254] == 0xFF0000 && kRainbow[255] == 0xFFFFFF);
static_assert(kSpectrum[1] == 0xFF00FF && kSpectrum[254] == 0xFF0000);

constexpr std::array<int, 9> kSmall = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF,
                                       0xFFFF00, 0xFF8000, 0x00FFFF, 0xFF00FF};
constexpr std::array<int, 16> kVga = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Black, red, yellow, white.
int temperature(int i) {
  const int k = i - 120;
  // Red climbs 1.7 per entry until entry 150, then stays at 255; green starts at 120 and blue at
  // 190, both reaching 255 at entry 255 (for example 65 * 3.9230769 + 0.5 truncates to 255).
  const int red = k < 30 ? static_cast<int>(static_cast<float>(i) * 1.7f + 0.5f) : 255;
  const int green = k < 0 ? 0 : static_cast<int>(static_cast<float>(k) * 1.8888889f + 0.5f);
  const int blue = k < 70 ? 0 : static_cast<int>(static_cast<float>(k - 70) * 3.9230769f + 0.5f);
  return red << 16 | green << 8 | blue;
}

}  // namespace

void fillColourTable(int t, Table& table) {
  switch (t) {
    case 0:
      // Tables 0 and 7 fill only their first 9 or 16 entries and leave the rest unchanged; they
      // are never reversed.
      std::copy(kSmall.begin(), kSmall.end(), table.begin());
      return;
    case 7:
      std::copy(kVga.begin(), kVga.end(), table.begin());
      return;
    case 1:
    case 4:
      table = kRainbow;
      break;
    case 2:
    case 5:
      table = kSpectrum;
      break;
    case 3:
    case 6:
      // i * 0x010101 sets all three components to i.
      for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = i * 0x010101;
      break;
    case 8:
      for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = temperature(i);
      break;
    default:
      // An unknown table number leaves the table unchanged.
      return;
  }
  // Tables 4 to 6 are tables 1 to 3 reversed, white first and black last.
  if (t >= 4 && t <= 6) std::reverse(table.begin(), table.end());
}

}  // namespace miralt::detail
