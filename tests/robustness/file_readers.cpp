#include "robustness/file_readers.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/command.h"

namespace miralt::fuzz {

namespace {

constexpr std::uintmax_t kMostJudgedBytes = 64u << 20;
// Processor time, so that a reader starved on a busy machine is not taken for one that
// cannot finish; the wall-clock limit only catches a reader that waits.
constexpr int kReaderSeconds = 120;
constexpr int kReaderWallSeconds = 10 * kReaderSeconds;

std::string head(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(512, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string quoted(const std::filesystem::path& file) {
  std::string q = "'";
  for (char c : file.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

Verdict judgeFile(const std::filesystem::path& file) {
  const std::string start = head(file);
  // Readers get the file under a plain name: a name in any bytes is not theirs to judge.
  const std::filesystem::path plain =
      std::filesystem::temp_directory_path() / ("miralt-judged-" + std::to_string(getpid()));
  const std::string name = quoted(plain);
  Verdict v;
  std::string command;
  if (start.starts_with("\x89PNG")) {
    v.reader = "pngcheck";
    command = "pngcheck -q " + name;
  } else if (start.starts_with("%PDF")) {
    v.reader = "qpdf";
    command = "qpdf --check " + name;
  } else if (start.starts_with("%!PS")) {
    // Operands left on the stack mean a number or an operator went astray.
    v.reader = "gs";
    command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + name +
              " -c 'count 0 ne {(operands left on the stack) = quit} if'";
  } else if (start.starts_with("<?xml") && (start.find("<svg") != std::string::npos ||
                                            start.find("<ipe") != std::string::npos)) {
    v.reader = "xmllint";
    command = "xmllint --noout --nonet " + name;
  } else {
    return v;
  }
  // A reader takes minutes and gigabytes over a file of hundreds of megabytes: such a
  // file is counted but not judged.
  std::error_code ec;
  if (std::filesystem::file_size(file, ec) > kMostJudgedBytes || ec) return v;
  v.checked = true;
  std::filesystem::copy_file(file, plain, std::filesystem::copy_options::overwrite_existing, ec);
  const testing::CommandResult r = testing::runCommand(
      "(ulimit -S -t " + std::to_string(kReaderSeconds) + "; exec timeout " +
      std::to_string(kReaderWallSeconds) + " " + command + ") 2>&1");
  std::filesystem::remove(plain, ec);
  const bool quiet = v.reader != "gs" || r.output.empty();
  v.accepted = r.status == 0 && quiet;
  constexpr int kOutOfProcessorTime = 128 + SIGXCPU, kOutOfWallTime = 124;
  v.message = r.status == kOutOfProcessorTime
                  ? "the reader used more than " + std::to_string(kReaderSeconds) + " s of processor time"
              : r.status == kOutOfWallTime
                  ? "the reader did not finish in " + std::to_string(kReaderWallSeconds) + " s"
                  : r.output.substr(0, 400);
  return v;
}

}  // namespace miralt::fuzz
