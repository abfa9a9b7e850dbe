#pragma once
// Test support: runs an outside program (a reader of our files) and collects what it says.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace miralt::testing {

struct CommandResult {
  int status = -1;     // exit status, -1 when the program could not run
  std::string output;  // standard output (and standard error when the command adds 2>&1)
};

inline CommandResult runCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> chunk;
  std::size_t n;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) result.output.append(chunk.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace miralt::testing
