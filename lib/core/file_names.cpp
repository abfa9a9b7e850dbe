/*
 * Settles the name of a plot file before it is written. Depending on the file mode, an existing
 * file is deleted, refused, or replaced by the first free numbered version. Numbered versions take
 * their separator style and digit count from the run settings and their zero padding from the core
 * state.
 */
#include "core/file_names.h"

#include <filesystem>

#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/platform/environment.h"

namespace miralt::detail {

bool fileExists(const std::string& name) {
  std::error_code ec;  // an unreadable directory counts as "not there", never as a throw
  return std::filesystem::exists(name, ec);
}

bool isPlotFileName(const std::string& name) {
  // Before MIRINI the plot file is the one SETFIL asked for; after it, the one written.
  const DeviceState& d = state().device;
  const std::filesystem::path plot(state().core.level == 0 ? d.requestedFileName : d.plotFileName),
      candidate(name);
  if (plot.empty() || candidate.empty()) return false;
  // The lexical comparison catches spellings that differ only in "." or ".." parts without
  // touching the disk; equivalent then catches links and other paths to an existing file, and any
  // error it reports counts as a different file.
  if (plot.lexically_normal() == candidate.lexically_normal()) return true;
  std::error_code ec;
  return std::filesystem::equivalent(plot, candidate, ec) && !ec;
}

int settleFileName(std::string& name, int fileMode) {
  name = std::string(trimmed(name));
  if (fileMode == 1) {
    // Mode 1 removes whatever is there and keeps the name unchanged.
    qqrmfl(name);
    return 0;
  }
  if (fileMode == 2) {
    if (!fileExists(name)) return 0;
    QQSERR("Plotfile does exist");
    return 169;
  }
  if (!fileExists(name)) return 0;

  // Both separators count, so names written for either platform version alike.
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string dir = name.substr(0, baseStart);
  std::size_t point = name.find_last_of('.');
  // A dot inside the directory part is no extension: "out.d/plot" has none.
  if (point == std::string::npos || point < baseStart) point = name.size();
  const std::string base = name.substr(baseStart, point - baseStart);
  const std::string ext = name.substr(point);
  // A name that is only an extension, such as ".eps", leaves no base to number.
  if (base.empty()) return 37;

  const CoreState& c = state().core;
  const RunSettings& run = state().run;
  const std::string separator = run.versionSeparatorStyle == 0   ? "_"
                                : run.versionSeparatorStyle == 1 ? "-"
                                                                 : "";
  const int digits = run.versionDigits;
  long limit = 1;
  // limit is 10 to the power digits, so with 3 digits the versions 1 to 999 are tried in order.
  for (int i = 0; i < digits; ++i) limit *= 10;
  for (long k = 1; k < limit; ++k) {
    std::string number = std::to_string(k);
    if (c.versionLeadingZeros && static_cast<int>(number.size()) < digits)
      number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    const std::size_t suffix = separator.size() + number.size();
    // The base is shortened so that it, the separator and the number fit in eight characters. With
    // "_" and "12", keep is 5, so "plotfile.ps" tries "plotf_12.ps"; a shorter base stays whole.
    std::size_t keep = suffix < 8 ? 8 - suffix : 0;
    // Cut between characters: never inside the bytes of one UTF-8 character.
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
      --keep;
    const std::string candidate = dir + base.substr(0, keep) + separator + number + ext;
    if (!fileExists(candidate)) {
      name = candidate;
      return 0;
    }
  }
  // Reached when every version up to the limit exists, or when digits is 0 or less and the loop
  // never runs.
  QQSERR("Too many file versions");
  return 170;
}

}  // namespace miralt::detail
