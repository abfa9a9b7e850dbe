#pragma once
// The real readers of the formats that a random program may write, judging one file.
#include <filesystem>
#include <string>

namespace miralt::fuzz {

struct Verdict {
  bool checked = false;  // a reader knows the format
  bool accepted = true;
  std::string reader, message;
};

// Recognises the format by the file's first bytes (PNG, PDF, PostScript, SVG, IPE) and
// lets its reader judge it; other formats are not checked.
Verdict judgeFile(const std::filesystem::path& file);

}  // namespace miralt::fuzz
