/*
 * Builds the framed run protocol as text records from the shared state: date and time, vector and
 * warning counts, page and file formats, and file names. DPRCOL writes the records to a C stream,
 * one per line. QQMPRC joins them into a single message for qqwmsg.
 */
#include "run/protocol.h"

#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "device/platform/environment.h"

namespace miralt::detail {

namespace {

// An integer left-adjusted in a field of w characters.
std::string leftAdjusted(int value, std::size_t w) {
  return blankFilled(std::to_string(value), w);
}

// "<<  ", label in 9 characters, one blank, the first 48 characters of the name, "  <<".
std::string fileRecord(std::string_view label, std::string_view name) {
  // Width is 6 + label + 1 + 48 + 4, so a 9-character label gives 68 characters, as wide as the
  // frame line.
  return "  <<  " + std::string(label) + " " + blankFilled(trimmed(name), 48) + "  <<";
}

}  // namespace

std::vector<std::string> protocolRecords(int mode) {
  const State& s = state();
  std::string date, time;
  DATTIM(date, time);
  const std::string frame = "  " + std::string(66, '<');
  std::vector<std::string> r;
  r.push_back("   ");
  r.push_back(frame);
  r.push_back("  <<" + std::string(16, ' ') + "END  OF  MIRALT / VERSION " + fieldF(kVersion, 4, 1) +
              "." + std::to_string(kPatchLevel) + " " + std::string(13, ' ') + "<<");
  r.push_back("  <<  Date    : " + date + "  Time    : " + time +
              "  Pageformat: " + blankFilled(s.page.format, 4) + "  <<");
  r.push_back("  <<  Vectors : " + leftAdjusted(s.device.vectorCount, 10) +
              "  Warnings: " + leftAdjusted(s.core.warningCount, 8) +
              "  Fileformat: " + blankFilled(s.core.formatKeyword, 4) + "  <<");
  // Mode 0 gives an empty metafile line, modes 1 and 11 give the plot-file name, and mode 10 gives
  // no metafile line; only modes 10 and 11 add the error-file line.
  if (mode != 10) r.push_back(fileRecord("Metafile:", mode % 10 != 0 ? s.device.plotFileName : ""));
  if (mode >= 10) r.push_back(fileRecord("Err-file:", s.core.errorFileName));
  r.push_back(frame);
  r.push_back("   ");
  return r;
}

void DPRCOL(int mode, std::FILE* out) {
  for (const std::string& record : protocolRecords(mode)) {
    std::fwrite(record.data(), 1, record.size(), out);
    std::fputc('\n', out);
  }
  std::fflush(out);
}

void QQMPRC(int mode) {
  const std::vector<std::string> records = protocolRecords(mode);
  std::string text;
  // Leaves out the blank first and last records, so the message holds the frame and what it
  // encloses, joined by newlines.
  for (std::size_t i = 1; i + 1 < records.size(); ++i) {
    if (i > 1) text += '\n';
    text += records[i];
  }
  qqwmsg(text);
}

}  // namespace miralt::detail
