#pragma once
// Helpers of the output tests: console text and the records of a plot file.
#include <sstream>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/scratch.h"

namespace miralt::testing {

inline std::vector<std::string> recordsOf(const std::string& path) {
  std::istringstream in(readFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace miralt::testing
