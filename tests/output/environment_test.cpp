/*
 * Tests the library's environment lookups. QQGETENV returns a variable's value blank-filled to 256
 * characters. SOPNFL opens a numbered support file below the directory named by MIRALT and reports
 * an open error on the console, or in the error file once WRNDST sends warnings there. Both tests
 * run in LibraryTest's fixture; the second calls giveFirstUseValues first and builds the MAP files
 * in the current directory.
 */
#include "core/environment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"
#include "output_test_support.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;
using EnvironmentTest = miralt::testing::LibraryTest;

TEST_F(EnvironmentTest, ValuesAreBlankFilled) {
  setenv("MIRALT_TEST_VALUE", "/opt/miralt", 1);
  std::string value;
  // The name carries trailing blanks that the lookup must ignore; /opt/miralt has 11 characters,
  // so 245 blanks bring it to 256.
  QQGETENV("MIRALT_TEST_VALUE  ", value);
  EXPECT_EQ(value, "/opt/miralt" + std::string(245, ' '));
  unsetenv("MIRALT_TEST_VALUE");
  // An unset variable gives an all-blank value of the same length, not an error.
  QQGETENV("MIRALT_TEST_VALUE", value);
  EXPECT_EQ(value, std::string(256, ' '));
}

TEST_F(EnvironmentTest, SupportFilesOfTheLibraryDirectory) {
  giveFirstUseValues();
  const std::string dir = std::filesystem::current_path().string();
  std::filesystem::create_directory("MAP");
  std::ofstream("MAP/MAP12.DAT") << "map";
  std::ofstream("MAP/GSHHS_H.B") << "coast";
  setenv("MIRALT", dir.c_str(), 1);
  struct Case {
    int number;
    const char* file;  // nullptr when missing
  } cases[] = {{12, "MAP/MAP12.DAT"}, {23, "MAP/GSHHS_H.B"}, {13, nullptr}, {99, nullptr}};
  for (const Case& c : cases) {
    int unit = 0, status = -1;
    const std::string console = printed([&] { SOPNFL(c.number, unit, status); });
    // The unit comes back as 16 whether or not the open succeeds.
    EXPECT_EQ(unit, 16);
    if (c.file) {
      EXPECT_EQ(status, 0) << c.number;
      EXPECT_EQ(console, "");
      ASSERT_NE(state().core.supportFile, nullptr);
    } else {
      EXPECT_NE(status, 0) << c.number;
      // The message starts with the MIRALT directory, so the path that failed lies below it.
      EXPECT_EQ(console.rfind(" <<<< Open error: " + dir, 0), 0u) << console;
      EXPECT_EQ(state().core.supportFile, nullptr);
    }
  }
  // With warnings sent to the error file, the open error goes there too.
  miralt::WRNDST("FILE");
  int unit = 0, status = 0;
  EXPECT_EQ(printed([&] { SOPNFL(13, unit, status); }), "");
  closeErrorFile();
  EXPECT_EQ(miralt::testing::readFile("miralt.err").rfind(" <<<< Open error: " + dir, 0), 0u);
  // Unset so that later tests don't take this scratch directory as MIRALT.
  unsetenv("MIRALT");
}

}  // namespace
}  // namespace miralt::detail
