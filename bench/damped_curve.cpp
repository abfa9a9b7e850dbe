// Draws one damped curve of N points in a framed, labelled axis system and writes the plot
// file of the chosen output. Usage: damped_curve KEYWORD N [RASTER_MODE]
// RASTER_MODE ("EXACT", "SMOOTH") goes to RASMOD for the window and the raster outputs.
// The file is named as every plot file of that output and replaced on each run. On stderr
// the program reports how much memory the library added beyond the caller's arrays.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "damped_samples.h"
#include "miralt.h"

namespace {

// Resident memory in kB from /proc/self/status ("VmRSS" now, "VmHWM" the peak so far).
long statusKilobytes(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long value = -1;
  const std::size_t len = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, field, len) == 0 && line[len] == ':') {
      value = std::atol(line + len + 1);
      break;
    }
  }
  std::fclose(f);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s KEYWORD N [RASTER_MODE]\n", argv[0]);
    return 2;
  }
  const long n = sampleCount(argv[0], argv[2]);
  if (n == 0) return 2;

  const DampedSamples samples(n);
  const long residentBefore = statusKilobytes("VmRSS");

  using namespace miralt;
  if (argc == 4) RASMOD(argv[3]);
  METAFL(argv[1]);
  FILMOD("delete");
  MIRINI();
  PAGERA();
  COMPLX();
  AXSPOS(350, 1425);
  AXSLEN(2000, 1150);
  NAME("Time (s)", "x");
  NAME("Displacement", "y");
  TITLIN("Damped Vibration", 1);
  GRAF(0.0f, 10.0f, 0.0f, 2.0f, -3.0f, 3.0f, -3.0f, 1.0f);
  TITLE();
  COLOR("red");
  CURVE(samples.t.data(), samples.y.data(), static_cast<int>(n));
  MIRFIN();

  std::fprintf(stderr, "library memory: %ld kB\n", statusKilobytes("VmHWM") - residentBefore);
  return 0;
}
