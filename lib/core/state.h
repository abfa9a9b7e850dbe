#pragma once
// The one process-wide state block, composed of one plain struct per subsystem.
// Zero at start; first-use values at the first level check; defaults at every MIRINI.
#include "axis/axis_state.h"
#include "colour/colour_state.h"
#include "core/core_state.h"
#include "core/run_settings.h"
#include "device/device_state.h"
#include "device/platform/file_access.h"
#include "image/image_state.h"
#include "line/line_state.h"
#include "text/text_state.h"

namespace miralt::detail {

struct State {
  RunSettings run;  // the caller's settings of the run: MIRINI and RESALL keep them
  CoreState core;
  PageState page;
  AxisState axis;
  LineState line;
  ColourState colour;
  TextState text;
  DeviceState device;
  ImageState image;
  FileUnits units;  // OPENFL's files: open from run to run until CLOSFL
};

// Inline: every stage of the line pipeline asks for it once per point.
inline State& state() {
  static State s;
  return s;
}

}  // namespace miralt::detail
