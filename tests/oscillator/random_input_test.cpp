// The oscillator fed streams of random tokens: every run ends, normally and in time, and
// bad input ends with one short line and a status other than 0.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "run_program.h"

namespace oscillator::testing {
namespace {

class RandomInput : public ::testing::Test {
 protected:
  miralt::testing::ScratchDir dir_;
};

// One stream from a fixed seed: a mode, then tokens of every kind that can go wrong,
// separated as the console separates them, ending anywhere.
std::string randomStream(std::mt19937& random) {
  static const char* const kTokens[] = {
      "1",    "2",     "0",     "-2.5", "3",      "1e308", "-1e308",    "1e999",  "1e-400",
      "nan",  "NaN",   "inf",   "-inf", "Infinity", "abc", "x",         "1.5+3",  "2e8",
      "2.1e8", "/",    ",",     "''",   "'a b'",  "1d2",   "0x10",      "--1",    "9999999999"};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kTokens)) - 1);
  std::uniform_int_distribution<int> kind(0, 9), count(0, 14), byte(0, 255);
  std::string s = kind(random) < 7 ? (kind(random) < 5 ? "1\n" : "2\n") : "";
  const int n = count(random);
  for (int i = 0; i < n; ++i) {
    switch (kind(random)) {
      case 0:  // raw bytes, control and non-UTF-8 bytes among them
        for (int k = byte(random) % 12; k >= 0; --k) s.push_back(static_cast<char>(byte(random)));
        break;
      case 1:
        s += '\n';
        break;
      default:
        s += kTokens[pick(random)];
        break;
    }
    s += kind(random) < 3 ? '\n' : ' ';
  }
  return s;
}

TEST_F(RandomInput, EveryStreamEndsInTimeWithOneLineOnBadInput) {
  std::mt19937 random(20261213);
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string input = randomStream(random);
    SCOPED_TRACE(::testing::PrintToString(input));
    const ProgramRun run = runOscillator(input, "timeout 20 ");
    ASSERT_GE(run.status, 0) << "ended by a signal";
    ASSERT_NE(run.status, 124) << "did not end within 20 s";
    if (run.status == 0) {
      EXPECT_EQ(run.err, "");
      continue;
    }
    ++refused;
    EXPECT_EQ(run.err.rfind("input error: ", 0), 0u) << run.err;
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_LT(run.err.size(), 200u) << run.err;
    for (char c : run.err.substr(0, run.err.size() - 1))
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
  EXPECT_GE(refused, 30);
}

}  // namespace
}  // namespace oscillator::testing
