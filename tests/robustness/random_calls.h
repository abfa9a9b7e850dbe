#pragma once
// Random call sequences over the public interface: arguments drawn from a seed, with the
// values that break libraries (extremes, non-finite numbers, empty and huge texts, random
// bytes, degenerate and huge arrays), and the table of routines that a program picks from.
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace miralt::fuzz {

// The arguments of one call. Arrays live until the next call.
class CallArgs {
 public:
  explicit CallArgs(std::uint64_t seed) : rng_(seed) {}

  bool chance(int percent);
  int uniform(int lo, int hi);  // lo to hi, both included
  template <class T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(uniform(0, static_cast<int>(items.size()) - 1))];
  }

  int integer();     // any int: small, page-sized, huge, the extremes
  int coordinate();  // a plot coordinate, mostly on the page, sometimes far off
  int colour();      // table indices, explicit colours, garbage
  float real();      // any float: ordinary, huge, tiny, denormal, NaN, infinite
  float unit();      // mostly 0 to 1, sometimes anything
  std::string text();                        // empty, words, control and random bytes, 5000 characters
  std::string keyword(std::string_view list);  // one of "AAAA+BBBB+..." in any case, or garbage
  std::string axes();                        // "X", "xy", "YZ", ...
  std::string fileName();                    // a plot or data file in the current directory

  // An array length: mostly small, sometimes 0, negative or up to 200000.
  int count();
  const float* reals(int n);
  const int* integers(int n);
  char* bytes(std::size_t n);
  void release();

 private:
  std::mt19937_64 rng_;
  std::vector<std::vector<float>> reals_;
  std::vector<std::vector<int>> integers_;
  std::vector<std::vector<char>> bytes_;
};

struct Routine {
  const char* name;
  void (*call)(CallArgs&);
};

// Every public routine, each with random arguments.
std::span<const Routine> routineTable();
// The file outputs (every output but the screen window).
std::span<const char* const> fileOutputs();

// The names a program gave ERRFIL, one a line, in its directory: files of the caller's.
inline constexpr const char* kErrorFileList = "errfiles.txt";

// One random program: an output, MIRINI, calls from the table (now and then an axis
// system, so deeper levels are reached), MIRFIN. Each call's name is written to logFd
// before it runs (-1: no log).
void runRandomProgram(std::uint64_t seed, int calls, int logFd);

}  // namespace miralt::fuzz
