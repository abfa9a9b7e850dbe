#pragma once
// One page that uses every kind of drawing the raster outputs know: an axis system with
// labels, names, title and grid, a curve, a dashed and a wide line, text at an angle, a
// hatched and a solid polygon, a box in an explicit colour and a few written pixels.
#include <cmath>
#include <string_view>
#include <vector>

#include "miralt.h"

namespace miralt::testing {

inline void drawSamplePage(std::string_view output, std::string_view file) {
  METAFL(output);
  SETFIL(file);
  FILMOD("DELETE");
  SCRMOD("REVERS");
  MIRINI();
  PAGERA();
  COMPLX();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  NAME("Time (s)", "X");
  NAME("Displacement", "Y");
  TITLIN("Damped Vibration", 1);
  AXSBGD(INTRGB(0.95f, 0.95f, 0.95f));
  GRAF(0.f, 10.f, 0.f, 2.f, -3.f, 3.f, -3.f, 1.f);
  SETRGB(0.7f, 0.7f, 0.7f);
  GRID(1, 1);
  COLOR("FORE");
  TITLE();
  std::vector<float> t(400), y(400);
  for (int i = 0; i < 400; ++i) {
    t[i] = 10.f * static_cast<float>(i) / 399.f;
    y[i] = 2.5f * std::exp(-0.3f * t[i]) * std::cos(3.f * t[i]);
  }
  COLOR("RED");
  CURVE(t.data(), y.data(), 400);
  ENDGRF();
  COLOR("BLUE");
  LINTYP(2);
  LINE(2500, 300, 2900, 700);
  LINTYP(0);
  LINWID(15);
  LINE(2500, 800, 2900, 1000);
  LINE(2900, 1000, 2600, 1200);
  LINWID(1);
  COLOR("GREEN");
  const int hx[4] = {2450, 2900, 2900, 2450}, hy[4] = {1300, 1300, 1600, 1600};
  SHDPAT(5);
  AREAF(hx, hy, 4);
  SHDPAT(16);
  const int px[3] = {2500, 2900, 2700}, py[3] = {1680, 1680, 1900};
  AREAF(px, py, 3);
  ANGLE(30);
  HEIGHT(40);
  MESSAG("Slanted text", 2400, 2060);
  ANGLE(0);
  IMGINI();
  for (int i = 0; i < 20; ++i) WPIXEL(10 + i, 10, INTRGB(1.f, 0.5f, 0.f));
  IMGFIN();
  MIRFIN();
}

}  // namespace miralt::testing
