#pragma once
// The one place that turns a device code into an output.
#include <memory>

#include "device/device.h"

namespace miralt::detail {

// The Device for a device code; nullptr when this build has no such output.
std::unique_ptr<Device> makeDevice(int code);

}  // namespace miralt::detail
