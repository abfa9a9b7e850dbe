/*
 * Writes fixed-width result lines through a fully buffered C stream. Failures to create, write or
 * close become a ResultFileError carrying the file name and the system message.
 */
#include "result_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace oscillator {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

ResultFileError failure(const char* doing, const std::string& name, int error) {
  return ResultFileError(std::string("cannot ") + doing + " result file \"" + name +
                         "\": " + std::strerror(error));
}

// An F11.5 field: right-justified, ties rounded away from zero, asterisks when the number
// does not fit.
char* fieldF115(char* out, double value) {
  constexpr int kWidth = 11, kDecimals = 5;
  double magnitude = std::fabs(value);
  // to_chars rounds ties to even. A tie is a value whose 2^6-fold is an odd integer.
  const double t = std::ldexp(magnitude, kDecimals + 1);
  // Example: 0.015625 is 1/64, so t is 1 and odd. It is nudged up and prints as 0.01563, not the
  // even 0.01562. From 2^53 on, t is always even.
  if (t < 0x1p53 && t == std::trunc(t) && std::fmod(t, 2.0) == 1.0)
    magnitude = std::nextafter(magnitude, HUGE_VAL);
  char text[kWidth + 1];
  // text keeps one slot before the digits for a minus sign, and to_chars gets the other eleven. A
  // magnitude that needs more than eleven fails and prints as asterisks.
  char* const digits = text + 1;
  const auto [end, ec] = std::isfinite(value)
                             ? std::to_chars(digits, text + sizeof text, magnitude,
                                             std::chars_format::fixed, kDecimals)
                             : std::to_chars_result{nullptr, std::errc::value_too_large};
  char* first = digits;
  if (ec == std::errc() && std::signbit(value)) *--first = '-';
  // -12345.5 fits as 12345.50000, but with its sign it takes 12 characters and also becomes
  // asterisks. Infinities and NaN become asterisks as well.
  const auto len = ec == std::errc() ? end - first : kWidth + 1;
  if (len > kWidth) {
    std::memset(out, '*', kWidth);
  } else {
    std::memset(out, ' ', static_cast<std::size_t>(kWidth - len));
    std::memcpy(out + (kWidth - len), first, static_cast<std::size_t>(len));
  }
  return out + kWidth;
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
  // setvbuf has to come before any output on the stream.
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
}

void ResultFile::writeLine(double time, double displacement) {
  char line[25];
  line[0] = ' ';
  char* p = fieldF115(fieldF115(line + 1, time), displacement);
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
  // file_ is cleared first, so after a failed close the object holds no stream and a second close
  // does nothing.
  file_ = nullptr;
  // The error flag is read before fclose, because the stream must not be used once it is closed.
  const bool failed = std::ferror(file) != 0;
  const int closed = std::fclose(file);
  if (failed || closed != 0) throw failure("write", name_, errno);
}

}  // namespace oscillator
