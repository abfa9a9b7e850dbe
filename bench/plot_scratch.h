#pragma once
// While it lives, plot files go to a scratch directory under the system's temporary one
// (when named) and the library's run protocol to /dev/null; the benchmark's report, written
// after it, stays on stdout.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

class PlotScratch {
 public:
  explicit PlotScratch(const char* directory = nullptr)
      : saved_(dup(1)), devnull_(open("/dev/null", O_WRONLY)) {
    if (directory) {
      const auto dir = std::filesystem::temp_directory_path() / directory;
      std::filesystem::create_directories(dir);
      std::filesystem::current_path(dir);
    }
    std::fflush(stdout);
    dup2(devnull_, 1);
  }
  ~PlotScratch() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    close(devnull_);
  }
  PlotScratch(const PlotScratch&) = delete;
  PlotScratch& operator=(const PlotScratch&) = delete;

 private:
  int saved_, devnull_;
};
