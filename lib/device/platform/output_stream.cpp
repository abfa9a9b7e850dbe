/*
 * Writes plot bytes through a buffered stream. FileSink writes to a POSIX descriptor. OutputStream
 * copies small writes into a 64 KiB buffer inline and sends anything else through writeThrough,
 * which drains the buffer first. The first error is kept and limit_ is set to zero, so every later
 * write takes the slow path and is dropped. close drains the buffer, closes the sink and returns
 * the kept failure.
 */
#include "device/platform/output_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace miralt::detail {

namespace {

class FileSink final : public OutputSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  int write(const char* data, std::size_t n) override {
    while (n > 0) {
      // Partial writes are continued; a write interrupted by a signal is retried, and any other
      // error's errno is returned.
      const ssize_t done = ::write(fd_, data, n);
      if (done < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      data += done, n -= static_cast<std::size_t>(done);
    }
    return 0;
  }
  int writeAt(std::uint64_t offset, const char* data, std::size_t n) override {
    while (n > 0) {
      // pwrite leaves the descriptor's offset alone, so later appends continue after the end, not
      // after the patched bytes.
      const ssize_t done = ::pwrite(fd_, data, n, static_cast<off_t>(offset));
      if (done < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      data += done, n -= static_cast<std::size_t>(done), offset += static_cast<std::uint64_t>(done);
    }
    return 0;
  }
  int close() override {
    // The descriptor is cleared first so the destructor cannot close it a second time.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

OutputStream createFileStream(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // A failed stream has no sink, so isOpen is false and close returns the reason.
  if (fd < 0) return OutputStream::failed(std::strerror(errno));
  return OutputStream(std::make_unique<FileSink>(fd));
}

// With a null sink there is no buffer and the limit is 0, so every write goes to writeThrough and
// is dropped.
OutputStream::OutputStream(std::unique_ptr<OutputSink> sink)
    : sink_(std::move(sink)), buffer_(sink_ ? new char[kCapacity] : nullptr),
      limit_(sink_ ? kCapacity : 0) {}

OutputStream OutputStream::failed(std::string reason) {
  OutputStream s;
  s.failure_ = std::move(reason);
  return s;
}

// The members start default-initialised, so the close() inside the assignment does nothing here.
OutputStream::OutputStream(OutputStream&& other) noexcept { *this = std::move(other); }

OutputStream& OutputStream::operator=(OutputStream&& other) noexcept {
  if (this != &other) {
    // Flushes and closes this stream's own sink before adopting the other's.
    close();
    sink_ = std::move(other.sink_);
    buffer_ = std::move(other.buffer_);
    used_ = std::exchange(other.used_, 0);
    limit_ = std::exchange(other.limit_, 0);
    failure_ = std::move(other.failure_);
  }
  return *this;
}

OutputStream::~OutputStream() { close(); }

void OutputStream::failWith(int error) {
  if (failure_.empty()) failure_ = std::strerror(error);
  // Zeroing the limit forces writeThrough, which stops on !ok; buffered bytes are discarded.
  limit_ = 0;
  used_ = 0;
}

void OutputStream::fail(std::string_view reason) {
  if (failure_.empty()) failure_ = reason;
  limit_ = 0;
  used_ = 0;
}

void OutputStream::drain() {
  if (used_ == 0 || !ok()) return;
  if (const int error = sink_->write(buffer_.get(), used_); error != 0) {
    failWith(error);
    return;
  }
  used_ = 0;
}

void OutputStream::writeThrough(const char* data, std::size_t n) {
  if (!sink_ || !ok()) return;
  drain();
  if (!ok()) return;
  // A write of 70000 bytes goes straight to the sink. A smaller one starts the now empty buffer.
  if (n >= kCapacity) {
    if (const int error = sink_->write(data, n); error != 0) failWith(error);
    return;
  }
  std::memcpy(buffer_.get(), data, n);
  used_ = n;
}

void OutputStream::writeAt(std::uint64_t offset, const void* data, std::size_t n) {
  if (!sink_ || !ok()) return;
  // Drained first, so the bytes being overwritten have already reached the sink.
  drain();
  if (!ok() || n == 0) return;
  if (const int error = sink_->writeAt(offset, static_cast<const char*>(data), n); error != 0)
    failWith(error);
}

std::string OutputStream::close() {
  if (sink_) {
    drain();
    const int error = sink_->close();
    if (error != 0) failWith(error);
    // Without a sink, a second close or the destructor only returns failure_.
    sink_.reset();
    buffer_.reset();
    limit_ = 0;
    used_ = 0;
  }
  return failure_;
}

}  // namespace miralt::detail
