// Area fills and hatching: the 18 built-in patterns, and the band between two curves
// filled inside an axis system.
// Usage: area_fills [FILE]   (default area_fills.png)
#include <cmath>
#include <string>
#include <vector>

#include <miralt.h>

int main(int argc, char** argv) {
  using namespace miralt;
  RASMOD("SMOOTH");
  PIXSIZ(1600, 1131);
  SCRMOD("REVERS");
  METAFL("PNG");
  SETFIL(argc > 1 ? argv[1] : "area_fills.png");
  FILMOD("DELETE");
  MIRINI();
  COMPLX();
  HEIGHT(32);

  // The patterns 0 to 17 in two rows of nine boxes, each outlined and numbered.
  constexpr int kBox = 230, kGap = 75, kLeft = 150, kTop = 120;
  for (int p = 0; p < 18; ++p) {
    const int x = kLeft + (p % 9) * (kBox + kGap), y = kTop + (p / 9) * (kBox + 110);
    const int xs[4] = {x, x + kBox, x + kBox, x}, ys[4] = {y, y, y + kBox, y + kBox};
    SETRGB(0.1f, 0.3f, 0.6f);
    SHDPAT(p);
    AREAF(xs, ys, 4);
    COLOR("FORE");
    for (int i = 0; i < 4; ++i) LINE(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
    const std::string label = std::to_string(p);
    MESSAG(label, x + (kBox - NLMESS(label)) / 2, y + kBox + 20);
  }

  // The band between two curves: a polygon along the upper curve and back along the lower.
  AXSPOS(350, 1950);
  AXSLEN(2300, 1000);
  NAME("x", "X");
  NAME("y", "Y");
  LABDIG(-1, "X");
  LABDIG(1, "Y");
  GRAF(0.f, 10.f, 0.f, 1.f, -1.5f, 1.5f, -1.5f, 0.5f);
  constexpr int kPoints = 101;
  std::vector<int> px(2 * kPoints), py(2 * kPoints);
  std::vector<float> xs(kPoints), upper(kPoints), lower(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    xs[i] = static_cast<float>(i) * 0.1f;
    upper[i] = std::sin(xs[i]) + 0.4f;
    lower[i] = 0.6f * std::cos(1.3f * xs[i]) - 0.6f;
    px[i] = NXPOSN(xs[i]);
    py[i] = NYPOSN(upper[i]);
    px[2 * kPoints - 1 - i] = NXPOSN(xs[i]);
    py[2 * kPoints - 1 - i] = NYPOSN(lower[i]);
  }
  COLOR("ORANGE");
  SHDPAT(16);
  AREAF(px.data(), py.data(), 2 * kPoints);
  COLOR("RED");
  SHDPAT(5);  // hatching over the solid fill in the middle of the band
  const int a = 33, b = 67;
  std::vector<int> hx, hy;
  for (int i = a; i <= b; ++i) hx.push_back(px[i]), hy.push_back(py[i]);
  for (int i = b; i >= a; --i)
    hx.push_back(px[2 * kPoints - 1 - i]), hy.push_back(py[2 * kPoints - 1 - i]);
  AREAF(hx.data(), hy.data(), static_cast<int>(hx.size()));
  COLOR("FORE");
  LINWID(3);
  CURVE(xs.data(), upper.data(), kPoints);
  CURVE(xs.data(), lower.data(), kPoints);
  ENDGRF();
  MIRFIN();
  return 0;
}
