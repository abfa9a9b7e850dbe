// Whole images between the window or raster buffer and image files (RIMAGE, WIMAGE).
#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/platform/raster_buffer.h"
#include "device/platform/raster_files.h"
#include "device/plot_stream.h"
#include "image/image.h"
#include "line/pipeline.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Status codes of the loaders: kFileError goes to warnFileError with the reason filled in, any
// other non-zero code, such as 53 when memory runs out, to WARNIN.
constexpr int kFileError = 36, kBadFormat = 56;

// Copies RGB rows (3 bytes per pixel) into the buffer from its upper left corner; what
// lies beyond the buffer is left out.
void putRgb(RasterBuffer& b, const std::uint8_t* rgb, int w, int h) {
  // Only the overlap is copied: a 100 by 80 image in a 64 by 64 buffer gives 64 rows of 64 pixels,
  // each source row still taken w * 3 bytes apart.
  const int cw = std::min(w, b.width()), ch = std::min(h, b.height());
  for (int y = 0; y < ch; ++y) b.qqvrow(rgb + static_cast<std::size_t>(y) * w * 3, 0, y, cw, 1);
}

int loadPng(RasterBuffer& b, const std::string& file, std::string& reason) {
  png_image image;
  // The simplified libpng interface wants a zeroed png_image with its version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
    reason = image.message;
    return kFileError;
  }
  // Set after the header is read so that the finishing read converts any colour type to 3 bytes
  // per pixel; PNG_IMAGE_SIZE then uses this format.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb;
  try {
    rgb.resize(PNG_IMAGE_SIZE(image));
  } catch (const std::bad_alloc&) {
    // Released here because png_image_finish_read, which releases the image otherwise, is not
    // reached.
    png_image_free(&image);
    return 53;
  }
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    reason = image.message;
    return kFileError;
  }
  putRgb(b, rgb.data(), static_cast<int>(image.width), static_cast<int>(image.height));
  return 0;
}

std::uint32_t little32(const unsigned char* p) {
  // The top byte is widened first, as p[3] << 24 on a promoted int could reach the sign bit.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The raw image format of the raster files: "MIRIMAG1", width, height, bytes per pixel,
// a 256-entry RGB table for indexed pixels, then the pixels row by row.
int loadRaw(RasterBuffer& b, std::ifstream& in, std::string& reason) {
  unsigned char head[20];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return kBadFormat;
  // The three little-endian fields follow the 8-byte magic at offsets 8, 12 and 16.
  const std::uint32_t w = little32(head + 8), h = little32(head + 12), bpp = little32(head + 16);
  // With sides up to 65536, w * h * bpp can reach 12884901888, past 32 bits, hence the 64-bit
  // sizes.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16 || (bpp != 1 && bpp != 3)) return kBadFormat;
  // The sizes of the header are believed only as far as the file holds their pixels.
  const std::uint64_t needed = sizeof head + (bpp == 1 ? 768u : 0u) + std::uint64_t{w} * h * bpp;
  in.seekg(0, std::ios::end);
  const std::uint64_t length = static_cast<std::uint64_t>(in.tellg());
  in.seekg(sizeof head);
  if (length < needed) {
    reason = "shorter than its header says";
    return kFileError;
  }
  std::array<unsigned char, 768> table{};
  // Indexed files carry 256 RGB triples, 768 bytes, before the pixels.
  if (bpp == 1 && !in.read(reinterpret_cast<char*>(table.data()), table.size())) {
    reason = "cannot be read";
    return kFileError;
  }
  std::vector<std::uint8_t> pixels, rgb;
  try {
    pixels.resize(static_cast<std::size_t>(w) * h * bpp);
    if (bpp == 1) rgb.resize(static_cast<std::size_t>(w) * h * 3);
  } catch (const std::bad_alloc&) {
    return 53;
  }
  if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()))) {
    reason = "cannot be read";
    return kFileError;
  }
  if (bpp == 3) {
    rgb = std::move(pixels);
  } else {
    // Each index byte picks its 3 bytes at 3 * index in the table; the largest index, 255, ends at
    // byte 767, so no index goes past it.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      std::memcpy(&rgb[3 * i], &table[3 * pixels[i]], 3);
  }
  putRgb(b, rgb.data(), static_cast<int>(w), static_cast<int>(h));
  return 0;
}

// The window or raster buffer for RIMAGE and WIMAGE; null after warning 40.
RasterBuffer* outputPixels() {
  const DeviceState& d = state().device;
  RasterBuffer* b = d.device && d.output && d.output->images == ImageAccess::Direct
                        ? d.device->raster()
                        : nullptr;
  if (b == nullptr) WARNIN(40);
  return b;
}

}  // namespace

// Picks the text after the last dot, lower-cased, so a.PNG gives 4 and a name without a dot gives
// 0.
int imageFileKind(const std::string& file) {
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string::npos) return 0;
  std::string ext = file.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "tif" || ext == "tiff") return 1;
  if (ext == "img") return 2;
  if (ext == "png") return 4;
  if (ext == "ppm") return 5;
  if (ext == "bmp") return 6;
  if (ext == "gif") return 7;
  return 0;
}

int loadImageFile(RasterBuffer& buffer, const std::string& file, std::string& reason) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return kFileError;
  }
  char magic[8] = {};
  in.read(magic, sizeof magic);
  // The kind is judged by the first 8 bytes, not the name; a shorter file matches neither
  // signature.
  if (in.gcount() == 8 && std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0) {
    in.close();
    return loadPng(buffer, file, reason);
  }
  if (in.gcount() == 8 && std::memcmp(magic, "MIRIMAG1", 8) == 0) {
    // loadRaw reads the whole 20-byte header, magic included, so it starts from byte 0.
    in.seekg(0);
    return loadRaw(buffer, in, reason);
  }
  return kBadFormat;
}

}  // namespace miralt::detail

namespace miralt {

void RIMAGE(std::string_view cfile) {
  using namespace detail;
  if (JQQLEV(1, 3, "RIMAGE") != 0) return;
  RasterBuffer* b = outputPixels();
  if (b == nullptr) return;
  std::string name(trimmed(cfile));
  const int kind = imageFileKind(name);
  if (kind == 0) {
    WARNIN(56);
    return;
  }
  // The plot written over by the image, or moved to another version at MIRFIN.
  if (isPlotFileName(name)) return WARNC1(37, name);
  QQSTRK();
  if (const int status = settleFileName(name, state().core.fileMode); status != 0) {
    WARNIN(status);
    return;
  }
  // QQRFIL reports success with an empty text; any other text is the reason for the file warning.
  if (const std::string failure = QQRFIL(*b, kind, createPlotStream(name)); !failure.empty())
    warnFileError(name, failure);
}

void WIMAGE(std::string_view cfile) {
  using namespace detail;
  if (JQQLEV(1, 3, "WIMAGE") != 0) return;
  RasterBuffer* b = outputPixels();
  if (b == nullptr) return;
  QQSTRK();
  const std::string name(trimmed(cfile));
  std::string reason;
  if (const int status = loadImageFile(*b, name, reason); status == kFileError) {
    warnFileError(name, reason);
    return;
  } else if (status != 0) {
    WARNIN(status);
    return;
  }
  // The pixels went into the buffer only; flushing lets the output show them.
  if (state().device.device) state().device.device->flush();
}

}  // namespace miralt
