// Three months of daily temperatures with date labels on the time axis.
// Usage: daily_data [FILE]   (default daily_data.png)
#include <cmath>
#include <vector>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "daily_data.png");
  FILMOD("DELETE");
  MIRINI();
  BASDAT(1, 1, 2026);  // day numbers count from here; MIRINI resets the base date
  // Both day numbers count from the base date set just above, so the loop takes one value a day
  // from first to last, both included.
  const int first = INCDAT(1, 3, 2026), last = INCDAT(31, 5, 2026);
  std::vector<float> day, mean, low;
  for (int d = first; d <= last; ++d) {
    // Rises linearly from 4 on the first day to 4 + 14 = 18 on the last.
    const float season =
        4.f + 14.f * static_cast<float>(d - first) / static_cast<float>(last - first);
    // The wiggle uses the absolute day number d, so its phase follows the base date.
    const float weather = 3.f * std::sin(0.45f * static_cast<float>(d)) +
                          1.5f * std::sin(1.3f * static_cast<float>(d));
    day.push_back(static_cast<float>(d));
    mean.push_back(season + weather);
    // Since cos lies in -1..1, the minimum stays 4 to 6 below the mean.
    low.push_back(season + weather - 5.f - std::cos(0.8f * static_cast<float>(d)));
  }
  COMPLX();
  LABELS("DATE", "X");
  DATFMT("NUMBER", "SHORT", "NONE", "X");
  DATSEP(" ", "X");  // "1 Mar"
  DATINT(0, 0, "X");
  NAME("Spring 2026", "X");
  // The literal is split because a hexadecimal escape would also swallow the C, which is a hex
  // digit.
  NAME(
      "Temperature in \xc2\xb0"
      "C",
      "Y");
  TITLIN("Daily mean and minimum temperature", 2);
  LABDIG(-1, "Y");
  TICKS(7, "X");
  // Day numbers on x with a label every 14 days; with TICKS(7) that is a tick every 2 days.
  GRAF(static_cast<float>(first), static_cast<float>(last), static_cast<float>(first), 14.f, -5.f,
       30.f, -5.f, 5.f);
  TITLE();
  // The light grey applies to the grid only; RED follows before the first curve.
  SETRGB(0.85f, 0.85f, 0.85f);
  GRID(1, 1);
  COLOR("RED");
  LINWID(3);
  CURVE(day.data(), mean.data(), static_cast<int>(day.size()));
  COLOR("BLUE");
  LINTYP(1);
  CURVE(day.data(), low.data(), static_cast<int>(day.size()));
  COLOR("FORE");
  LEGTXT("daily mean", 1);
  LEGTXT("daily minimum", 2);
  LEGPOS("UL");
  LEGEND();
  ENDGRF();
  MIRFIN();
  return 0;
}
