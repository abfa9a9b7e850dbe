#pragma once
// The table of outputs: one descriptor per device code says everything the rest of the
// library asks about an output. Nothing outside lib/device compares device codes.
#include <memory>
#include <string>
#include <string_view>

#include "device/device.h"
#include "device/record_buffer.h"

namespace miralt::detail {

enum class OutputKind {
  Window,       // the screen; without a display a PNG file
  Raster,       // a raster buffer, written by the device library at MIRFIN
  RecordFile,   // a plot file in records through the RecordBuffer
  LibraryFile,  // a plot file that the device library writes itself (PDF, WMF)
};

// How the choice of a colour table adapts the named colours and the page to the output.
enum class ColourHandling { Plain, Gksm, Cgm, Wmf, Plotter, GreyPostScript, Java };

// How the image routines reach the pixels.
enum class ImageAccess {
  None,      // warning 40
  Direct,    // the device's own raster buffer
  Embedded,  // a buffer of IMGINI that IMGFIN embeds into the plot file
};

struct Output {
  std::string_view keywords;  // METAFL keywords, four characters each, '+' between them
  int code;
  int substitute;                  // the code used in this build instead; 0: this one
  OutputKind kind;
  std::string_view defaultName;    // plot file named when SETFIL gave none; empty: none
  RecordBuffer::Kind records;      // the record layout of a RecordFile
  bool namedAtStart;               // MIRINI settles the plot-file name (versions, mode)
  bool reversedByDefault;          // SCRMOD "AUTO" shows the colours reversed
  ColourHandling colours;
  std::string_view defaultTable;   // the colour table of every MIRINI
  ImageAccess images;
  bool finestHatch;                // spacing digit 0 of a shading pattern is the finest one
  std::unique_ptr<Device> (*make)(int code);
};

// The descriptor of a device code; null for a code that no output has.
const Output* findOutput(int code);
// The descriptor of the code METAFL chose (state().core.deviceCode); null before a choice.
const Output* chosenOutput();
// The output of a MIRINI without METAFL.
const Output& defaultOutput();

// Every METAFL keyword in table order, for JQQIND, and the output of the i-th (1-based).
std::string_view outputKeywords();
int outputKeywordCount();
const Output& outputOfKeyword(int i);

}  // namespace miralt::detail
