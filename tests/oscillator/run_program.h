#pragma once
// Runs the built oscillator in the current directory with the given console input, without
// a display, so a plot step can never wait for a window.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/scratch.h"

namespace oscillator::testing {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// `wrapper` goes before the program (a time limit, say).
inline ProgramRun runOscillator(const std::string& input, const std::string& wrapper = "") {
  std::ofstream("console_input.txt", std::ios::binary) << input;
  const std::string command = "env -u DISPLAY " + wrapper + "'" + MIRALT_OSCILLATOR +
                              "' <console_input.txt >console_output.txt 2>console_errors.txt";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = miralt::testing::readFile("console_output.txt");
  run.err = miralt::testing::readFile("console_errors.txt");
  return run;
}

// One result line from independent arithmetic (printf rounding, no shared formatter).
inline std::string resultLine(double t, double y) {
  char line[64];
  std::snprintf(line, sizeof line, " %11.5f%11.5f\r\n", t, y);
  return line;
}

inline int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace oscillator::testing
