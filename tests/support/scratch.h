#pragma once
// Test support: a fresh working directory and a fresh state block per test, so plot files
// and settings never leak from one test into the next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/state.h"

namespace miralt::testing {

class ScratchDir {
 public:
  ScratchDir() {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "miralt-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path old_, path_;
};

// Every test starts in its own directory with the state block as at program start.
class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() { detail::state() = detail::State{}; }
  ~LibraryTest() override { detail::state() = detail::State{}; }
  ScratchDir dir_;
};

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace miralt::testing
