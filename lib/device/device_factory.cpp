/*
 * Chooses the Device class for a device code by fixed code ranges, testing them in order. Codes
 * below 201 are screens; the file writers each own one code or a short range.
 */
#include "device/device_factory.h"

#include "device/cgm_device.h"
#include "device/gksm_device.h"
#include "device/hpgl_device.h"
#include "device/ipe_device.h"
#include "device/java_device.h"
#include "device/pdf_device.h"
#include "device/postscript_device.h"
#include "device/raster_device.h"
#include "device/screen_device.h"
#include "device/svg_device.h"
#include "device/wmf_device.h"

namespace miralt::detail {

std::unique_ptr<Device> makeDevice(int code) {
  // Every code below 201, including zero and negative codes, makes a screen device.
  if (code < 201) return std::make_unique<ScreenDevice>(code);
  if (code == 201) return std::make_unique<GksmDevice>();
  if (code == 301 || (code >= 402 && code <= 405)) return std::make_unique<HpglDevice>(code);
  if (code == 211) return std::make_unique<CgmDevice>();
  if (code >= 501 && code <= 504) return std::make_unique<PostScriptDevice>(code);
  if (code == 221) return std::make_unique<WmfDevice>();
  if (code == 511) return std::make_unique<PdfDevice>();
  if (code >= 601 && code <= 607) return std::make_unique<RasterDevice>(code);
  if (code == 701) return std::make_unique<JavaDevice>();
  if (code == 801) return std::make_unique<SvgDevice>();
  if (code == 802) return std::make_unique<IpeDevice>();
  // Codes in none of the ranges, such as 202, 401 or 505, get no device.
  return nullptr;
}

}  // namespace miralt::detail
