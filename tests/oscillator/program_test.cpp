// The oscillator as a user meets it: console dialogue, result files, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "run_program.h"

namespace oscillator::testing {
namespace {

using miralt::testing::readFile;

// The frame line that opens and closes every block of the dialogue.
const std::string kSlashes = " ////////////////////////////////////////////////////////\n";
const std::string kChoices =
    " /\t\t(1) Plotting 1 graph\t\t\t/\n /\t\t(2) Plotting 2 graphs\t\t\t/\n" + kSlashes;
const std::string kOpening =
    kSlashes + " / Damping model for testing the stablity of the system /\n" + kChoices;
// Printed for each refused mode answer, followed by the choices again.
const std::string kModeError = kSlashes + " /\t\tError, reset the mode\t\t\t/\n" + kChoices;

// The two run prompts differ only in the whitespace before the slash on the "Set the values" line
// and in the curve colour.
std::string runPrompt(bool first) {
  return kSlashes + " /\t\tM y'' + b y' + k y = F(t)\t\t/\n" +
         " /\tF(t) = Fo Cos(wt)\t\t\t\t/\n" +
         (first ? " /\tSet the values M, b, k, Fo, and w, respectively\t/\n"
                : " /\tSet the values M, b, k, Fo, and w, respectively /\n") +
         " /\tSet the initial condition, y(0), y'(0),\t\t/\n" +
         " /\tand damping time\t\t\t\t/\n" +
         (first ? " /\tRed curve\t\t\t\t\t/\n" : " /\tBlue curve\t\t\t\t\t/\n") + kSlashes;
}

// The step is the single-precision 0.1.
const double kStep = static_cast<double>(0.1f);

// y'' = 2 from rest: y = t*t, which the scheme integrates exactly.
std::string squareLaw(int count) {
  std::string text;
  // One result line per step k, at time k·h with the value (k·h)².
  for (int k = 0; k < count; ++k) text += resultLine(k * kStep, (k * kStep) * (k * kStep));
  return text;
}

class OscillatorProgram : public ::testing::Test {
 protected:
  miralt::testing::ScratchDir dir_;
};

TEST_F(OscillatorProgram, DialogueTextWithBadModeAnswersAndTwoRuns) {
  // "3", "01", "1.0" and "one" are refused, which gives four mode errors, before "2". Both runs
  // use T = -1.
  ProgramRun run = runOscillator("3\n01\n1.0\none\n2\n1 0 0 2 0\n0 0 -1\n1 0 0 2 0\n0 0 -1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The dialogue; the plot's own output follows it.
  const std::string dialogue = kOpening + kModeError + kModeError + kModeError + kModeError +
                               runPrompt(true) + runPrompt(false);
  // Only the prefix is compared, because the plot's own output follows the dialogue.
  EXPECT_EQ(run.out.substr(0, dialogue.size()), dialogue);
  EXPECT_EQ(run.err, "");
}

TEST_F(OscillatorProgram, DurationDecidesTheNumberOfLines) {
  // h is slightly above 0.1, so T = 10 stops after the line for 10.00000.
  const struct {
    const char* duration;
    int lines;
  } cases[] = {{"-1", 1}, {"0", 2}, {"0.05", 2}, {"1", 11}, {"10", 101}};
  for (const auto& c : cases) {
    ProgramRun run = runOscillator(std::string("1\n1 0 0 2 0\n0 0 ") + c.duration + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile("result_ty1.txt"), squareLaw(c.lines)) << "T = " << c.duration;
    EXPECT_TRUE(std::filesystem::exists("result_ty2.txt"));
    EXPECT_EQ(readFile("result_ty2.txt"), "") << "mode 1 leaves the second file empty";
  }
  // Each field is 12 characters wide with five decimals, and every line ends in CR LF.
  EXPECT_EQ(resultLine(10.0, 100.0), "    10.00000  100.00000\r\n");
}

TEST_F(OscillatorProgram, TwoRunsWriteTwoFiles) {
  // Run 2: 2 y'' = -4, so y = -t*t; T = 5 stops at 50 h, the first multiple above 5.
  ProgramRun run = runOscillator("2\n1 0 0 2 0\n0 0 10\n2, 0, 0, -4, 0\n0,0,5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(readFile("result_ty1.txt"), squareLaw(101));
  std::string second;
  // Written as 0.0 minus t² to match run 2's y = -t·t.
  for (int k = 0; k < 51; ++k) second += resultLine(k * kStep, 0.0 - (k * kStep) * (k * kStep));
  EXPECT_EQ(readFile("result_ty2.txt"), second);
}

TEST_F(OscillatorProgram, DampingStiffnessAndForceFollowTheirClosedForms) {
  // Run 1: 2y'' + 4y' + 2y = 0, y(0) = 1: critically damped, y = (1 + t) e^-t.
  // Run 2: 2y'' = 2 cos t, y(0) = -1: y = -cos t.
  ProgramRun run = runOscillator("2\n2 4 2 0 0\n1 0 0.25\n2 0 0 2 1\n-1 0 0.25\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string damped, forced;
  // With T = 0.25 there are four lines, since 3h is the first time above 0.25.
  for (int k = 0; k < 4; ++k) {
    const double t = k * kStep;
    damped += resultLine(t, (1 + t) * std::exp(-t));
    forced += resultLine(t, -std::cos(t));
  }
  EXPECT_EQ(readFile("result_ty1.txt"), damped);
  EXPECT_EQ(readFile("result_ty2.txt"), forced);
  EXPECT_EQ(resultLine(0.1, -0.25), "     0.10000   -0.25000\r\n");
}

// A field holds 11 characters of value: 12345.00000 just fits, while -12345 and 123456 need 12
// characters and are shown as stars. With b, k and F all zero the value stays at y(0) on both
// lines.
TEST_F(OscillatorProgram, ZeroMotionAndFieldsTooWide) {
  const struct {
    const char* start;
    const char* field;
  } cases[] = {{"0", "    0.00000"}, {"12345", "12345.00000"}, {"-12345", "***********"},
               {"123456", "***********"}};
  for (const auto& c : cases) {
    ProgramRun run = runOscillator(std::string("1\n1 0 0 0 0\n") + c.start + " 0 0.1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected = "     0.00000";
    expected.append(c.field).append("\r\n     0.10000").append(c.field).append("\r\n");
    EXPECT_EQ(readFile("result_ty1.txt"), expected) << c.start;
  }
}

TEST_F(OscillatorProgram, LongRunKeepsEveryLine) {
  ProgramRun run = runOscillator("1\n1 0 0 2 0\n0 0 200\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = readFile("result_ty1.txt");
  EXPECT_EQ(lineCount(text), 2001);
  // The last time is 2000·h ≈ 200.000003, and its square, 40000.00119, fills the whole value
  // field, so the step's single-precision error shows in the last digits.
  EXPECT_EQ(text.substr(text.size() - 25), "   200.0000040000.00119\r\n");
}

// A long bad token is cut to 40 characters plus "...", and control and non-ASCII bytes are shown
// as \xHH in upper case.
TEST_F(OscillatorProgram, BadInputEndsWithOneLineAndKeepsTheLinesWritten) {
  const struct {
    std::string input;
    std::string message;
  } cases[] = {
      {"1\n1 0 x 2 0\n", "input error: expected the stiffness k (a number), found \"x\"\n"},
      {"1\n1 0 0 2 0\n0 0\n", "input error: the input ended; expected the damping time T\n"},
      {"", "input error: the input ended; expected the plotting mode (1 or 2)\n"},
      {"2\n1 0 0 2 0\n0 0 10\n1 0\n",
       "input error: the input ended; expected the stiffness k\n"},
      {"2\n1 0 0 2 0\n0 0 10\n1 0 0 2 0\n0 0 1e999x\n",
       "input error: expected the damping time T (a number), found \"1e999x\"\n"},
      // Numbers that are not finite, and runs longer than a step count can hold.
      {"2\n1 0 0 2 0\n0 0 10\n1 0 0 2 0\n0 0 inf\n",
       "input error: expected the damping time T (a finite number), found \"inf\"\n"},
      {"1\n1 NaN 0 2 0\n", "input error: expected the damping b (a finite number), found \"NaN\"\n"},
      {"1\n1 0 0 2 0\n0 0 1e300\n",
       "input error: the damping time T is longer than 2E8 s, more steps than a run can hold\n"},
      // A bad token is shown short, and without the bytes that would upset a terminal.
      {"1\n1 0 \x1b[2J\x01\xff\x7f 2 0\n",
       "input error: expected the stiffness k (a number), found \"\\x1B[2J\\x01\\xFF\\x7F\"\n"},
      {"1\n1 0 " + std::string(100000, 'k') + "\n",
       "input error: expected the stiffness k (a number), found \"" + std::string(40, 'k') +
           "...\"\n"},
  };
  for (const auto& c : cases) {
    // Removed first so that a result file left by an earlier case cannot pass the check.
    std::filesystem::remove("result_ty1.txt");
    ProgramRun run = runOscillator(c.input);
    EXPECT_NE(run.status, 0) << c.input;
    EXPECT_EQ(run.err, c.message);
    // In these mode 2 inputs run 1 finished with T = 10 before the bad token, so its 101 lines
    // must survive the failure.
    if (c.input.starts_with("2\n")) {
      EXPECT_EQ(readFile("result_ty1.txt"), squareLaw(101)) << "lines of run 1 kept";
    }
  }
}

TEST_F(OscillatorProgram, ADivergingRunIsDrawnClampedAndSaysSo) {
  // A negative damping of -50 makes the motion grow without bound. The run still writes its 1001
  // lines and the PNG and ends with status 0.
  ProgramRun run = runOscillator("1\n1 -50 1 0 1\n1 0 100\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\n The displacement diverged: values beyond 1E9 are drawn at 1E9 in the "
                         "plot\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(lineCount(readFile("result_ty1.txt")), 1001);
  EXPECT_TRUE(std::filesystem::exists("MIRALT.PNG"));
}

TEST_F(OscillatorProgram, ResultFileThatCannotBeCreated) {
  // A directory named like the second result file makes its creation fail. The program then ends
  // with a status other than 0, yet the first file keeps all of its lines.
  std::filesystem::create_directory("result_ty2.txt");
  ProgramRun run = runOscillator("1\n1 0 0 2 0\n0 0 10\n");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.err, "cannot create result file \"result_ty2.txt\": Is a directory\n");
  EXPECT_EQ(readFile("result_ty1.txt"), squareLaw(101));
}

}  // namespace
}  // namespace oscillator::testing
