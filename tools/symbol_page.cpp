// Draws every marker symbol on one page, large and numbered, for a look at the symbol
// table on any output.
// Usage: symbol_page [FORMAT [FILE]]   (FORMAT a METAFL keyword, "PNG" by default)
#include <string>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  METAFL(argc > 1 ? argv[1] : "PNG");
  if (argc > 2) SETFIL(argv[2]);
  SCRMOD("REVERS");
  MIRINI();
  PAGERA();
  HEIGHT(40);
  SYMSIZ(120);
  constexpr int kSymbols = 28, kColumns = 7, kCellWidth = 400, kCellHeight = 480;
  for (int n = 0; n < kSymbols; ++n) {
    const int x = 285 + n % kColumns * kCellWidth, y = 250 + n / kColumns * kCellHeight;
    SYMBOL(n, x, y);
    const std::string label = std::to_string(n);
    MESSAG(label, x - NLMESS(label) / 2, y + 120);
  }
  MIRFIN();
  return 0;
}
