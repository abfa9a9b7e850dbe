// Marker symbols painted on an exact raster page: 10^4 symbols per iteration at a size
// of 40 plot units, for a filled and an open circle and a filled diamond.
#include <benchmark/benchmark.h>

#include "miralt.h"
#include "plot_scratch.h"

namespace {

void symbolsOnRaster(benchmark::State& s) {
  using namespace miralt;
  const int nsym = static_cast<int>(s.range(0));
  const PlotScratch scratch;
  METAFL("VIRT");
  MIRINI();
  SYMSIZ(40);
  for (auto _ : s)
    for (int i = 0; i < 10000; ++i) SYMBOL(nsym, 100 + (i * 37) % 2700, 100 + (i * 53) % 1900);
  MIRFIN();
  s.SetItemsProcessed(s.iterations() * 10000);
}

}  // namespace

BENCHMARK(symbolsOnRaster)->Arg(9)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
