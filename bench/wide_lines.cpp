// Wide lines drawn over what their own call has painted: a dashed curve 20 units wide in 20
// passes through random points, on PostScript (pieces lying on painted cells are stepped
// over), and a dashed curve 300 units wide on the metafile, whose insides are hatched as
// one union.
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

#include "miralt.h"
#include "plot_scratch.h"

namespace {

void wideDashedCurve(benchmark::State& s, const char* output, int width, int passes) {
  const int n = static_cast<int>(s.range(0));
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(0.f, 1.f);
  std::vector<float> x(static_cast<std::size_t>(n)), y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i)
    x[i] = 3.f + 4.f * across(random), y[i] = 0.6f + 0.8f * across(random);
  const PlotScratch scratch("miralt_wide_lines");
  for (auto _ : s) {
    using namespace miralt;
    METAFL(output);
    FILMOD("delete");
    MIRINI();
    GRAF(0.f, 10.f, 0.f, 2.f, 0.f, 2.f, 0.f, 0.5f);
    LINWID(width);
    CRVTHK(passes);
    const int dash[] = {30, 20};
    MYLINE(dash, 2);
    CURVE(x.data(), y.data(), n);
    MIRFIN();
  }
  s.SetItemsProcessed(s.iterations() * n);
}

}  // namespace

BENCHMARK_CAPTURE(wideDashedCurve, passes_ps, "PSC", 20, 20)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wideDashedCurve, hatched_gksm, "GKSM", 300, 1)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
