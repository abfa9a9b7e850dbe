#pragma once
// The result channel: one text line per integration step, buffered, lines ending in CR LF.
#include <cstdio>
#include <stdexcept>
#include <string>

namespace oscillator {

// A result file could not be created or written.
class ResultFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ResultFile {
 public:
  ResultFile() = default;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  ~ResultFile();

  // Replaces any file of that name by an empty one and writes from its start.
  void open(const std::string& name);
  // One blank, then time and displacement as F11.5 fields.
  void writeLine(double time, double displacement);
  // Flushes and closes; reports a write that failed.
  void close();

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
};

}  // namespace oscillator
