#pragma once
// The plot file of the text and CGM outputs, written in records of at most 80 characters
// through one buffered stream (QQSBUF, QPSBUF).
#include <string>
#include <string_view>

#include "device/platform/output_stream.h"

namespace miralt::detail {

class RecordBuffer {
 public:
  enum class Kind {
    TextLines,     // each record one line; items are never split (HP-GL, Java, PostScript, ...)
    SplitLines,    // each record one line; items split to fill records (GKSM)
    BinaryRecords  // fixed 80-byte records without line ends; items split (CGM)
  };

  // Writes into the stream from here on; false when its file could not be created.
  bool open(OutputStream stream, Kind kind);
  bool isOpen() const { return out_.isOpen(); }
  // The stream's first failure; empty while everything was written.
  const std::string& failure() const { return out_.failure(); }

  void append(std::string_view item);          // QQSBUF
  void appendPostScript(std::string_view text);  // QPSBUF with text
  // QPSBUF with words that each end in one blank and no other blanks: whole when they fit.
  void appendPostScriptWords(std::string_view words);
  void flushPostScript();                       // QPSBUF with N = -1

  // Writes a pending record (blank-filled to 80 when padLast), then one line of its own.
  void writeLine(std::string_view line);
  // Writes the pending record, blank-filled to the full capacity when padLast, and closes;
  // returns the stream's first failure, empty when the whole file was written.
  std::string close(bool padLast);

  static constexpr int kCapacity = 80;

 private:
  void writeRecord(std::string_view a, std::string_view b = {});

  OutputStream out_;
  Kind kind_ = Kind::TextLines;
  std::string pending_;
};

}  // namespace miralt::detail
