// Marker symbols painted on an exact raster page: 10^4 symbols per iteration at a size
// of 40 plot units, for a filled and an open circle and a filled diamond.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "miralt.h"

namespace {

void symbolsOnRaster(benchmark::State& s) {
  using namespace miralt;
  const int nsym = static_cast<int>(s.range(0));
  // The run protocol goes to /dev/null, the benchmark's report stays on stdout.
  std::fflush(stdout);
  const int saved = dup(1);
  const int devnull = open("/dev/null", O_WRONLY);
  dup2(devnull, 1);
  METAFL("VIRT");
  MIRINI();
  SYMSIZ(40);
  for (auto _ : s)
    for (int i = 0; i < 10000; ++i) SYMBOL(nsym, 100 + (i * 37) % 2700, 100 + (i * 53) % 1900);
  MIRFIN();
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  close(devnull);
  s.SetItemsProcessed(s.iterations() * 10000);
}

}  // namespace

BENCHMARK(symbolsOnRaster)->Arg(9)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
