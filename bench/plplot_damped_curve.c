/* The damped-curve job through PLplot, as a peer for the whole-process figures.
   Usage: plplot_damped_curve DEVICE FILE N   (DEVICE: pngcairo, svg, psc, pdfcairo, ...) */
#include <math.h>
#include <plplot.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s DEVICE FILE N\n", argv[0]);
    return 2;
  }
  const long n = atol(argv[3]);
  if (n < 2 || n > 100000000) {
    fprintf(stderr, "%s: N must lie between 2 and 10^8\n", argv[0]);
    return 2;
  }
  PLFLT* t = malloc((size_t)n * sizeof *t);
  PLFLT* y = malloc((size_t)n * sizeof *y);
  if (t == NULL || y == NULL) return 1;
  for (long i = 0; i < n; ++i) {
    t[i] = 10.0 * (double)i / (double)(n - 1);
    y[i] = 2.5 * exp(-0.3 * t[i]) * cos(3.0 * t[i]);
  }

  plsdev(argv[1]);
  plsfnam(argv[2]);
  plspage(0.0, 0.0, 853, 603, 0, 0);  /* the size of the other library's raster page */
  plscolbg(255, 255, 255);
  plscol0(15, 0, 0, 0);
  plinit();
  plcol0(15);
  plenv(0.0, 10.0, -3.0, 3.0, 0, 0);
  pllab("Time (s)", "Displacement", "Damped Vibration");
  plcol0(1);
  plline((PLINT)n, t, y);
  plend();
  free(t);
  free(y);
  return 0;
}
