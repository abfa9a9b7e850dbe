/*
 * Holds one constant Output descriptor per device code and answers lookups on it. findOutput scans
 * the table by code. The METAFL keyword list is built once from the same table, in its order, with
 * one pointer per four-character keyword, so the i-th keyword of the joined text maps to its
 * descriptor. The helpers screen and raster fill in the fields shared by the window rows and the
 * raster rows.
 */
#include "device/outputs.h"

#include <array>
#include <type_traits>
#include <vector>

#include "core/state.h"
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

namespace {

// Each row's make builds its device. A device class whose constructor takes an int is given the
// code, so one class can serve several codes; other classes are default-constructed.
template <class D>
std::unique_ptr<Device> make(int code) {
  if constexpr (std::is_constructible_v<D, int>)
    return std::make_unique<D>(code);
  else
    return std::make_unique<D>();
}

using K = OutputKind;
using C = ColourHandling;
using I = ImageAccess;
constexpr auto kLines = RecordBuffer::Kind::TextLines;
constexpr auto kSplit = RecordBuffer::Kind::SplitLines;
constexpr auto kBinary = RecordBuffer::Kind::BinaryRecords;
constexpr std::string_view kRainbow = "RAINBO";

// Window rows have no plot-file name, text-line records, are not named at start and not reversed,
// and use direct image access; substitute defaults to 0, meaning the code itself is used.
constexpr Output screen(std::string_view keywords, int code, int substitute = 0) {
  return {keywords, code, substitute, K::Window, "", kLines, false, false, C::Plain, kRainbow,
          I::Direct, false, make<ScreenDevice>};
}

constexpr Output raster(std::string_view keyword, int code, std::string_view name,
                        bool namedAtStart) {
  return {keyword, code, 0, K::Raster, name, kLines, namedAtStart, false, C::Plain, kRainbow,
          I::Direct, false, make<RasterDevice>};
}

// In code order; the keywords in this order are METAFL's list.
constexpr Output kOutputs[] = {
    screen("XWIN+XWI1", 72),
    screen("XWI2", 73),
    screen("XWI3", 74),
    screen("XWI4", 75),
    screen("XWI5", 76),
    screen("XWI6", 77),
    screen("XWI7", 78),
    screen("XWI8", 79),
    screen("XWND+CONS+MET1+MET2+MET3+MET4+MET5+MET6+MET7+MET8+MET9", 80),
    screen("GL  ", 81, 80),  // no OpenGL windows in this build
    {"GKSM", 201, 0, K::RecordFile, "MIRALT.MET", kSplit, true, false, C::Gksm, kRainbow, I::None,
     false, make<GksmDevice>},
    {"CGM ", 211, 0, K::RecordFile, "MIRALT.CGM", kBinary, true, false, C::Cgm, kRainbow, I::None,
     false, make<CgmDevice>},
    {"WMF ", 221, 0, K::LibraryFile, "MIRALT.WMF", kLines, true, false, C::Wmf, kRainbow, I::None,
     true, make<WmfDevice>},
    {"HPGL", 301, 0, K::RecordFile, "MIRALT.", kLines, true, false, C::Plotter, kRainbow, I::None,
     false, make<HpglDevice>},
    {"HPA4", 402, 0, K::RecordFile, "MIRALT.HPG", kLines, true, false, C::Plotter, kRainbow,
     I::None, false, make<HpglDevice>},
    {"HPA3", 403, 0, K::RecordFile, "MIRALT.HPG", kLines, true, false, C::Plotter, kRainbow,
     I::None, false, make<HpglDevice>},
    {"HPA2", 404, 0, K::RecordFile, "MIRALT.HPG", kLines, true, false, C::Plotter, kRainbow,
     I::None, false, make<HpglDevice>},
    {"HPA1", 405, 0, K::RecordFile, "MIRALT.HPG", kLines, true, false, C::Plotter, kRainbow,
     I::None, false, make<HpglDevice>},
    {"POST", 501, 0, K::RecordFile, "MIRALT.PSC", kLines, true, false, C::GreyPostScript,
     "RGREY", I::Embedded, false, make<PostScriptDevice>},
    {"PSCL", 502, 0, K::RecordFile, "MIRALT.PSC", kLines, true, false, C::Plain, kRainbow,
     I::Embedded, false, make<PostScriptDevice>},
    {"EPS ", 503, 0, K::RecordFile, "MIRALT.EPS", kLines, true, true, C::Plain, kRainbow,
     I::Embedded, false, make<PostScriptDevice>},
    {"PS  ", 504, 0, K::RecordFile, "MIRALT.PS", kLines, true, true, C::Plain, kRainbow,
     I::Embedded, false, make<PostScriptDevice>},
    {"PDF ", 511, 0, K::LibraryFile, "MIRALT.PDF", kLines, true, true, C::Plain, kRainbow,
     I::Embedded, false, make<PdfDevice>},
    raster("TIFF", 601, "MIRALT.TIF", true),
    raster("IMAG", 602, "MIRALT.IMG", true),
    raster("VIRT", 603, "MIRALT.", false),  // the buffer stays in memory
    raster("PNG ", 604, "MIRALT.PNG", true),
    raster("PPM ", 605, "MIRALT.PPM", true),
    raster("BMP ", 606, "MIRALT.BMP", false),
    raster("GIF ", 607, "MIRALT.GIF", false),
    // javac takes only sources named *.java.
    {"JAVA", 701, 0, K::RecordFile, "MIRALT.java", kLines, true, false, C::Java, kRainbow,
     I::None, false, make<JavaDevice>},
    {"SVG ", 801, 0, K::RecordFile, "MIRALT.SVG", kLines, true, true, C::Plain, kRainbow, I::None,
     false, make<SvgDevice>},
    {"IPE ", 802, 0, K::RecordFile, "MIRALT.IPE", kLines, true, true, C::Plain, kRainbow, I::None,
     false, make<IpeDevice>},
};

// Built from kOutputs; outputs has exactly one entry per keyword in text, in the same order.
struct KeywordList {
  std::string text;                    // "XWIN+XWI1+...+IPE "
  std::vector<const Output*> outputs;  // the output of each keyword
};

const KeywordList& keywordList() {
  // A function-local static, so the list is built once, on the first call, and shared by every
  // later call.
  static const KeywordList list = [] {
    KeywordList l;
    for (const Output& o : kOutputs) {
      if (!l.text.empty()) l.text += '+';
      l.text += o.keywords;
      // Each keyword is four characters and keywords are joined by '+', so k keywords take 5k - 1
      // characters. The row from XWND to MET9 has 54, and (54 + 1) / 5 = 11 pointers to that row.
      l.outputs.insert(l.outputs.end(), (o.keywords.size() + 1) / 5, &o);
    }
    return l;
  }();
  return list;
}

}  // namespace

// Linear scan in table order: the first row with the code wins, and a code with no row gives null.
const Output* findOutput(int code) {
  for (const Output& o : kOutputs)
    if (o.code == code) return &o;
  return nullptr;
}

const Output* chosenOutput() { return findOutput(state().core.deviceCode); }

// Dereferenced without a check, so code 201 (the GKSM row) must stay in the table.
const Output& defaultOutput() { return *findOutput(201); }

std::string_view outputKeywords() { return keywordList().text; }

int outputKeywordCount() { return static_cast<int>(keywordList().outputs.size()); }

// i is 1-based and must lie from 1 to outputKeywordCount(), because the vector is indexed
// directly.
const Output& outputOfKeyword(int i) {
  return *keywordList().outputs[static_cast<std::size_t>(i - 1)];
}

}  // namespace miralt::detail
