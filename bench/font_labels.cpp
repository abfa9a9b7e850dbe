// Writes a page of N short labels in real fonts, each centred on its spot as the axis labels
// are (measured, then drawn), above an axis system with numbered axes.
// Usage: font_labels KEYWORD N      (KEYWORD: an output that holds text, PDF, SVG, PS, PNG)
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "miralt.h"

int main(int argc, char** argv) {
  const long n = argc == 3 ? std::atol(argv[2]) : 0;
  if (n <= 0) {
    std::fprintf(stderr, "usage: %s KEYWORD N\n", argv[0]);
    return 2;
  }
  using namespace miralt;
  TXTMOD("FONT");
  METAFL(argv[1]);
  FILMOD("delete");
  MIRINI();
  PAGERA();
  AXSPOS(350, 1900);
  AXSLEN(2400, 1600);
  NAME("Time (s)", "x");
  NAME("Displacement", "y");
  GRAF(0.0f, 10.0f, 0.0f, 0.5f, -3.0f, 3.0f, -3.0f, 0.25f);
  HEIGHT(20);
  for (long i = 0; i < n; ++i) {
    char label[24];
    *std::to_chars(label, label + sizeof label - 1, 0.125 * static_cast<double>(i)).ptr = '\0';
    const int x = 400 + static_cast<int>(i % 20) * 115, y = 350 + static_cast<int>(i / 20 % 60) * 25;
    MESSAG(label, x - NLMESS(label) / 2, y);
  }
  MIRFIN();
  return 0;
}
