#include "run/termination.h"

#include <cstdlib>

#include "core/level.h"
#include "run/protocol.h"
#include "core/state.h"
#include "core/warnings.h"
#include "image/image.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Prints the run protocol where the run's settings send it: the console, where warnings
// going to the error file make it one message, or the error file, which it then closes.
// An error file that cannot be opened leaves it on the console rather than nowhere.
void printProtocol(int mode) {
  const CoreState& c = state().core;
  const RunSettings& run = state().run;
  if (run.protocol == ProtocolDestination::ErrorFile && openErrorFile()) {
    DPRCOL(mode + 10, c.errorFile);
  } else if (run.protocol != ProtocolDestination::Off) {
    if (c.errorFile) mode += 10;
    if (run.warnings == WarningDestination::ErrorFile)
      QQMPRC(mode);
    else
      DPRCOL(mode, stdout);
  }
  closeErrorFile();
}

// A program that ends without MIRFIN keeps its plot: the output is finished as MIRFIN
// would, without waiting for a window.
void finishAtExit() {
  if (state().core.level == 0) return;
  writeMessageLine(" <<<< MIRFIN was not called: the output is finished at the end of the program.");
  state().device.waitForWindow = false;
  MIRFIN();
}

}  // namespace

void finishAtExitOnce() {
  // Registered after the state block exists, so it runs before the block and the output
  // it holds go.
  static const bool registered = std::atexit(finishAtExit) == 0;
  (void)registered;
}

void QQWNPG() {
  if (Device* dev = state().device.device.get()) dev->newPage();
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void MIRFIN() {
  if (JQQLEV(1, 3, "MIRFIN") != 0) return;
  QQSTRK();
  if (state().image.mode != 0) endImageMode();
  DeviceState& d = state().device;
  const Ending ending = d.device ? d.device->finish() : Ending{};
  d.device.reset();
  d.output = nullptr;
  if (!ending.failure.empty()) warnFileError(d.plotFileName, ending.failure);
  state().core.level = 0;
  printProtocol(ending.written ? 1 : 0);
}

void ERASE() {
  if (JQQLEV(1, 3, "ERASE") != 0) return;
  QQSTRK();
  if (Device* dev = state().device.device.get()) dev->erase();
}

void SENDBF() {
  if (state().core.level > 0) QQSTRK();
  if (Device* dev = state().device.device.get()) dev->flush();
}

}  // namespace miralt
