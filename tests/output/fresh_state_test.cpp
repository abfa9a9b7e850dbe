// A fresh state block starts clean: nothing that a run opened or fixed outlives it.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "core/date_time.h"
#include "core/state.h"
#include "miralt.h"
#include "output_test_support.h"

namespace miralt::testing {
namespace {

// The files of this process that are open in the directory.
int openFilesIn(const std::filesystem::path& dir) {
  // The trailing slash keeps a sibling directory whose name merely begins the same from matching.
  const std::string prefix = std::filesystem::canonical(dir).string() + "/";
  int n = 0;
  // Each entry of /proc/self/fd is a symlink to what that descriptor refers to.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // A descriptor that closes during the scan gives an error code instead of an exception, and is
    // skipped.
    const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
    if (!ec && target.starts_with(prefix)) ++n;
  }
  return n;
}

using FreshState = LibraryTest;

TEST_F(FreshState, NoUnitNorFixedClockOutlivesTheStateBlock) {
  int istat = 9;
  // istat starts nonzero, so the assert proves that OPENFL set it.
  OPENFL("first.bin", 5, 1, istat);
  ASSERT_EQ(istat, 0);
  std::tm moment{};
  moment.tm_year = 1990 - 1900, moment.tm_mday = 1;
  // With the clock fixed at 1 January 1990, a fix that survived the reset would show in DATTIM's
  // date.
  detail::fixClock(&moment);
  ASSERT_EQ(openFilesIn(dir_.path()), 1);

  // Assigning a fresh State must close the unit and drop the clock fix.
  detail::state() = detail::State{};
  EXPECT_EQ(openFilesIn(dir_.path()), 0);
  std::string date, time;
  detail::DATTIM(date, time);
  EXPECT_NE(date, "01.01.1990");
  // Opening unit 5 again without a warning proves that the old unit was released.
  EXPECT_EQ(printed([&] { OPENFL("second.bin", 5, 1, istat); }), "");
  EXPECT_EQ(istat, 0);  // the unit is free again
}

TEST_F(FreshState, NoDocumentOfTheDeviceLibraryOutlivesTheStateBlock) {
  // After MIRINI and GRAF each output keeps one document open in the directory; the reset must
  // close it.
  for (const char* output : {"PDF", "WMF"}) {
    SCOPED_TRACE(output);
    METAFL(output);
    SETFIL("first");
    MIRINI();
    GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
    ASSERT_EQ(openFilesIn(dir_.path()), 1);

    detail::state() = detail::State{};
    EXPECT_EQ(openFilesIn(dir_.path()), 0);
    METAFL(output);
    SETFIL("second");
    // The protocol is switched off so that a clean second plot prints nothing at all.
    PROMOD("OFF");
    EXPECT_EQ(printed([] {
                MIRINI();
                GRAF(0.f, 10.f, 0.f, 2.f, -1.f, 1.f, -1.f, 0.5f);
                MIRFIN();
              }),
              "");
    EXPECT_EQ(openFilesIn(dir_.path()), 0);
    EXPECT_GT(std::filesystem::file_size("second"), 0u);
    std::filesystem::remove("second");
  }
}

}  // namespace
}  // namespace miralt::testing
