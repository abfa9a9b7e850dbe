#include "device/device_factory.h"

#include "device/gksm_device.h"
#include "device/hpgl_device.h"
#include "device/java_device.h"

namespace miralt::detail {

std::unique_ptr<Device> makeDevice(int code) {
  if (code == 201) return std::make_unique<GksmDevice>();
  if (code == 301 || (code >= 402 && code <= 405)) return std::make_unique<HpglDevice>(code);
  if (code == 701) return std::make_unique<JavaDevice>();
  return nullptr;
}

}  // namespace miralt::detail
