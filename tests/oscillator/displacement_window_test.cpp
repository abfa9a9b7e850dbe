// The displacement plot as a user meets it: a window on a private X server that stays up
// until the user closes it, then the run protocol; without a display, a PNG file.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"
#include "support/command.h"
#include "support/ppm.h"

extern char** environ;

namespace oscillator::testing {
namespace {

using miralt::testing::readFile;

// Two damped runs: the red one from y(0) = 2, the blue one from y(0) = -1.5.
const std::string kTwoRuns = "2\n1 0.5 10 0 0\n2 0 10\n1 0.8 20 0 0\n-1.5 0 10\n";

std::string shell(const std::string& command) { return miralt::testing::runCommand(command).output; }

pid_t spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Exit status of pid, or -1 when it has not ended within the limit.
int waitFor(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

// A private X server, so that no other window test's "MIRALT" window can be mistaken for ours.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    pid_ = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    std::string number = n > 0 ? std::string(buffer) : std::string();
    while (!number.empty() && number.back() == '\n') number.pop_back();
    if (!number.empty()) name_ = ":" + number;
  }
  ~PrivateDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// An RGB picture read from a PPM that ImageMagick made.
struct Picture : miralt::testing::RgbPicture {
  bool read(const std::string& png) {
    const std::string ppm = png + ".ppm";
    if (std::system(("/usr/bin/convert '" + png + "' -depth 8 '" + ppm + "'").c_str()) != 0)
      return false;
    static_cast<RgbPicture&>(*this) = miralt::testing::readPpm(ppm);
    return width > 0;
  }
  // Pixels in [x1, x2) x [y1, y2) for which test(r, g, b) holds.
  template <class F>
  int count(int x1, int y1, int x2, int y2, F test) const {
    int n = 0;
    for (int y = std::max(y1, 0); y < std::min(y2, height); ++y)
      for (int x = std::max(x1, 0); x < std::min(x2, width); ++x) {
        const std::uint8_t* p = at(x, y);
        n += test(p[0], p[1], p[2]);
      }
    return n;
  }
};

bool red(int r, int g, int b) { return r > 200 && g < 80 && b < 80; }
bool blue(int r, int g, int b) { return b > 200 && r < 80 && g < 80; }
bool dark(int r, int g, int b) { return r < 80 && g < 80 && b < 80; }

// The page of 2969 by 2099 plot units shown in the default window of 853 by 603 pixels.
constexpr float kScale = 603.f / 2099.f;
int px(float plot) { return static_cast<int>(plot * kScale + 0.5f); }

class DisplacementWindow : public ::testing::Test {
 protected:
  miralt::testing::ScratchDir dir_;
};

TEST_F(DisplacementWindow, ShowsBothRunsUntilTheUserClosesTheWindow) {
  PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const char* own = std::getenv("DISPLAY");
  const std::string previous = own ? own : "";
  setenv("DISPLAY", display.name().c_str(), 1);
  std::ofstream("console_input.txt") << kTwoRuns;
  const pid_t program = spawn({"sh", "-c",
                               std::string("exec '") + MIRALT_OSCILLATOR +
                                   "' <console_input.txt >console_output.txt 2>console_errors.txt"});
  ASSERT_GT(program, 0);

  std::string id =
      shell("timeout 20 xdotool search --sync --onlyvisible --name '^MIRALT$' | head -n1");
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  ASSERT_FALSE(id.empty()) << readFile("console_errors.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(std::system(("import -window " + id + " shot.png").c_str()), 0);
  EXPECT_EQ(waitFor(program, std::chrono::seconds(0)), -1) << "the window waits for the user";

  Picture shot;
  ASSERT_TRUE(shot.read("shot.png"));
  EXPECT_EQ(shot.width, 853);
  EXPECT_EQ(shot.height, 603);
  // The axis rectangle from (350, 276) to (2349, 1425) in plot units.
  const int left = px(350), top = px(276), right = px(2349), bottom = px(1425);
  EXPECT_GT(shot.count(left, top, right, bottom, red), 200);
  EXPECT_GT(shot.count(left, top, right, bottom, blue), 200);
  const int outside = shot.count(0, 0, shot.width, shot.height, red) -
                      shot.count(left - 1, top - 1, right + 2, bottom + 2, red);
  EXPECT_EQ(outside, 0) << "red beyond the axis rectangle";
  EXPECT_EQ(shot.count(0, 0, shot.width, shot.height, blue) -
                shot.count(left - 1, top - 1, right + 2, bottom + 2, blue),
            0);
  // The frame on the axis lines: dark along most of the bottom and left edges.
  EXPECT_GT(shot.count(left, bottom - 1, right, bottom + 2, dark), (right - left) * 9 / 10);
  EXPECT_GT(shot.count(left - 1, top, left + 2, bottom, dark), (bottom - top) * 9 / 10);
  // The title above the axis system, and nothing dark between it and the top ticks.
  EXPECT_GT(shot.count(left, px(100), right, px(160), dark), 100);
  EXPECT_EQ(shot.count(left, px(165), right, px(240), dark), 0);
  // Light grey inside the rectangle where neither curves nor grid run.
  EXPECT_GT(shot.count(left + 3, top + 3, right - 3, bottom - 3,
                       [](int r, int g, int b) { return r == g && g == b && r > 230 && r < 250; }),
            (right - left) * (bottom - top) / 2);

  // The user gives the window the focus and presses Escape.
  std::system(("xdotool windowfocus --sync " + id + " key Escape").c_str());
  EXPECT_EQ(waitFor(program, std::chrono::seconds(20)), 0);
  if (own) setenv("DISPLAY", previous.c_str(), 1);
  const std::string out = readFile("console_output.txt");
  const std::size_t protocol = out.find("END  OF  MIRALT");
  ASSERT_NE(protocol, std::string::npos) << out;
  EXPECT_NE(out.find("Blue curve"), std::string::npos);
  EXPECT_LT(out.find("Blue curve"), protocol);
}

TEST_F(DisplacementWindow, WithoutADisplayThePlotGoesToAPngFile) {
  const ProgramRun run = runOscillator(kTwoRuns);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(std::filesystem::exists("MIRALT.PNG")) << run.out;
  EXPECT_NE(run.out.find("END  OF  MIRALT"), std::string::npos);
  Picture plot;
  ASSERT_TRUE(plot.read("MIRALT.PNG"));
  const int left = px(350), top = px(276), right = px(2349), bottom = px(1425);
  EXPECT_GT(plot.count(left, top, right, bottom, red), 200);
  EXPECT_GT(plot.count(left, top, right, bottom, blue), 200);
}

}  // namespace
}  // namespace oscillator::testing
