/*
 * Writes a RasterBuffer as TIFF, raw image, PNG, PPM, BMP or GIF, chosen by QQRFIL's kind number;
 * each writer returns 0 on success and 1 on failure. PNG, BMP, PPM and the raw format write
 * through OutputFile, which deletes the file unless everything reached it. TIFF and GIF open the
 * file through their libraries and remove it themselves on failure. Indexed buffers keep their
 * 256-entry table as a palette wherever the format has one, and other buffers are read as RGB
 * rows. GIF is the only format limited to 256 colours, so a true-colour buffer first tries its
 * exact colours and otherwise goes through libimagequant.
 */
#include "device/platform/raster_files.h"

#include <gif_lib.h>
#include <libimagequant.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "device/platform/raster_buffer.h"

namespace miralt::detail {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A GIF of many colours keeps exactly the colours of at least 1/512 of its pixels, at most
// this many of them.
constexpr std::size_t kNoticeableShare = 512;
// At most this many colours pass to the quantizer as fixed, leaving room in the map for colours it
// chooses itself.
constexpr std::size_t kFixedColours = 192;

// A file opened for writing that is closed, and removed unless kept, when it goes.
class OutputFile {
 public:
  // The 64 KiB buffer is set right after opening, before any I/O, as setvbuf requires.
  explicit OutputFile(const std::string& name) : name_(name), f_(std::fopen(name.c_str(), "wb")) {
    if (f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
  }
  ~OutputFile() {
    if (f_) std::fclose(f_);
    // Any early return of a writer therefore leaves no partial file behind.
    if (!kept_) std::remove(name_.c_str());
  }
  std::FILE* get() const { return f_; }
  // Closes the file; true when everything reached it.
  bool keep() {
    // ferror catches the writers' fwrite calls, whose results are not checked, and fclose flushes
    // the buffer, so its result tells whether the tail arrived. f_ is cleared so the destructor
    // does not close it again.
    const bool ok = f_ && !std::ferror(f_) && std::fclose(f_) == 0;
    f_ = nullptr;
    kept_ = ok;
    return ok;
  }

 private:
  std::string name_;
  std::FILE* f_;
  bool kept_ = false;
};

// Little-endian fields for the BMP header and the raw format's header.
void putLe16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF), b.push_back(v >> 8 & 0xFF);
}
void putLe32(Bytes& b, std::uint32_t v) {
  putLe16(b, v & 0xFFFF), putLe16(b, v >> 16);
}

int writePng(const RasterBuffer& buffer, OutputFile& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return 1;
  png_infop info = png_create_info_struct(png);
  const bool indexed = !buffer.trueColour();
  // rgb and palette are made before the setjmp, so a longjmp back to it never skips their
  // construction.
  Bytes rgb(indexed ? 0 : static_cast<std::size_t>(buffer.width()) * 4);
  png_color palette[256];
  // libpng reports errors by longjmp to here; returning 1 then lets OutputFile remove the file.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 1;
  }
  png_init_io(png, out.get());
  // Plots are large flat areas: the fastest level already compresses them well.
  png_set_compression_level(png, 1);
  // Only a smooth buffer with a transparent page gets an alpha channel; rowRgba un-premultiplies
  // its colours.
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
    // All 256 entries are written, so every index byte in the rows has a palette entry.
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
  return 0;
}

int writeTiff(const RasterBuffer& buffer, const std::string& file) {
  // A null handler silences libtiff warnings; errors still make the calls below fail.
  TIFFSetWarningHandler(nullptr);
  TIFF* tif = TIFFOpen(file.c_str(), "w");
  if (!tif) return 1;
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
      // Widens 8 bits to the 16-bit TIFF colour map: 255·257 = 65535, 0 stays 0.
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
    // Writing stops at the first failed row; TIFFWriteScanline returns 1 on success.
    ok = TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
  }
  ok = ok && TIFFFlush(tif) == 1;
  TIFFClose(tif);
  if (!ok) std::remove(file.c_str());
  return ok ? 0 : 1;
}

// The exact colours of a true-colour buffer as indices and a map; false beyond 256 colours.
bool exactColours(const RasterBuffer& buffer, Bytes& indices, std::vector<GifColorType>& map) {
  // Colours get indices in order of first appearance; indices must already hold width·height
  // bytes.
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
        // A 257th distinct colour gives up; the partial map is replaced by whoever builds the next
        // one.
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
  // An opaque RGBA copy of the page, laid as the quantizer reads it.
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
    // Kept when it covers at least 1/512 of the pixels or equals a table entry. Example: a 1000 x
    // 1000 page needs 1954 pixels (1954·512 ≥ 1 000 000).
    if (n * kNoticeableShare >= w * h || inTable) kept.push_back({n, colour});
  }
  // Sorted by pixel count, largest first, so the cut to kFixedColours drops the rarest colours.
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
  // Dithering 0 makes each pixel take its nearest entry, so flat areas stay one index.
  ok = ok && liq_set_dithering_level(result, 0.f) == LIQ_OK &&
       liq_write_remapped_image(result, image, indices.data(), indices.size()) == LIQ_OK;
  if (ok) {
    const liq_palette* palette = liq_get_palette(result);
    map.clear();
    for (unsigned i = 0; i < palette->count; ++i)
      map.push_back({palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
  }
  // Freed in the reverse order of creation, on success and failure alike.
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
  // Sized before either branch, since exactColours writes through indices.data().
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
  // Exact colours first; only past 256 of them does the quantizer run.
  return exactColours(buffer, indices, map) || quantizedColours(buffer, indices, map);
}

int writeGif(const RasterBuffer& buffer, const std::string& file) {
  Bytes indices;
  std::vector<GifColorType> colours;
  if (!gifPixels(buffer, indices, colours)) return 1;
  // The smallest bits with 2^bits ≥ the number of colours, at least 1: 3 colours give 2 bits and 4
  // entries, 200 give 8.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
  // The added entries are value-initialised to black and never used by a pixel.
  colours.resize(static_cast<std::size_t>(1) << bits);  // GIF maps have 2^n entries
  int error = 0;
  GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
  if (!gif) return 1;
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  bool ok = map && EGifPutScreenDesc(gif, buffer.width(), buffer.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, buffer.width(), buffer.height(), false, nullptr) == GIF_OK;
  for (int y = 0; y < buffer.height() && ok; ++y)
    ok = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * buffer.width(),
                     buffer.width()) == GIF_OK;
  GifFreeMapObject(map);
  // The file is closed even after a failure, and both results count.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  if (!ok) std::remove(file.c_str());
  return ok ? 0 : 1;
}

int writeBmp(const RasterBuffer& buffer, OutputFile& out) {
  const bool indexed = !buffer.trueColour();
  const std::uint32_t w = buffer.width(), h = buffer.height();
  // Rows are padded to a multiple of 4 bytes: width 5 in true colour gives 15, padded to 16.
  const std::uint32_t rowBytes = ((indexed ? w : 3 * w) + 3) & ~3u;
  const std::uint32_t paletteBytes = indexed ? 256 * 4 : 0;
  // 14 bytes of file header, the 40-byte info header, then 1024 palette bytes for an indexed
  // buffer.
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
    // BMP palette entries are blue, green, red, then a zero byte.
    for (std::uint32_t e : buffer.table())
      head.push_back(e & 0xFF), head.push_back(e >> 8 & 0xFF), head.push_back(e >> 16 & 0xFF),
          head.push_back(0);
  }
  std::fwrite(head.data(), 1, head.size(), out.get());
  Bytes row(rowBytes, 0);
  // Rows go bottom first, counting y down from h - 1 to 0.
  for (std::uint32_t y = h; y-- > 0;) {
    if (indexed) {
      std::memcpy(row.data(), buffer.indexRow(static_cast<int>(y)), w);
    } else {
      buffer.rowRgb(static_cast<int>(y), row.data());
      // BMP pixels are blue, green, red; the padding bytes past the pixels stay zero from the
      // row's creation.
      for (std::uint32_t x = 0; x < w; ++x) std::swap(row[3 * x], row[3 * x + 2]);
    }
    std::fwrite(row.data(), 1, row.size(), out.get());
  }
  return 0;
}

int writePpm(const RasterBuffer& buffer, OutputFile& out) {
  // Binary PPM: width, height and a maximum of 255, then rows from the top.
  std::fprintf(out.get(), "P6\n%d %d\n255\n", buffer.width(), buffer.height());
  Bytes row(static_cast<std::size_t>(buffer.width()) * 3);
  for (int y = 0; y < buffer.height(); ++y) {
    buffer.rowRgb(y, row.data());
    std::fwrite(row.data(), 1, row.size(), out.get());
  }
  return 0;
}

int writeImag(const RasterBuffer& buffer, OutputFile& out) {
  // An 8-byte tag, then width, height and bytes per pixel as little-endian 32-bit numbers.
  Bytes head{'M', 'I', 'R', 'I', 'M', 'A', 'G', '1'};
  putLe32(head, static_cast<std::uint32_t>(buffer.width()));
  putLe32(head, static_cast<std::uint32_t>(buffer.height()));
  putLe32(head, static_cast<std::uint32_t>(buffer.bytesPerPixel()));
  if (!buffer.trueColour()) {
    // An indexed buffer adds its 256 entries as 768 R, G, B bytes before the pixels.
    for (std::uint32_t e : buffer.table())
      head.push_back(e >> 16 & 0xFF), head.push_back(e >> 8 & 0xFF), head.push_back(e & 0xFF);
  }
  std::fwrite(head.data(), 1, head.size(), out.get());
  Bytes row(static_cast<std::size_t>(buffer.width()) * buffer.bytesPerPixel());
  for (int y = 0; y < buffer.height(); ++y) {
    if (buffer.trueColour()) {
      buffer.rowRgb(y, row.data());
    } else {
      std::memcpy(row.data(), buffer.indexRow(y), row.size());
    }
    std::fwrite(row.data(), 1, row.size(), out.get());
  }
  return 0;
}

template <typename Writer>
int throughFile(const RasterBuffer& buffer, const std::string& file, Writer write) {
  OutputFile out(file);
  // A failed open or write returns at once, and the OutputFile destructor removes the file.
  if (!out.get() || write(buffer, out) != 0) return 1;
  return out.keep() ? 0 : 1;
}

}  // namespace

int qqppng(const RasterBuffer& b, const std::string& f) { return throughFile(b, f, writePng); }
int qqptif(const RasterBuffer& b, const std::string& f) { return writeTiff(b, f); }
int qqpgif(const RasterBuffer& b, const std::string& f) { return writeGif(b, f); }
int qqpbmp(const RasterBuffer& b, const std::string& f) { return throughFile(b, f, writeBmp); }
int qqpppm(const RasterBuffer& b, const std::string& f) { return throughFile(b, f, writePpm); }
int qqpimg(const RasterBuffer& b, const std::string& f) { return throughFile(b, f, writeImag); }

int QQRFIL(const RasterBuffer& buffer, int kind, const std::string& file) {
  // Kinds 1, 2 and 4 to 7 are known; any other returns 1 without creating a file.
  switch (kind) {
    case 1: return qqptif(buffer, file);
    case 2: return qqpimg(buffer, file);
    case 4: return qqppng(buffer, file);
    case 5: return qqpppm(buffer, file);
    case 6: return qqpbmp(buffer, file);
    case 7: return qqpgif(buffer, file);
    default: return 1;
  }
}

}  // namespace miralt::detail
