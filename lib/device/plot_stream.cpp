/*
 * Creates the plot stream through the state block's sink factory when one is set, otherwise as a
 * file.
 */
#include "device/plot_stream.h"

#include "core/state.h"

namespace miralt::detail {

OutputStream createPlotStream(const std::string& path) {
  const SinkFactory& sinks = state().device.sinks;
  return sinks ? sinks(path) : createFileStream(path);
}

}  // namespace miralt::detail
