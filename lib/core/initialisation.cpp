#include "core/initialisation.h"

#include "axis/axis_parameters.h"
#include "core/file_names.h"
#include "core/level.h"
#include "core/output_selection.h"
#include "core/state.h"
#include "core/warnings.h"
#include "line/curve.h"
#include "device/device_factory.h"
#include "image/image_state.h"
#include "miralt.h"
#include "text/text_engine.h"

namespace miralt::detail {

namespace {

int effectiveScreenMode(int screenMode, int code) {
  if (screenMode != 4) return screenMode;
  const bool dark = code == 503 || code == 504 || code == 511 || code == 801 || code == 802;
  return dark ? 2 : 0;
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
bool openPlotFile(int code) {
  DeviceState& d = state().device;
  d.plotFileUnit = 15;
  if (code < 201) return true;
  if (d.plotFileNameGiven == 0) {
    std::string ext;
    int n;
    QQGFXT(code, ext, n);
    // javac takes only sources named *.java.
    if (code != 701) UPSTR(ext);
    d.plotFileName = "MIRALT." + ext;
  }
  const bool written = code < 601 || code == 701 || code == 801 || code == 802;
  const bool rasterFile = code == 601 || code == 602 || code == 604 || code == 605;
  if (!written && !rasterFile) return true;
  if (const int status = settleFileName(d.plotFileName, state().core.fileMode); status != 0) {
    WARNIN(status);
    return false;
  }
  // The device library writes the metafile, the PDF and the raster files itself.
  if (!written || code == 221 || code == 511) return true;
  const RecordBuffer::Kind kind = code == 211   ? RecordBuffer::Kind::BinaryRecords
                                  : code <= 300 ? RecordBuffer::Kind::SplitLines
                                                : RecordBuffer::Kind::TextLines;
  if (!d.records.open(d.plotFileName, kind)) {
    WARNIN(36);
    return false;
  }
  return true;
}

// The device steps of MIRINI; false leaves the library at level 0.
bool prepareOutput() {
  DeviceState& d = state().device;
  const int code = state().core.deviceCode;
  d.device = makeDevice(code);
  if (!d.device) {
    WARNI1(2, code);
    return false;
  }
  d.colourDepth = 8;
  if (openPlotFile(code) && d.device->start()) return true;
  d.records.close(false);
  d.device.reset();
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
    c.deviceCode = 201;
    c.formatKeyword = "GKSM";
  }
  c.effectiveScreenMode = effectiveScreenMode(c.screenMode, c.deviceCode);
  takeRunPage();
  DEFVAR();
  setWindowGeometry();
  if (!prepareOutput()) {
    c.level = 0;
    return;
  }
  RESALL();
}

}  // namespace miralt
