// The per-point path inside one process: a curve of N points through the line pipeline
// and one writer, and the number formatting that the text writers do per coordinate.
#include <benchmark/benchmark.h>
#include <string>

#include "core/fixed_format.h"
#include "damped_samples.h"
#include "miralt.h"
#include "plot_scratch.h"

namespace {

// One whole plot per iteration: the axis system is a fixed cost, the curve grows with N.
void curveToFile(benchmark::State& s, const char* output) {
  const int n = static_cast<int>(s.range(0));
  const DampedSamples c(n);
  const PlotScratch scratch("miralt_curve_path");
  for (auto _ : s) {
    using namespace miralt;
    METAFL(output);
    FILMOD("delete");
    MIRINI();
    PAGERA();
    GRAF(0.f, 10.f, 0.f, 2.f, -3.f, 3.f, -3.f, 1.f);
    CURVE(c.t.data(), c.y.data(), n);
    MIRFIN();
  }
  s.SetItemsProcessed(s.iterations() * n);
}

void formatStripped(benchmark::State& s) {
  std::string line;
  line.reserve(64);
  float v = 0.f;
  for (auto _ : s) {
    line.clear();
    miralt::detail::appendFStripped(line, v, 12, 2);
    benchmark::DoNotOptimize(line.data());
    v = v < 900.f ? v + 0.37f : 0.f;
  }
}

void formatInteger(benchmark::State& s) {
  char field[8];
  long long v = 0;
  for (auto _ : s) {
    miralt::detail::formatI(field, v, 5);
    benchmark::DoNotOptimize(field);
    v = v < 5000 ? v + 7 : 0;
  }
}

}  // namespace

BENCHMARK_CAPTURE(curveToFile, png, "PNG")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(curveToFile, svg, "SVG")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(curveToFile, ps, "PS")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(curveToFile, cgm, "CGM")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(formatStripped);
BENCHMARK(formatInteger);

BENCHMARK_MAIN();
