#include "device/platform/raster_files.h"

#include <gif_lib.h>
#include <libimagequant.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "device/platform/raster_buffer.h"

namespace miralt::detail {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A GIF of many colours keeps exactly the colours of at least 1/512 of its pixels, at most
// this many of them.
constexpr std::size_t kNoticeableShare = 512;
constexpr std::size_t kFixedColours = 192;

void putLe16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF), b.push_back(v >> 8 & 0xFF);
}
void putLe32(Bytes& b, std::uint32_t v) {
  putLe16(b, v & 0xFFFF), putLe16(b, v >> 16);
}

void writeOut(png_structp png, png_bytep data, png_size_t n) {
  static_cast<OutputStream*>(png_get_io_ptr(png))->write(data, n);
}

void flushNothing(png_structp) {}

// libpng's errors end the file with its message; warnings are not ours to print.
void pngError(png_structp png, png_const_charp message) {
  static_cast<OutputStream*>(png_get_error_ptr(png))->fail(message);
  png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void writePng(const RasterBuffer& buffer, OutputStream& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, pngError, pngWarning);
  if (!png) {
    out.fail("cannot start a PNG image");
    return;
  }
  png_infop info = png_create_info_struct(png);
  const bool indexed = !buffer.trueColour();
  Bytes rgb(indexed ? 0 : static_cast<std::size_t>(buffer.width()) * 4);
  png_color palette[256];
  if (!info || setjmp(png_jmpbuf(png))) {
    out.fail("cannot encode the PNG image");
    png_destroy_write_struct(&png, &info);
    return;
  }
  png_set_write_fn(png, &out, writeOut, flushNothing);
  // Plots are large flat areas: the fastest level already compresses them well.
  png_set_compression_level(png, 1);
  const bool alpha = buffer.transparentPage();
  png_set_IHDR(png, info, buffer.width(), buffer.height(), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE
               : alpha ? PNG_COLOR_TYPE_RGB_ALPHA
                       : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t e = buffer.table()[i];
      palette[i] = {static_cast<png_byte>(e >> 16), static_cast<png_byte>(e >> 8),
                    static_cast<png_byte>(e)};
    }
    png_set_PLTE(png, info, palette, 256);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  } else {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  }
  png_write_info(png, info);
  for (int y = 0; y < buffer.height(); ++y) {
    if (indexed) {
      png_write_row(png, buffer.indexRow(y));
    } else {
      alpha ? buffer.rowRgba(y, rgb.data()) : buffer.rowRgb(y, rgb.data());
      png_write_row(png, rgb.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

// A TIFF file is built in memory (its directory is written last and pointed to from the
// header), then written into the stream whole.
struct MemoryTiff {
  std::vector<std::uint8_t> bytes;
  std::uint64_t at = 0;
  std::string failure;
};

tmsize_t tiffRead(thandle_t h, void* data, tmsize_t n) {
  auto& m = *static_cast<MemoryTiff*>(h);
  const std::uint64_t end = std::min<std::uint64_t>(m.bytes.size(), m.at + static_cast<std::uint64_t>(n));
  const std::size_t got = end > m.at ? static_cast<std::size_t>(end - m.at) : 0;
  if (got != 0) std::memcpy(data, m.bytes.data() + m.at, got);
  m.at += got;
  return static_cast<tmsize_t>(got);
}

tmsize_t tiffWrite(thandle_t h, void* data, tmsize_t n) {
  auto& m = *static_cast<MemoryTiff*>(h);
  const std::size_t count = static_cast<std::size_t>(n);
  if (m.at + count > m.bytes.size()) m.bytes.resize(static_cast<std::size_t>(m.at) + count);
  if (count != 0) std::memcpy(m.bytes.data() + m.at, data, count);
  m.at += count;
  return n;
}

toff_t tiffSeek(thandle_t h, toff_t offset, int whence) {
  auto& m = *static_cast<MemoryTiff*>(h);
  const std::uint64_t base = whence == SEEK_CUR ? m.at : whence == SEEK_END ? m.bytes.size() : 0;
  m.at = base + offset;
  return m.at;
}

int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return static_cast<MemoryTiff*>(h)->bytes.size(); }
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

// libtiff's errors and warnings go to this file alone: the first error is its failure, and
// nothing reaches the process-wide handlers of the caller.
int tiffError(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto& m = *static_cast<MemoryTiff*>(user);
  if (m.failure.empty()) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    m.failure = std::string(module ? module : "TIFF") + ": " + text;
  }
  return 1;
}

int tiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

void writeTiff(const RasterBuffer& buffer, OutputStream& out) {
  MemoryTiff file;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, &file);
  TIFF* tif = TIFFClientOpenExt("plot.tif", "w", &file, tiffRead, tiffWrite, tiffSeek, tiffClose,
                                tiffSize, tiffMap, tiffUnmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) {
    out.fail(file.failure.empty() ? "cannot start a TIFF image" : file.failure);
    return;
  }
  const bool indexed = !buffer.trueColour();
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(buffer.width()));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(buffer.height()));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, indexed ? 1 : 3);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, indexed ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  std::vector<std::uint16_t> red(256), green(256), blue(256);
  if (indexed) {
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t e = buffer.table()[i];
      red[i] = static_cast<std::uint16_t>((e >> 16 & 0xFF) * 257);
      green[i] = static_cast<std::uint16_t>((e >> 8 & 0xFF) * 257);
      blue[i] = static_cast<std::uint16_t>((e & 0xFF) * 257);
    }
    TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
  }
  Bytes row(static_cast<std::size_t>(buffer.width()) * buffer.bytesPerPixel());
  bool ok = true;
  for (int y = 0; y < buffer.height() && ok; ++y) {
    if (indexed) {
      std::memcpy(row.data(), buffer.indexRow(y), row.size());
    } else {
      buffer.rowRgb(y, row.data());
    }
    ok = TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
  }
  ok = ok && TIFFFlush(tif) == 1;
  TIFFClose(tif);
  if (!ok) {
    out.fail(file.failure.empty() ? "cannot encode the TIFF image" : file.failure);
    return;
  }
  out.write(file.bytes.data(), file.bytes.size());
}

// The exact colours of a true-colour buffer as indices and a map; false beyond 256 colours.
bool exactColours(const RasterBuffer& buffer, Bytes& indices, std::vector<GifColorType>& map) {
  std::unordered_map<std::uint32_t, std::uint8_t> seen;
  map.clear();
  Bytes row(static_cast<std::size_t>(buffer.width()) * 3);
  std::uint8_t* out = indices.data();
  for (int y = 0; y < buffer.height(); ++y) {
    buffer.rowRgb(y, row.data());
    const std::uint8_t* p = row.data();
    for (int x = 0; x < buffer.width(); ++x, p += 3) {
      const std::uint32_t key = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
      auto it = seen.find(key);
      if (it == seen.end()) {
        if (map.size() == 256) return false;
        it = seen.emplace(key, static_cast<std::uint8_t>(map.size())).first;
        map.push_back({p[0], p[1], p[2]});
      }
      *out++ = it->second;
    }
  }
  return true;
}

// A map of at most 256 colours for a buffer of more: the colours that cover a noticeable
// share of the page and those of the colour table pass unchanged, the quantizer picks the
// rest, and every pixel takes its nearest entry without dithering, so flat areas stay flat.
bool quantizedColours(const RasterBuffer& buffer, Bytes& indices, std::vector<GifColorType>& map) {
  const std::size_t w = static_cast<std::size_t>(buffer.width()), h = buffer.height();
  Bytes rgba(w * h * 4), rgb(w * 3);
  for (std::size_t y = 0; y < h; ++y) {
    buffer.rowRgb(static_cast<int>(y), rgb.data());
    std::uint8_t* out = rgba.data() + y * w * 4;
    for (std::size_t x = 0; x < w; ++x, out += 4)
      std::memcpy(out, &rgb[3 * x], 3), out[3] = 255;
  }
  std::unordered_map<std::uint32_t, std::size_t> count;
  for (std::size_t i = 0; i < w * h; ++i)
    ++count[static_cast<std::uint32_t>(rgba[4 * i]) << 16 | rgba[4 * i + 1] << 8 | rgba[4 * i + 2]];
  std::vector<std::pair<std::size_t, std::uint32_t>> kept;
  for (const auto& [colour, n] : count) {
    const bool inTable = std::find(buffer.table().begin(), buffer.table().end(), colour) !=
                         buffer.table().end();
    if (n * kNoticeableShare >= w * h || inTable) kept.push_back({n, colour});
  }
  std::sort(kept.rbegin(), kept.rend());
  if (kept.size() > kFixedColours) kept.resize(kFixedColours);

  liq_attr* attr = liq_attr_create();
  liq_image* image = attr ? liq_image_create_rgba(attr, rgba.data(), static_cast<int>(w),
                                                  static_cast<int>(h), 0.0)
                          : nullptr;
  liq_result* result = nullptr;
  bool ok = image != nullptr;
  for (std::size_t i = 0; ok && i < kept.size(); ++i) {
    const std::uint32_t c = kept[i].second;
    ok = liq_image_add_fixed_color(image, {static_cast<unsigned char>(c >> 16),
                                           static_cast<unsigned char>(c >> 8),
                                           static_cast<unsigned char>(c), 255}) == LIQ_OK;
  }
  ok = ok && liq_image_quantize(image, attr, &result) == LIQ_OK;
  ok = ok && liq_set_dithering_level(result, 0.f) == LIQ_OK &&
       liq_write_remapped_image(result, image, indices.data(), indices.size()) == LIQ_OK;
  if (ok) {
    const liq_palette* palette = liq_get_palette(result);
    map.clear();
    for (unsigned i = 0; i < palette->count; ++i)
      map.push_back({palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
  }
  if (result) liq_result_destroy(result);
  if (image) liq_image_destroy(image);
  if (attr) liq_attr_destroy(attr);
  return ok;
}

// Indices and a colour map of at most 256 entries for a GIF: the table of an indexed
// buffer; the exact colours of a true-colour buffer when they are few enough, otherwise
// a quantized map.
bool gifPixels(const RasterBuffer& buffer, Bytes& indices, std::vector<GifColorType>& map) {
  const std::size_t w = static_cast<std::size_t>(buffer.width()), h = buffer.height();
  indices.resize(w * h);
  if (!buffer.trueColour()) {
    for (std::size_t y = 0; y < h; ++y)
      std::memcpy(indices.data() + y * w, buffer.indexRow(static_cast<int>(y)), w);
    map.resize(256);
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t e = buffer.table()[i];
      map[i] = {static_cast<GifByteType>(e >> 16), static_cast<GifByteType>(e >> 8),
                static_cast<GifByteType>(e)};
    }
    return true;
  }
  return exactColours(buffer, indices, map) || quantizedColours(buffer, indices, map);
}

int gifWrite(GifFileType* gif, const GifByteType* data, int n) {
  auto& out = *static_cast<OutputStream*>(gif->UserData);
  out.write(data, static_cast<std::size_t>(n));
  return out.ok() ? n : 0;
}

void writeGif(const RasterBuffer& buffer, OutputStream& out) {
  Bytes indices;
  std::vector<GifColorType> colours;
  if (!gifPixels(buffer, indices, colours)) {
    out.fail("cannot reduce the colours of the GIF image");
    return;
  }
  int bits = 1;
  while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
  colours.resize(static_cast<std::size_t>(1) << bits);  // GIF maps have 2^n entries
  int error = 0;
  GifFileType* gif = EGifOpen(&out, gifWrite, &error);
  if (!gif) {
    out.fail(GifErrorString(error));
    return;
  }
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  bool ok = map && EGifPutScreenDesc(gif, buffer.width(), buffer.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, buffer.width(), buffer.height(), false, nullptr) == GIF_OK;
  for (int y = 0; y < buffer.height() && ok; ++y)
    ok = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * buffer.width(),
                     buffer.width()) == GIF_OK;
  GifFreeMapObject(map);
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  // A failed write is the stream's own failure; giflib's text covers the rest.
  if (!ok) out.fail(GifErrorString(error));
}

void writeBmp(const RasterBuffer& buffer, OutputStream& out) {
  const bool indexed = !buffer.trueColour();
  const std::uint32_t w = buffer.width(), h = buffer.height();
  const std::uint32_t rowBytes = ((indexed ? w : 3 * w) + 3) & ~3u;
  const std::uint32_t paletteBytes = indexed ? 256 * 4 : 0;
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  Bytes head;
  head.reserve(offset);
  head.push_back('B'), head.push_back('M');
  putLe32(head, offset + rowBytes * h);
  putLe32(head, 0);
  putLe32(head, offset);
  putLe32(head, 40);
  putLe32(head, w);
  putLe32(head, h);  // positive: rows from the bottom
  putLe16(head, 1);
  putLe16(head, indexed ? 8 : 24);
  putLe32(head, 0);  // no compression
  putLe32(head, rowBytes * h);
  putLe32(head, 2835), putLe32(head, 2835);  // 72 dpi
  putLe32(head, indexed ? 256 : 0), putLe32(head, 0);
  if (indexed) {
    for (std::uint32_t e : buffer.table())
      head.push_back(e & 0xFF), head.push_back(e >> 8 & 0xFF), head.push_back(e >> 16 & 0xFF),
          head.push_back(0);
  }
  out.write(head.data(), head.size());
  Bytes row(rowBytes, 0);
  for (std::uint32_t y = h; y-- > 0;) {
    if (indexed) {
      std::memcpy(row.data(), buffer.indexRow(static_cast<int>(y)), w);
    } else {
      buffer.rowRgb(static_cast<int>(y), row.data());
      for (std::uint32_t x = 0; x < w; ++x) std::swap(row[3 * x], row[3 * x + 2]);
    }
    out.write(row.data(), row.size());
  }
}

void writePpm(const RasterBuffer& buffer, OutputStream& out) {
  out.write("P6\n" + std::to_string(buffer.width()) + ' ' + std::to_string(buffer.height()) +
            "\n255\n");
  Bytes row(static_cast<std::size_t>(buffer.width()) * 3);
  for (int y = 0; y < buffer.height(); ++y) {
    buffer.rowRgb(y, row.data());
    out.write(row.data(), row.size());
  }
}

void writeImag(const RasterBuffer& buffer, OutputStream& out) {
  Bytes head{'M', 'I', 'R', 'I', 'M', 'A', 'G', '1'};
  putLe32(head, static_cast<std::uint32_t>(buffer.width()));
  putLe32(head, static_cast<std::uint32_t>(buffer.height()));
  putLe32(head, static_cast<std::uint32_t>(buffer.bytesPerPixel()));
  if (!buffer.trueColour()) {
    for (std::uint32_t e : buffer.table())
      head.push_back(e >> 16 & 0xFF), head.push_back(e >> 8 & 0xFF), head.push_back(e & 0xFF);
  }
  out.write(head.data(), head.size());
  Bytes row(static_cast<std::size_t>(buffer.width()) * buffer.bytesPerPixel());
  for (int y = 0; y < buffer.height(); ++y) {
    if (buffer.trueColour()) {
      buffer.rowRgb(y, row.data());
    } else {
      std::memcpy(row.data(), buffer.indexRow(y), row.size());
    }
    out.write(row.data(), row.size());
  }
}

}  // namespace

void qqppng(const RasterBuffer& b, OutputStream& out) { writePng(b, out); }
void qqptif(const RasterBuffer& b, OutputStream& out) { writeTiff(b, out); }
void qqpgif(const RasterBuffer& b, OutputStream& out) { writeGif(b, out); }
void qqpbmp(const RasterBuffer& b, OutputStream& out) { writeBmp(b, out); }
void qqpppm(const RasterBuffer& b, OutputStream& out) { writePpm(b, out); }
void qqpimg(const RasterBuffer& b, OutputStream& out) { writeImag(b, out); }

std::string QQRFIL(const RasterBuffer& buffer, int kind, OutputStream out) {
  if (!out.isOpen()) return out.failure();
  switch (kind) {
    case 1: qqptif(buffer, out); break;
    case 2: qqpimg(buffer, out); break;
    case 4: qqppng(buffer, out); break;
    case 5: qqpppm(buffer, out); break;
    case 6: qqpbmp(buffer, out); break;
    case 7: qqpgif(buffer, out); break;
    default: out.fail("no such raster format"); break;
  }
  return out.close();
}

}  // namespace miralt::detail
