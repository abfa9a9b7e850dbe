#pragma once
// Helpers of the output tests: captured console text and the records of a plot file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace miralt::testing {

template <class Action>
std::string consoleOf(Action action) {
  ::testing::internal::CaptureStdout();
  action();
  return ::testing::internal::GetCapturedStdout();
}

inline std::vector<std::string> recordsOf(const std::string& path) {
  std::istringstream in(readFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace miralt::testing
