#pragma once
// Test support: runs a piece of code in a forked child with a time limit, so that a hang or
// a crash fails the one test quickly and clearly instead of the whole executable. The limit
// is processor time, so a busy machine does not make slow code look hung; a wall-clock limit
// ten times as long catches a child that waits forever.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/scratch.h"

namespace miralt::testing {

// The child's exit status when an exception escaped the code under test.
constexpr int kEscapedException = 86;

struct ChildOutcome {
  bool started = false;
  int signal = 0;     // the signal that ended the child; SIGXCPU when it ran out of time
  int exitCode = -1;  // its exit status when it ended by itself

  bool clean() const { return started && signal == 0 && exitCode == 0; }
  std::string describe() const {
    if (!started) return "could not fork";
    if (signal == SIGXCPU) return "used more processor time than allowed";
    if (signal == SIGALRM) return "did not finish in time (waiting)";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    if (exitCode == kEscapedException) return "an exception escaped";
    return "exit status " + std::to_string(exitCode);
  }
};

// Runs body() in a child that has `seconds` of processor time to finish; its standard
// output goes to `output` (a file name; empty: /dev/null).
template <class Body>
ChildOutcome runInChild(unsigned seconds, Body body, const std::string& output = {}) {
  std::fflush(stdout);
  ChildOutcome outcome;
  const pid_t pid = fork();
  if (pid < 0) return outcome;
  if (pid == 0) {
    const int fd = open(output.empty() ? "/dev/null" : output.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, STDOUT_FILENO);
    const rlimit cpu{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    alarm(10 * seconds);
    int status = 0;
    try {
      body();
    } catch (...) {
      status = kEscapedException;
    }
    std::fflush(stdout);
    _exit(status);
  }
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  if (waited != pid) return outcome;
  outcome.started = true;
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

// Runs body() in a child that then ends normally (exit, so that handlers registered with
// atexit run); returns what it printed on standard output.
template <class Body>
std::string printedByChild(Body body) {
  const char* const console = "child-console.txt";
  const ChildOutcome outcome = runInChild(
      60,
      [&body] {
        body();
        std::fflush(stdout);
        std::exit(0);
      },
      console);
  std::string text = readFile(console);
  if (!outcome.clean()) text += "(the child did not end normally: " + outcome.describe() + ")";
  return text;
}

}  // namespace miralt::testing
