#include "device/platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <utility>

namespace miralt::detail {

namespace {

// Repeats step (a read or a write of the bytes left from offset done) until nbyt bytes
// have moved. A step moving nothing is the end of the file when reading, a refusal when
// writing. Returns the bytes moved, or -1 when there is no file (fd -1) or nothing moved
// before a failure.
template <typename Step>
int transfer(int fd, int nbyt, bool zeroIsEnd, Step step) {
  if (fd < 0) return -1;
  int done = 0;
  while (done < nbyt) {
    const ssize_t n = step(fd, done, nbyt - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 && zeroIsEnd) break;
    if (n <= 0) return done > 0 ? done : -1;
    done += static_cast<int>(n);
  }
  return done;
}

// The position after moving the file, or -1 when there is none (fd -1) or the move fails.
off_t seek(int fd, off_t offset, int whence) { return fd >= 0 ? ::lseek(fd, offset, whence) : -1; }

}  // namespace

FileUnits::FileUnits(FileUnits&& other) noexcept
    : descriptorPlusOne_(std::exchange(other.descriptorPlusOne_, {})) {}

FileUnits& FileUnits::operator=(FileUnits&& other) noexcept {
  if (this != &other) {
    closeAll();
    descriptorPlusOne_ = std::exchange(other.descriptorPlusOne_, {});
  }
  return *this;
}

FileUnits::~FileUnits() { closeAll(); }

void FileUnits::closeAll() {
  for (int& plusOne : descriptorPlusOne_)
    if (plusOne != 0) ::close(std::exchange(plusOne, 0) - 1);
}

int FileUnits::descriptor(int unit) const {
  if (unit < 0 || unit >= kUnits) return -1;
  return descriptorPlusOne_[static_cast<std::size_t>(unit)] - 1;
}

void FileUnits::c_openfl(std::string_view name, int unit, int mode, int& status) {
  status = 1;
  if (unit < 0 || unit >= kUnits || mode < 0 || mode > 2) return;
  if (descriptor(unit) >= 0) {
    status = 2;
    return;
  }
  // A name holding a zero byte would open some other file.
  if (name.find('\0') != std::string_view::npos) {
    errno = EINVAL;
    return;
  }
  static constexpr int kFlags[] = {O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, O_RDWR | O_CREAT};
  const int fd = ::open(std::string(name).c_str(), kFlags[mode] | O_CLOEXEC, 0666);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return;
  }
  descriptorPlusOne_[static_cast<std::size_t>(unit)] = fd + 1;
  status = 0;
}

void FileUnits::c_closfl(int unit, int& status) {
  const int fd = descriptor(unit);
  if (fd < 0) {
    status = 1;
    return;
  }
  descriptorPlusOne_[static_cast<std::size_t>(unit)] = 0;
  ::close(fd);
  status = 0;
}

void FileUnits::c_writfl(int unit, const char* buffer, int nbyt, int& count) {
  count = transfer(descriptor(unit), nbyt, false, [buffer](int fd, int done, int left) {
    return ::write(fd, buffer + done, static_cast<std::size_t>(left));
  });
}

void FileUnits::c_readfl(int unit, char* buffer, int nbyt, int& count) {
  count = transfer(descriptor(unit), nbyt, true, [buffer](int fd, int done, int left) {
    return ::read(fd, buffer + done, static_cast<std::size_t>(left));
  });
}

void FileUnits::c_posifl(int unit, int position, int& status) {
  status = (position >= 0 && seek(descriptor(unit), position, SEEK_SET) >= 0) ? 0 : -1;
}

void FileUnits::c_skipfl(int unit, int nskip, int& status) {
  status = seek(descriptor(unit), nskip, SEEK_CUR) >= 0 ? 0 : -1;
}

void FileUnits::c_tellfl(int unit, int& position) {
  const off_t at = seek(descriptor(unit), 0, SEEK_CUR);
  position = (at < 0 || at > INT_MAX) ? -1 : static_cast<int>(at);
}

}  // namespace miralt::detail
