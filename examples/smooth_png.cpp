// A smooth, high-resolution PNG for a paper or a slide: 3000 x 2121 antialiased pixels,
// wide lines and a transparent page.
// Usage: smooth_png [FILE]   (default smooth_png.png)
#include <cmath>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  constexpr int kPoints = 600;
  float x[kPoints], lorentz[kPoints], gauss[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = -5.f + 10.f * static_cast<float>(i) / static_cast<float>(kPoints - 1);
    lorentz[i] = 1.f / (1.f + x[i] * x[i]);
    gauss[i] = std::exp(-0.5f * x[i] * x[i]);
  }
  RASMOD("SMOOTH");    // antialiased lines, fills and text
  PIXSIZ(3000, 2121);  // the page fitted into 3000 x 2121 pixels
  TRNSPR("ON");        // the page stays transparent
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "smooth_png.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  NAME("Detuning x", "X");
  NAME("Line shape", "Y");
  TITLIN("Lorentz and Gauss profiles of equal height", 2);
  LABDIG(1, "Y");
  LABDIG(-1, "X");
  GRAF(-5.f, 5.f, -5.f, 1.f, 0.f, 1.1f, 0.f, 0.2f);
  TITLE();
  SETRGB(0.85f, 0.85f, 0.85f);
  GRID(1, 1);
  LINWID(6);
  SETRGB(0.8f, 0.1f, 0.1f);
  CURVE(x, lorentz, kPoints);
  SETRGB(0.1f, 0.3f, 0.8f);
  LINTYP(2);
  CURVE(x, gauss, kPoints);
  LINTYP(0);
  LINWID(1);  // the legend's texts are drawn with the current line width
  COLOR("FORE");
  TXTEXP("ON");  // x[2$: x with the exponent 2
  LEGTXT("Lorentz 1/(1+x[2$)", 1);
  LEGTXT("Gauss exp(-x[2$/2)", 2);
  LEGEND();
  ENDGRF();
  MIRFIN();
  return 0;
}
