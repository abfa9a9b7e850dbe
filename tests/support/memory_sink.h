#pragma once
// Test support: plot files written into memory, optionally on a disk that is full after a
// given number of bytes.
#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/state.h"
#include "device/platform/output_stream.h"

namespace miralt::testing {

class MemorySink : public detail::OutputSink {
 public:
  explicit MemorySink(std::string& bytes, std::size_t room = std::numeric_limits<std::size_t>::max())
      : bytes_(bytes), room_(room) {}
  int write(const char* data, std::size_t n) override {
    const std::size_t fits = std::min(n, room_ - std::min(room_, bytes_.size()));
    bytes_.append(data, fits);
    ++writes;
    return fits == n ? 0 : ENOSPC;
  }
  int writeAt(std::uint64_t offset, const char* data, std::size_t n) override {
    if (offset + n > bytes_.size()) return ENOSPC;
    bytes_.replace(static_cast<std::size_t>(offset), n, data, n);
    return 0;
  }
  int close() override { return 0; }
  int writes = 0;

 private:
  std::string& bytes_;
  std::size_t room_;
};

// Every plot file from here on goes into `files[name]`, each on a disk with `room` bytes.
inline void plotFilesInMemory(std::map<std::string, std::string>& files,
                              std::size_t room = std::numeric_limits<std::size_t>::max()) {
  detail::state().device.sinks = [&files, room](const std::string& path) {
    return detail::OutputStream(std::make_unique<MemorySink>(files[path], room));
  };
}

}  // namespace miralt::testing
