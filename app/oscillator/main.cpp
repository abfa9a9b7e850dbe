// The oscillator program: asks for one or two parameter sets, integrates each, writes each
// run's steps to its result file and plots the displacement of the runs.
#include <cstdio>
#include <iostream>

#include "dialogue.h"
#include "displacement_plot.h"
#include "free_format_reader.h"
#include "integration.h"
#include "oscillator_runs.h"
#include "result_file.h"

namespace {

oscillator::OscillatorRuns runDialogue(oscillator::FreeFormatReader& reader,
                                       oscillator::ResultFile& results) {
  oscillator::OscillatorRuns runs;
  runs.mode = oscillator::askMode(reader, stdout);

  // The values entered carry over into the second run, as the dialogue has always done.
  oscillator::RunInput input;
  oscillator::askRunInput(1, reader, stdout, input);
  results.open("result_ty1.txt");
  runs.run1 = oscillator::integrateRun(input, results, runs.maximum, runs.minimum);
  runs.lastDuration = input.duration;

  // Mode 1 too leaves an empty second result file behind.
  results.close();
  results.open("result_ty2.txt");
  if (runs.mode == 2) {
    oscillator::askRunInput(2, reader, stdout, input);
    runs.run2 = oscillator::integrateRun(input, results, runs.maximum, runs.minimum);
    runs.lastDuration = input.duration;
  }
  return runs;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  oscillator::FreeFormatReader reader(std::cin);
  oscillator::ResultFile results;
  try {
    oscillator::OscillatorRuns runs = runDialogue(reader, results);
    if (oscillator::clampForPlot(runs) > 0) {
      std::fputs(" The displacement diverged: values beyond 1E9 are drawn at 1E9 in the plot\n",
                 stdout);
    }
    oscillator::drawDisplacementPlot(runs, "cons");
    results.close();
  } catch (const std::runtime_error& e) {
    std::fflush(stdout);
    try {
      results.close();  // keep the lines written so far
    } catch (const oscillator::ResultFileError& closing) {
      std::fprintf(stderr, "%s\n", closing.what());
    }
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
