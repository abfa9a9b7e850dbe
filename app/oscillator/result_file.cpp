#include "result_file.h"

#include <cerrno>
#include <cstring>

#include "core/fixed_format.h"

namespace oscillator {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

ResultFileError failure(const char* doing, const std::string& name, int error) {
  return ResultFileError(std::string("cannot ") + doing + " result file \"" + name +
                         "\": " + std::strerror(error));
}

}  // namespace

ResultFile::~ResultFile() {
  if (file_) std::fclose(file_);
}

void ResultFile::open(const std::string& name) {
  close();
  name_ = name;
  file_ = std::fopen(name.c_str(), "wb");
  if (!file_) throw failure("create", name, errno);
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
}

void ResultFile::writeLine(double time, double displacement) {
  char line[25];
  line[0] = ' ';
  char* p = miralt::detail::formatF(line + 1, time, 11, 5);
  p = miralt::detail::formatF(p, displacement, 11, 5);
  p[0] = '\r';
  p[1] = '\n';
  if (std::fwrite(line, 1, sizeof line, file_) != sizeof line) {
    const int error = errno;
    std::fclose(file_);
    file_ = nullptr;
    throw failure("write", name_, error);
  }
}

void ResultFile::close() {
  if (!file_) return;
  std::FILE* file = file_;
  file_ = nullptr;
  const bool failed = std::ferror(file) != 0;
  const int closed = std::fclose(file);
  if (failed || closed != 0) throw failure("write", name_, errno);
}

}  // namespace oscillator
