// One plot on every file output: the same page written as PNG, TIFF, GIF, BMP, PPM, PDF,
// PostScript, EPS, SVG, CGM, HP-GL, WMF, IPE, Java source and the text metafile.
// Usage: all_outputs   (writes all_outputs.* in the current directory)
#include <cmath>
#include <string>

#include <miralt.h>

namespace {

void plot(const char* keyword, const std::string& file) {
  using namespace miralt;
  constexpr int kPoints = 200;
  float t[kPoints], y[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    t[i] = static_cast<float>(i) * 0.05f;
    y[i] = std::exp(-0.3f * t[i]) * std::cos(3.f * t[i]);
  }
  SCRMOD("REVERS");  // the same white page on every output
  METAFL(keyword);
  SETFIL(file);
  FILMOD("DELETE");
  MIRINI();
  PAGERA();
  COMPLX();
  NAME("Time in s", "X");
  NAME("Displacement", "Y");
  TITLIN(std::string("Output ") + keyword, 2);
  LABDIG(-1, "X");
  GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  TITLE();
  COLOR("RED");
  CURVE(t, y, kPoints);
  MIRFIN();
}

}  // namespace

int main() {
  struct Output {
    const char* keyword;
    const char* extension;
  };
  const Output outputs[] = {{"PNG", "png"}, {"TIFF", "tif"},  {"GIF", "gif"},   {"BMP", "bmp"},
                            {"PPM", "ppm"}, {"PDF", "pdf"},   {"PS", "ps"},     {"EPS", "eps"},
                            {"SVG", "svg"}, {"CGM", "cgm"},   {"HPGL", "hpgl"}, {"WMF", "wmf"},
                            {"IPE", "ipe"}, {"JAVA", "java"}, {"GKSM", "met"}};
  for (const Output& o : outputs) plot(o.keyword, std::string("all_outputs.") + o.extension);
  return 0;
}
