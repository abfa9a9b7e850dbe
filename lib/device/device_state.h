#pragma once
// Members of the state block owned by the device subsystem.
#include <memory>
#include <string>

#include "device/device.h"
#include "device/outputs.h"
#include "device/record_buffer.h"

namespace miralt::detail {

struct DeviceState {
  std::unique_ptr<Device> device;  // the output chosen at MIRINI
  const Output* output = nullptr;  // its descriptor
  float scale = 0.f;               // plot coordinates to device units
  int colourDepth = 0;
  int vectorCount = 0;             // draws sent to the device since MIRINI
  std::string requestedFileName;   // SETFIL's name; empty: the output's default name
  std::string plotFileName;        // the name settled at MIRINI, as written
  RecordBuffer records;            // the plot file of the record-oriented outputs
  SinkFactory sinks;               // where plot files go when not to files (tests)
  bool waitForWindow = true;       // false: MIRFIN closes the window at once
};

}  // namespace miralt::detail
