// Free-format reading of the console answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "oscillator/dialogue.h"
#include "oscillator/free_format_reader.h"

namespace oscillator {
namespace {

// Reads two steps, of three and of two numbers; every variable starts at -7.
std::vector<double> readTwoSteps(const std::string& text) {
  std::istringstream in(text);
  FreeFormatReader reader(in);
  std::vector<double> v(5, -7.0);
  const NumberItem first[] = {{&v[0], "a"}, {&v[1], "b"}, {&v[2], "c"}};
  const NumberItem second[] = {{&v[3], "d"}, {&v[4], "e"}};
  reader.readNumbers(first);
  reader.readNumbers(second);
  return v;
}

TEST(FreeFormatReading, SeparatorsLineEndsNullsAndSlash) {
  const struct {
    const char* input;
    std::vector<double> values;
  } cases[] = {
      {"1 2 3\n4 5\n", {1, 2, 3, 4, 5}},
      {"1,2\n\n3\n4,\n5\n", {1, 2, 3, 4, 5}},
      {"1 , 2 ,3 9 9\n4\t5 6\n", {1, 2, 3, 4, 5}},        // the rest of a step's line is dropped
      {"1.5d2 -2E-1 +3\n.5 7.\n", {150, -0.2, 3, 0.5, 7}},
      {"1.5+2 2q1 -1.25-1\n1e0,1D+0\n", {150, 20, -0.125, 1, 1}},
      {"1,,3\n,5\n", {1, -7, 3, -7, 5}},                   // null values keep the old value
      {"1 2 /\n4 / 9\n", {1, 2, -7, 4, -7}},               // a slash ends the step
      {"1 2 3\r\n4 5\r\n", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(readTwoSteps(c.input), c.values) << c.input;
}

TEST(FreeFormatReading, FailuresNameWhatWasExpected) {
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {"1 2 three\n4 5\n", "input error: expected c (a number), found \"three\""},
      {"1 2 3\n4 5x\n", "input error: expected e (a number), found \"5x\""},
      {"1 2 3\n4 '5'\n", "input error: expected e (a number), found \"'5'\""},
      {"1 2 3\n4 0x10\n", "input error: expected e (a number), found \"0x10\""},
      {"1 2\n", "input error: the input ended; expected c"},
      {"1 2 3 4 5\n", "input error: the input ended; expected d"},
      {"", "input error: the input ended; expected a"},
  };
  for (const auto& c : cases) {
    try {
      readTwoSteps(c.input);
      ADD_FAILURE() << "no error for " << c.input;
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(FreeFormatReading, ModeAnswers) {
  // Each answer is followed by a line "2": an answer taken as 1 gives 1, a refused one 2.
  const struct {
    const char* answer;
    int mode;
  } cases[] = {{"1", 1},        {"  1  ", 1},    {"1 more text", 1}, {"1,2", 1},
               {"1/", 1},       {"'1'", 1},      {"\"1   \"", 1},    {"\n\n1", 1},
               {"01", 2},       {"1.0", 2},      {"one", 2},         {"' 1'", 2},
               {"/", 2},        {",", 2},        {"11", 2},          {"0", 2}};
  std::FILE* sink = std::fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  for (const auto& c : cases) {
    std::istringstream in(std::string(c.answer) + "\n2\n");
    FreeFormatReader reader(in);
    EXPECT_EQ(askMode(reader, sink), c.mode) << c.answer;
  }
  std::fclose(sink);
}

}  // namespace
}  // namespace oscillator
