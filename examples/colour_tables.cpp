// The nine built-in colour tables, each drawn as bars: one bar per colour index.
// Usage: colour_tables [FILE]   (default colour_tables.png)
#include <vector>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  struct Table {
    const char* keyword;
    int entries;  // the indices that hold distinct colours
  };
  const Table tables[9] = {{"SMALL", 9},   {"RAIN", 256},  {"SPEC", 256},
                           {"GREY", 256},  {"RRAIN", 256}, {"RSPEC", 256},
                           {"RGREY", 256}, {"VGA", 16},    {"TEMP", 256}};
  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "colour_tables.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  HEIGHT(28);
  PANMRG(80, 80, 120, 80);
  for (int k = 0; k < 9; ++k) {
    const Table& t = tables[k];
    const int step = t.entries > 32 ? t.entries / 32 : 1;  // at most 32 bars a table
    const int bars = t.entries / step;
    TITLIN(t.keyword, 1);  // before PANEL, which makes room for the title
    PANEL(3, 3, k + 1);
    NAME("colour index", "X");
    LABELS("NONE", "Y");
    LABDIG(-1, "X");
    TICKS(1, "X");
    GRAF(0.f, static_cast<float>(t.entries), 0.f, static_cast<float>(t.entries > 16 ? 64 : 4), 0.f,
         1.f, 0.f, 1.f);
    TITLE();
    SETVLT(t.keyword);
    SHDPAT(16);
    BARWTH(static_cast<float>(step));
    for (int b = 0; b < bars; ++b) {
      const float x = (static_cast<float>(b) + 0.5f) * static_cast<float>(step), y0 = 0.f, y1 = 1.f;
      SETCLR(b * step);
      BARS(&x, &y0, &y1, 1);
    }
    COLOR("FORE");
    ENDGRF();
  }
  MIRFIN();
  return 0;
}
