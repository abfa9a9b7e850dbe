/*
 * Ends a plot and passes erase and flush requests to the device. MIRFIN calls QQSTRK, ends image
 * mode if it is active, lets the device finish, closes the record file with a full last record,
 * drops the device, returns to level 0 and prints the protocol. ERASE and SENDBF also call QQSTRK
 * first, then reach the device only when one exists.
 */
#include "core/termination.h"

#include "core/level.h"
#include "core/protocol.h"
#include "core/state.h"
#include "core/warnings.h"
#include "image/image.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Prints the run protocol where the error-file settings send it.
void printProtocol(int mode) {
  CoreState& c = state().core;
  // mode is 1 when the device finished a plot file. Ten is added when an error file is open.
  if (c.errorDeviceSwitch == 1 || c.errorFileMode != 0 || state().device.plotFileUnit == 6) {
    if (c.errorFileOpen) mode += 10;
    if (c.protocolSwitch == 2) {
      QQERRFIL();
      c.messageUnit = 17;
      DPRCOL(mode);
      c.protocolSwitch = 0;
    }
    closeErrorFile();
  }
  if (c.errorDeviceSwitch == 1)
    QQMPRC(mode);
  else
    DPRCOL(mode);
}

}  // namespace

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
  const bool plotFile = d.device && d.device->finish();
  // Every record-oriented file ends with a full record.
  if (d.records.isOpen()) d.records.close(true);
  d.device.reset();
  d.output = nullptr;
  state().core.level = 0;
  printProtocol(plotFile ? 1 : 0);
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
