// A log-log plot of a power law, y = 2.5 x^1.5, with ranges chosen from the data.
// Copy it as the start of your own: the library needs nothing else.
//   log_plot [FORMAT [FILE]]     FORMAT as METAFL takes it ("PNG", "PDF", "SVG", "XWIN", ...)
#include <miralt.h>

#include <cmath>
#include <vector>

int main(int argc, char** argv) {
  using namespace miralt;

  // Data in double precision, as they come from a computation.
  std::vector<double> x, y;
  for (double v = 1.0; v <= 2000.0; v *= 1.1) {
    x.push_back(v);
    y.push_back(2.5 * std::pow(v, 1.5));
  }
  const int n = static_cast<int>(x.size());

  METAFL(argc > 1 ? argv[1] : "PNG");
  if (argc > 2) SETFIL(argv[2]);
  MIRINI();
  PAGERA();
  COMPLX();

  AXSTYP("LOG", "XY");   // GRAF takes exponents; CURVE takes plain values
  AUTSCL(x.data(), y.data(), n);  // GRAF chooses the decades that hold the data
  NAME("x", "X");
  NAME("y", "Y");
  TITLIN("y = 2.5 x**1.5 on logarithmic axes", 1);
  GRAF(0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f);  // the ranges are replaced by AUTSCL's
  GRID(1, 1);
  TITLE();
  COLOR("RED");
  LINWID(5);
  CURVE(x.data(), y.data(), n);
  MIRFIN();
  return 0;
}
