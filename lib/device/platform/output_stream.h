#pragma once
// The one way plot files are written: a buffered stream over a sink (a file, or memory in
// tests) that keeps the first failure, with the system's reason, and drops every write
// after it. A file that was not written whole is then never taken for a plot.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace miralt::detail {

// Where the bytes of a stream go. Each operation returns 0 or the errno of its failure.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual int write(const char* data, std::size_t n) = 0;
  // Overwrites bytes written before (headers that are settled at the end).
  virtual int writeAt(std::uint64_t offset, const char* data, std::size_t n) = 0;
  virtual int close() = 0;
};


class OutputStream {
 public:
  OutputStream() = default;
  explicit OutputStream(std::unique_ptr<OutputSink> sink);
  // A stream whose file could not be created, for the reason given.
  static OutputStream failed(std::string reason);
  OutputStream(OutputStream&& other) noexcept;
  OutputStream& operator=(OutputStream&& other) noexcept;
  ~OutputStream();

  bool isOpen() const { return sink_ != nullptr; }
  bool ok() const { return failure_.empty(); }
  // The first failure; empty while everything reached the sink.
  const std::string& failure() const { return failure_; }

  void write(const void* data, std::size_t n) {
    if (used_ + n <= limit_) {
      if (n != 0) std::memcpy(buffer_.get() + used_, data, n);
      used_ += n;
    } else {
      writeThrough(static_cast<const char*>(data), n);
    }
  }
  void write(std::string_view s) { write(s.data(), s.size()); }
  void put(char c) { write(&c, 1); }
  // Overwrites `n` bytes from `offset` of what was written before.
  void writeAt(std::uint64_t offset, const void* data, std::size_t n);
  // A failure the writer found itself (an encoder's error); the first failure stays.
  void fail(std::string_view reason);
  // Writes what is buffered and closes the sink; returns the first failure, if any.
  std::string close();

 private:
  static constexpr std::size_t kCapacity = 1 << 16;
  void writeThrough(const char* data, std::size_t n);
  void drain();
  void failWith(int error);

  std::unique_ptr<OutputSink> sink_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t limit_ = 0;  // kCapacity while writes are taken, 0 when closed or failed
  std::string failure_;
};

// The file `path`, created or emptied, as a stream; when it cannot be created, a stream
// that is not open and carries the system's reason.
OutputStream createFileStream(const std::string& path);
// Makes the stream of a file path in place of createFileStream (tests write into memory).
using SinkFactory = std::function<OutputStream(const std::string& path)>;

}  // namespace miralt::detail
