// Draws the 18 built-in shading patterns on one page, each in a framed box with its
// number, for a look at the hatching on any output.
// Usage: pattern_page [FORMAT [FILE [RASTER_MODE]]]   (FORMAT a METAFL keyword, "PNG" by
// default; RASTER_MODE "EXACT" or "SMOOTH" goes to RASMOD)
#include <string>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  if (argc > 3) RASMOD(argv[3]);
  METAFL(argc > 1 ? argv[1] : "PNG");
  if (argc > 2) SETFIL(argv[2]);
  SCRMOD("REVERS");
  MIRINI();
  HEIGHT(50);
  constexpr int kWidth = 400, kHeight = 450, kColumns = 6;
  for (int pattern = 0; pattern < 18; ++pattern) {
    const int x = 150 + pattern % kColumns * 460, y = 200 + pattern / kColumns * 620;
    const int nx[4] = {x, x + kWidth, x + kWidth, x}, ny[4] = {y, y, y + kHeight, y + kHeight};
    SHDPAT(pattern);
    AREAF(nx, ny, 4);
    for (int i = 0; i < 4; ++i) LINE(nx[i], ny[i], nx[(i + 1) % 4], ny[(i + 1) % 4]);
    const std::string label = std::to_string(pattern);
    MESSAG(label, x + (kWidth - NLMESS(label)) / 2, y + kHeight + 40);
  }
  MIRFIN();
  return 0;
}
