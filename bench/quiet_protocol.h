#pragma once
// While it lives, the library's run protocol goes to /dev/null; the benchmark's report,
// written after it, stays on stdout.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class QuietProtocol {
 public:
  QuietProtocol() : saved_(dup(1)), devnull_(open("/dev/null", O_WRONLY)) {
    std::fflush(stdout);
    dup2(devnull_, 1);
  }
  ~QuietProtocol() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    close(devnull_);
  }
  QuietProtocol(const QuietProtocol&) = delete;
  QuietProtocol& operator=(const QuietProtocol&) = delete;

 private:
  int saved_, devnull_;
};
