// A plot file that cannot be written whole: warning 36 with its name and the reason, and
// the protocol does not name it.
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/state.h"
#include "miralt.h"
#include "output_test_support.h"
#include "support/child_process.h"
#include "support/command.h"
#include "support/memory_sink.h"

namespace miralt::testing {
namespace {

// Every output that writes a file (the window's stand-in PNG is a PNG like these).
const char* const kFileOutputs[] = {"GKSM", "CGM",  "WMF",  "HPGL", "HPA4", "POST", "PSCL",
                                    "EPS",  "PS",   "PDF",  "TIFF", "IMAG", "PNG",  "PPM",
                                    "BMP",  "GIF",  "JAVA", "SVG",  "IPE"};

// A labelled plot with a curve of many uneven points: more than 8 KB on every output.
void plot(const char* output) {
  METAFL(output);
  MIRINI();
  NAME("Time", "X");
  TITLIN("Write failures", 1);
  GRAF(0.f, 100.f, 0.f, 10.f, -1.f, 1.f, -1.f, 0.5f);
  TITLE();
  // Steps of 0.025 take x from 0 to 99.975, inside the 0 to 100 range given to GRAF.
  std::vector<float> x(4000), y(4000);
  for (int i = 0; i < 4000; ++i) {
    x[i] = i * 0.025f;
    y[i] = std::sin(i * 0.37f) * std::cos(i * 0.011f);
  }
  CURVE(x.data(), y.data(), 4000);
  MIRFIN();
}

// Returns the console line that starts at "  <<  Metafile:", without its newline, or an empty
// string if there is none. When no newline follows, find gives npos and substr takes the rest of
// the text.
std::string fileRecordOf(const std::string& console) {
  const std::size_t at = console.find("  <<  Metafile:");
  return at == std::string::npos ? "" : console.substr(at, console.find('\n', at) - at);
}

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  // Each search restarts one character after the last hit, so overlapping occurrences are counted
  // as well.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class WriteFailure : public LibraryTest {};

// The sink has 100000 bytes of room. A zero-length write does nothing, and 70000 bytes, larger
// than the buffer, go straight through. The next 40000 are buffered; adding 30000 drains the
// buffer into the 30000 bytes left, which fills the sink and fails the stream. After that, fail,
// write and writeAt never reach the sink, the first byte stays 'a', and close reports the first
// reason (ENOSPC), not the later one.
TEST(OutputStream, TheFirstFailureStaysAndNothingReachesTheSinkAfterIt) {
  std::string bytes;
  auto sink = std::make_unique<MemorySink>(bytes, 100000);
  MemorySink& disk = *sink;
  detail::OutputStream out(std::move(sink));
  out.write(nullptr, 0);
  const std::string block(70000, 'a');
  out.write(block);  // larger than the buffer: straight through
  EXPECT_EQ(bytes.size(), 70000u);
  out.write(block.data(), 40000);
  out.write(block.data(), 30000);  // the buffer drains into the last 30000 bytes of room
  EXPECT_EQ(bytes.size(), 100000u);
  EXPECT_FALSE(out.ok());
  const int writes = disk.writes;
  out.fail("a later failure");
  out.write(block);
  out.writeAt(0, "b", 1);
  EXPECT_EQ(disk.writes, writes);
  EXPECT_EQ(bytes[0], 'a');
  EXPECT_EQ(out.close(), std::strerror(ENOSPC));
}

// A first run with unlimited in-memory files learns each output's file name and size. The size
// must exceed 8192 so that every limited run below is cut short. That run raises no warning 36 and
// no warning count, its record names the file, and nothing reaches the disk.
TEST_F(WriteFailure, AFullDiskOnEveryFileOutputWarnsWithNameAndReason) {
  for (const char* output : kFileOutputs) {
    SCOPED_TRACE(output);
    std::map<std::string, std::string> whole;
    detail::state() = detail::State{};
    plotFilesInMemory(whole);
    const std::string fine = printed([&] { plot(output); });
    ASSERT_EQ(whole.size(), 1u);
    const std::string name = whole.begin()->first;
    const std::size_t size = whole.begin()->second.size();
    ASSERT_GT(size, 8192u);
    EXPECT_EQ(fine.find("Warning  36"), std::string::npos) << fine;
    EXPECT_NE(fileRecordOf(fine).find(name), std::string::npos) << fine;
    EXPECT_FALSE(std::filesystem::exists(name));
    int warnings = -1;
    GETWRN(warnings);
    EXPECT_EQ(warnings, 0);

    // With room for 0, 1 or 8192 bytes, exactly one warning 36 names the file and the reason. The
    // record then leaves the file out, and no more than the room is kept.
    for (std::size_t room : {0u, 1u, 8192u}) {
      SCOPED_TRACE(room);
      std::map<std::string, std::string> cut;
      detail::state() = detail::State{};
      plotFilesInMemory(cut, room);
      const std::string console = printed([&] { plot(output); });
      EXPECT_EQ(countOf(console, " <<<< Warning  36: File error in "), 1) << console;
      EXPECT_NE(console.find("!   (" + name + ": No space left on device)\n"), std::string::npos)
          << console;
      EXPECT_EQ(fileRecordOf(console).find(name), std::string::npos) << console;
      EXPECT_LE(cut[name].size(), room);
      // The caller can tell: the warning counts.
      GETWRN(warnings);
      EXPECT_EQ(warnings, 1);
    }
  }
}

// In a child process limited to files of 8 KB (the signal ignored, so writes fail with
// EFBIG), one plot on `output`; returns what the child printed.
std::string plotUnderFileSizeLimit(const char* output) {
  return printedByChild([output] {
    // Left at its default, SIGXFSZ would end the child at the limit instead of letting the write
    // fail.
    signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both 8192 bytes.
    const rlimit limit{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
    plot(output);
  });
}

TEST_F(WriteFailure, AFileSizeLimitIsNamedAsTheReason) {
  const std::string tooLarge = std::strerror(EFBIG);
  const struct {
    const char* output;
    const char* file;
  } cases[] = {{"POST", "MIRALT.PSC"}, {"PDF", "MIRALT.PDF"}, {"PNG", "MIRALT.PNG"},
               {"WMF", "MIRALT.WMF"},  {"CGM", "MIRALT.CGM"}, {"TIFF", "MIRALT.TIF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string console = plotUnderFileSizeLimit(c.output);
    // These outputs report the failure from MIRFIN, where their file is finished. POST writes .PSC
    // and TIFF writes .TIF.
    EXPECT_NE(console.find(" <<<< Warning  36: File error in MIRFIN!   (" + std::string(c.file) +
                           ": " + tooLarge + ")\n"),
              std::string::npos)
        << console;
    EXPECT_EQ(fileRecordOf(console).find(c.file), std::string::npos) << console;
    EXPECT_LE(std::filesystem::file_size(c.file), 8192u);
  }
}

// Each child stops without MIRFIN. Its console must start with the notice (rfind at position 0)
// and still print the closing banner.
TEST_F(WriteFailure, AProgramEndingWithoutMirfinKeepsItsPlot) {
  for (const char* output : {"PDF", "PNG", "POST", "XWIN"}) {
    SCOPED_TRACE(output);
    detail::state() = detail::State{};
    const std::string console = printedByChild([output] {
      METAFL(output);
      SETFIL("late");
      MIRINI();
      GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
    });
    EXPECT_EQ(console.rfind(" <<<< MIRFIN was not called: the output is finished at the end of "
                            "the program.\n   \n",
                            0),
              0u)
        << console;
    EXPECT_NE(console.find("END  OF  MIRALT"), std::string::npos) << console;
  }
  // The children share the scratch directory, so SETFIL("late") versions on the files left before:
  // late for PDF, late_1 for PNG and late_2 for POST, each checked by its own tool.
  const auto pdf = runCommand("qpdf --check late >/dev/null 2>&1");
  EXPECT_EQ(pdf.status, 0);
  EXPECT_EQ(runCommand("pngcheck -q late_1").status, 0);
  EXPECT_EQ(runCommand("gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=nullpage late_2 2>&1").output, "");
}

// A regular file named "plain" cannot hold "plot.svg", so MIRINI warns 36 with the ENOTDIR text
// and stays at level 0.
TEST_F(WriteFailure, AFileThatCannotBeCreatedIsNamedWithTheReason) {
  std::ofstream("plain") << "a file, not a directory";
  SETFIL("plain/plot.svg");
  METAFL("SVG");
  EXPECT_EQ(printed([] { MIRINI(); }),
            " <<<< Warning  36: File error in MIRINI!   (plain/plot.svg: " +
                std::string(std::strerror(ENOTDIR)) + ")\n");
  EXPECT_EQ(detail::state().core.level, 0);
}

}  // namespace
}  // namespace miralt::testing
