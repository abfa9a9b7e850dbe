// An outside program: one curve in an axis system, written to the SVG file named first.
#include <miralt.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const float x[] = {0.f, 5.f, 10.f}, y[] = {0.f, 1.f, -1.f};
  miralt::METAFL("SVG");
  miralt::SETFIL(argv[1]);
  miralt::MIRINI();
  miralt::GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
  miralt::CURVE(x, y, 3);
  miralt::MIRFIN();
  return 0;
}
