#include "run/initialisation.h"

#include "axis/axis_parameters.h"
#include "core/file_names.h"
#include "core/level.h"
#include "core/state.h"
#include "run/termination.h"
#include "core/warnings.h"
#include "device/outputs.h"
#include "axis/curve.h"
#include "device/plot_stream.h"
#include "image/image_state.h"
#include "miralt.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

int effectiveScreenMode(int screenMode, bool reversedByDefault) {
  if (screenMode != 4) return screenMode;
  return reversedByDefault ? 2 : 0;
}

void setWindowGeometry() {
  PageState& p = state().page;
  const RunSettings& run = state().run;
  p.windowX = p.windowY = 0;
  if (run.windowMode == 0) {
    // 853 pixels along the long side, the other side in the page's aspect: 853 by 603 for
    // the A4 pages.
    const bool landscape = p.nxp > p.nyp;
    const float aspect = landscape ? static_cast<float>(p.nyp) / static_cast<float>(p.nxp)
                                   : static_cast<float>(p.nxp) / static_cast<float>(p.nyp);
    const int shortSide = static_cast<int>(853.f * aspect + 0.5f);
    p.windowWidth = landscape ? 853 : shortSide;
    p.windowHeight = landscape ? shortSide : 853;
    return;
  }
  if (run.windowMode == 1) p.windowX = run.windowX, p.windowY = run.windowY;
  p.windowWidth = run.windowWidth;
  p.windowHeight = run.windowHeight;
}

// Names and opens the plot file of a file output (MIRI02). False after a warning.
bool openPlotFile(const Output& out) {
  DeviceState& d = state().device;
  if (out.kind == OutputKind::Window) {
    d.plotFileName.clear();  // named only if it falls back to a file
    return true;
  }
  // Each plot starts from the requested name, so versions do not pile up as "PLOT_1_1".
  d.plotFileName = d.requestedFileName.empty() ? out.defaultName : d.requestedFileName;
  if (!out.namedAtStart) return true;
  if (const int status = settleFileName(d.plotFileName, state().core.fileMode); status != 0) {
    WARNIN(status);
    return false;
  }
  if (out.kind != OutputKind::RecordFile) return true;
  if (!d.records.open(createPlotStream(d.plotFileName), out.records)) {
    warnFileError(d.plotFileName, d.records.failure());
    return false;
  }
  return true;
}

// The device steps of MIRINI; false leaves the library at level 0.
bool prepareOutput() {
  DeviceState& d = state().device;
  const int code = state().core.deviceCode;
  const Output* out = findOutput(code);
  d.device = out ? out->make(code) : nullptr;
  if (!d.device) {
    WARNI1(2, code);
    return false;
  }
  d.output = out;
  d.colourDepth = 8;
  if (openPlotFile(*out) && d.device->start()) return true;
  d.records.close(false);
  d.device.reset();
  d.output = nullptr;
  return false;
}

}  // namespace

void DEFVAR() {
  PageState& p = state().page;
  p.nxp = static_cast<int>(p.width / p.scale + 0.5f);
  p.nyp = static_cast<int>(p.height / p.scale + 0.5f);
  setDefaultAxisLayout();
}

void resetCore() { state().core.messageUnit = messageUnitOfRun(); }

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void RESALL() {
  // Each subsystem restores its own defaults.
  resetColourState();
  resetCore();
  resetAxisState();
  resetLineState();
  SHDPAT(0);
  resetTextState();
  resetSymbolSize();
  resetImageState();
}

void MIRINI() {
  if (JQQLEV(0, 0, "MIRINI") != 0) return;
  CoreState& c = state().core;
  c.level = 1;
  c.warningCount = 0;
  state().device.vectorCount = 0;
  if (c.deviceCode == 0) {
    c.deviceCode = defaultOutput().code;
    c.formatKeyword = defaultOutput().keywords;
  }
  const Output* out = chosenOutput();
  c.effectiveScreenMode = effectiveScreenMode(c.screenMode, out && out->reversedByDefault);
  takeRunPage();
  DEFVAR();
  setWindowGeometry();
  if (!prepareOutput()) {
    c.level = 0;
    return;
  }
  finishAtExitOnce();
  RESALL();
}

}  // namespace miralt
