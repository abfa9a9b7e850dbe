/*
 * Draws the arguments of random calls from one seeded 64-bit Mersenne Twister and runs a random
 * program through the routine table. Every value comes from rng_, either directly or through
 * uniform, so a seed replays the same calls and values only if the draws happen in the same order.
 * The arrays handed out by reals, integers and bytes live in lists of vectors, one list per kind,
 * and stay valid until release. runRandomProgram calls release after each routine, so each call's
 * arrays last exactly that call.
 */
#include "robustness/random_calls.h"

#include <unistd.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "miralt.h"

namespace miralt::fuzz {

namespace {

constexpr std::array<std::string_view, 18> kWords = {
    "",    " ",     "X",     "XY",      "curve", "Axis name", "1.5E3", "-0", "DATE",
    "ALL", "   a ", "{}[]$", "^2_3 x", "NONE",  "FLOAT",     "EXP",   "RAIN", "SMALL"};

// The output keywords handed to METAFL, both at the start of a program and by the METAFL table
// line; fileOutputs returns them as a span.
constexpr std::array<const char*, 25> kFileOutputs = {
    "GKSM", "CGM", "WMF",  "HPGL", "HPA4", "HPA3", "HPA2", "HPA1", "POST",
    "PSCL", "EPS", "PS",   "PDF",  "TIFF", "IMAG", "VIRT", "PNG",  "PPM",
    "BMP",  "GIF", "JAVA", "SVG",  "IPE",  "MET1", "GL"};

}  // namespace

// uniform(0, 99) has 100 equally likely values, so chance(30) is true for 0 to 29, 30 times in
// 100. A percent of 0 or less is never true, and 100 or more is always true.
bool CallArgs::chance(int percent) { return uniform(0, 99) < percent; }

int CallArgs::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

// The ten cases weight the kinds of value. Cases 4 and 5 share the 0 to 3000 range, so page-sized
// values come 2 times in 10. The default covers cases 6 to 9, so small values come 4 times in 10.
int CallArgs::integer() {
  switch (uniform(0, 9)) {
    case 0: return pick<int>(std::array{0, 1, -1, 2, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1});
    case 1: return uniform(-1000000000, 1000000000);
    // Keeps only the low 32 bits of the 64-bit draw, wrapped into int as C++20 defines.
    case 2: return static_cast<int>(rng_());
    case 3: return uniform(-100, 100000);
    case 4:
    case 5: return uniform(0, 3000);
    default: return uniform(-5, 20);
  }
}

// 85 times in 100 the value is on the page or near it; otherwise it is any integer().
int CallArgs::coordinate() { return chance(85) ? uniform(-100, 3100) : integer(); }

int CallArgs::colour() {
  switch (uniform(0, 4)) {
    // One draw in five sets bit 24 above a random 24-bit value, one in five is any integer(), and
    // the remaining three give -2 to 255.
    case 0: return 0x01000000 | uniform(0, 0xFFFFFF);
    case 1: return integer();
    default: return uniform(-2, 255);
  }
}

float CallArgs::real() {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The default covers cases 5 to 11, so ordinary values from -10 to 10 come 7 times in 12.
  switch (uniform(0, 11)) {
    case 0: return pick<float>(std::array{kNaN, kInf, -kInf, -0.f, FLT_MAX, -FLT_MAX, FLT_MIN,
                                          1e-40f, 1e30f, -1e30f, 1e-7f, 1.f});
    case 1: return std::uniform_real_distribution<float>(-1e9f, 1e9f)(rng_);
    // Reinterprets 32 random bits, so any float bit pattern can appear, including NaNs, infinities
    // and denormals.
    case 2: return std::bit_cast<float>(static_cast<std::uint32_t>(rng_()));
    case 3: return std::uniform_real_distribution<float>(-1e-3f, 1e-3f)(rng_);
    case 4: return static_cast<float>(uniform(-20, 20));
    default: return std::uniform_real_distribution<float>(-10.f, 10.f)(rng_);
  }
}

float CallArgs::unit() {
  return chance(85) ? std::uniform_real_distribution<float>(0.f, 1.f)(rng_) : real();
}

std::string CallArgs::text() {
  switch (uniform(0, 7)) {
    // A single printable character repeated 5000 times.
    case 0: return std::string(5000, static_cast<char>(uniform(32, 126)));
    case 1: {
      std::string s(static_cast<std::size_t>(uniform(0, 200)), ' ');
      // Any byte value, NUL and control bytes included.
      for (char& c : s) c = static_cast<char>(uniform(0, 255));
      return s;
    }
    case 2: {
      std::string s(static_cast<std::size_t>(uniform(0, 5000)), ' ');
      for (char& c : s) c = static_cast<char>(uniform(32, 126));
      return s;
    }
    default: return std::string(pick<std::string_view>(kWords));
  }
}

// The list holds four-character entries, each followed by '+' except the last, so an entry starts
// every five characters. For "ON  +OFF " (9 characters), n = (9 + 1) / 5 = 2; index 1 gives
// substr(5, 4) = "OFF ".
std::string CallArgs::keyword(std::string_view list) {
  if (chance(10)) return text();
  const int n = static_cast<int>((list.size() + 1) / 5);
  std::string k(list.substr(static_cast<std::size_t>(uniform(0, n - 1)) * 5, 4));
  // Goes through unsigned char because std::tolower needs a value that fits unsigned char; a
  // negative char would not.
  if (chance(30))
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

std::string CallArgs::axes() {
  static constexpr std::array<std::string_view, 9> kAxes = {"X",  "Y",   "Z",   "XY", "xyz",
                                                            "YZ", "   ", "ABC", "XXXXY"};
  return chance(5) ? text() : std::string(pick<std::string_view>(kAxes));
}

std::string CallArgs::fileName() {
  static constexpr std::array<std::string_view, 8> kNames = {
      "plot", "plot.png", "p.ps", "a b.svg", "ütf8€.pdf", "x.", "plot.dat", "MIRALT.PNG"};
  // Draws from 256 to 5000 'n' characters.
  if (chance(5)) return std::string(uniform(256, 5000), 'n');  // longer than names may be
  if (chance(5)) return "";
  return std::string(pick<std::string_view>(kNames));
}

int CallArgs::count() {
  switch (uniform(0, 19)) {
    case 0: return pick<int>(std::array{0, -1, INT_MIN, 1, 2});
    case 1: return uniform(1000, 200000);
    case 2: return uniform(-10, 0);
    default: return uniform(1, 60);
  }
}

const float* CallArgs::reals(int n) {
  // The array gets at least one element, so a count of 0 or a negative count still yields a usable
  // pointer. Growing reals_ moves the inner vectors but keeps their buffers, so pointers handed
  // out earlier stay valid.
  std::vector<float>& v = reals_.emplace_back(static_cast<std::size_t>(std::max(n, 1)));
  // One draw decides for the whole array: 1 time in 5 every element is a wild real(), otherwise
  // every element falls in -2 to 12.
  const bool wild = chance(20);
  for (float& x : v) x = wild ? real() : std::uniform_real_distribution<float>(-2.f, 12.f)(rng_);
  return v.data();
}

const int* CallArgs::integers(int n) {
  std::vector<int>& v = integers_.emplace_back(static_cast<std::size_t>(std::max(n, 1)));
  const bool wild = chance(20);
  for (int& x : v) x = wild ? integer() : uniform(-200, 3200);
  return v.data();
}

char* CallArgs::bytes(std::size_t n) {
  std::vector<char>& v = bytes_.emplace_back(std::max<std::size_t>(n, 1));
  for (char& c : v) c = static_cast<char>(rng_());
  return v.data();
}

// Frees every array handed out since the last release; any pointer still held becomes dangling.
void CallArgs::release() {
  reals_.clear();
  integers_.clear();
  bytes_.clear();
}

std::span<const char* const> fileOutputs() { return kFileOutputs; }

void runRandomProgram(std::uint64_t seed, int calls, int logFd) {
  CallArgs args(seed);
  const std::span<const Routine> table = routineTable();
  // Writes straight to the descriptor with no buffering, so the routine's name is on disk before
  // the routine runs, even if it then crashes. A failed write is ignored.
  const auto log = [logFd](std::string_view name) {
    if (logFd < 0) return;
    const std::string line = std::string(name) + "\n";
    if (write(logFd, line.data(), line.size()) < 0) return;
  };
  // 1 time in 10 no output is chosen and MIRINI is skipped, so the routines are also called before
  // initialisation.
  if (args.chance(90)) {
    METAFL(args.pick(fileOutputs()));
    if (args.chance(30)) SETFIL(args.fileName());
    MIRINI();
  }
  for (int i = 0; i < calls; ++i) {
    if (args.chance(3)) {  // an ordinary axis system now and then, so level 2 is common
      log("GRAF (ordinary)");
      GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
      continue;
    }
    const Routine& r = args.pick(table);
    log(r.name);
    r.call(args);
    // Runs after every table call, so arrays never outlive the call they were drawn for.
    args.release();
  }
  log("MIRFIN (end)");
  // Runs even when MIRINI was skipped, so termination without initialisation is exercised too.
  MIRFIN();
}

}  // namespace miralt::fuzz
