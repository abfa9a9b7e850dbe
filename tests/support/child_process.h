#pragma once
// Test support: runs a piece of code in a forked child with a time limit, so that a hang or
// a crash fails the one test quickly and clearly instead of the whole executable.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

namespace miralt::testing {

// The child's exit status when an exception escaped the code under test.
constexpr int kEscapedException = 86;

struct ChildOutcome {
  bool started = false;
  int signal = 0;     // the signal that ended the child; SIGALRM when it ran out of time
  int exitCode = -1;  // its exit status when it ended by itself

  bool clean() const { return started && signal == 0 && exitCode == 0; }
  std::string describe() const {
    if (!started) return "could not fork";
    if (signal == SIGALRM) return "did not finish in time";
    if (signal != 0) return "ended by signal " + std::to_string(signal);
    if (exitCode == kEscapedException) return "an exception escaped";
    return "exit status " + std::to_string(exitCode);
  }
};

// Runs body() in a child that has `seconds` to finish; its standard output goes to
// `output` (a file name; empty: /dev/null).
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
    alarm(seconds);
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

}  // namespace miralt::testing
