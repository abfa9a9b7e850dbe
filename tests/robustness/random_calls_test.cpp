// Random programs over the whole public interface, each in a forked child with a time
// limit: none may crash, hang, trip a sanitizer or write a file that its reader refuses.
// MIRALT_FUZZ_RUNS, MIRALT_FUZZ_CALLS and MIRALT_FUZZ_SEED make the campaign longer or
// another one (tests/robustness/run); a failure names the seed that replays it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "robustness/file_readers.h"
#include "robustness/random_calls.h"
#include "support/child_process.h"
#include "support/scratch.h"

namespace miralt::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSecondsPerProgram = 10;

long long setting(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

std::string lastLines(const fs::path& file, std::size_t n) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string out;
  for (std::size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i)
    out += "  " + lines[i] + "\n";
  return out;
}

// A file of random bytes for WIMAGE, sometimes with a header that promises a huge image.
void writeRandomImage(const fs::path& file, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::string bytes(static_cast<std::size_t>(rng() % 4096), '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The plot files of a program: everything but its own log and data files and the files it
// named as error files.
bool isPlotFile(const fs::path& p, const std::set<std::string>& errorFiles) {
  const std::string name = p.filename().string();
  return !name.starts_with("bin_") && !name.starts_with("img_") && name != "calls.txt" &&
         name != "stderr.txt" && name != kErrorFileList && !errorFiles.contains(name);
}

std::set<std::string> errorFilesOf(const fs::path& dir) {
  std::set<std::string> names;
  std::ifstream in(dir / kErrorFileList);
  for (std::string line; std::getline(in, line);) names.insert(line);
  return names;
}

// Routines of the public header that the campaign leaves out, each with its reason:
// none so far (the screen output, whose MIRFIN waits for the user, is never chosen).
struct Excluded {
  const char* name;
  const char* reason;
};
constexpr std::array<Excluded, 0> kExcluded{};

TEST(RandomCalls, EveryPublicRoutineHasATableLine) {
  std::ifstream header(std::string(MIRALT_SOURCE_DIR) + "/lib/miralt.h");
  const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
  const std::regex declaration(R"(^(?:void|int|float)\s+([A-Z][A-Z0-9]*)\s*\()",
                               std::regex::multiline);
  std::set<std::string> inTable;
  for (const Routine& r : routineTable()) inTable.insert(r.name);
  for (const Excluded& e : kExcluded) inTable.insert(e.name);
  int declared = 0;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), declaration);
       m != std::sregex_iterator(); ++m) {
    ++declared;
    EXPECT_TRUE(inTable.contains((*m)[1].str()))
        << (*m)[1] << " has no line in tests/robustness/routine_table.cpp";
  }
  EXPECT_GT(declared, 100);
}

TEST(RandomCalls, ProgramsEndCleanlyAndTheirFilesAreReadable) {
  const long long runs = setting("MIRALT_FUZZ_RUNS", 150);
  const int calls = static_cast<int>(setting("MIRALT_FUZZ_CALLS", 40));
  const auto seed = static_cast<std::uint64_t>(setting("MIRALT_FUZZ_SEED", 1));
  const testing::ScratchDir scratch;
  const auto started = std::chrono::steady_clock::now();
  long long failures = 0, files = 0, checked = 0;
  for (long long run = 0; run < runs; ++run) {
    const std::uint64_t programSeed = seed * 1000003u + static_cast<std::uint64_t>(run);
    const fs::path dir = scratch.path() / ("run" + std::to_string(run));
    fs::create_directory(dir);
    writeRandomImage(dir / "img_random", programSeed);
    const testing::ChildOutcome outcome = testing::runInChild(kSecondsPerProgram, [&] {
      if (chdir(dir.c_str()) != 0) _exit(2);
      unsetenv("DISPLAY");  // a screen output falls back to a file instead of waiting
      const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) dup2(err, STDERR_FILENO);
      const int log = open("calls.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      runRandomProgram(programSeed, calls, log);
    });
    bool failed = !outcome.clean();

    if (failed) {
      ADD_FAILURE() << "program with seed " << programSeed << ": " << outcome.describe()
                    << "\nlast calls:\n" << lastLines(dir / "calls.txt", 5)
                    << "stderr:\n" << lastLines(dir / "stderr.txt", 20);
    }
    // The files of a program stopped midway are unfinished: only the others are judged.
    const std::set<std::string> errorFiles = errorFilesOf(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      if (failed || !e.is_regular_file() || !isPlotFile(e.path(), errorFiles)) continue;
      ++files;
      const Verdict v = judgeFile(e.path());
      if (!v.checked) continue;
      ++checked;
      if (!v.accepted) {
        failed = true;
        ADD_FAILURE() << "program with seed " << programSeed << ": " << v.reader << " refuses "
                      << e.path().filename() << "\n" << v.message << "\nlast calls:\n"
                      << lastLines(dir / "calls.txt", 5);
      }
    }
    failures += failed;
    if (!failed) fs::remove_all(dir);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("random calls: %lld programs of %d calls from seed %llu in %.1f s; %lld plot files, "
              "%lld judged by their readers; %lld programs failed\n",
              runs, calls, static_cast<unsigned long long>(seed), seconds, files, checked,
              failures);
  std::fflush(stdout);
}

}  // namespace
}  // namespace miralt::fuzz
