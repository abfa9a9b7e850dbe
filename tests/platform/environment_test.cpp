/*
 * Checks three platform helpers. qqgenv returns a variable's value, or an empty string once it is
 * unset. qqrmfl removes a file and returns false when the file is already gone. qqwmsg writes its
 * text to standard output and adds one newline.
 */
#include "device/platform/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/scratch.h"

namespace miralt::detail {
namespace {

class Environment : public testing::LibraryTest {};

TEST_F(Environment, VariablesFilesAndMessages) {
  setenv("MIRALT_PLATFORM_TEST", "/opt/maps", 1);
  EXPECT_EQ(qqgenv("MIRALT_PLATFORM_TEST"), "/opt/maps");
  unsetenv("MIRALT_PLATFORM_TEST");
  EXPECT_EQ(qqgenv("MIRALT_PLATFORM_TEST"), "");

  std::ofstream("old.ps") << "x";
  EXPECT_TRUE(qqrmfl("old.ps"));
  EXPECT_FALSE(std::filesystem::exists("old.ps"));
  EXPECT_FALSE(qqrmfl("old.ps"));

  ::testing::internal::CaptureStdout();
  qqwmsg("two\nlines");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "two\nlines\n");
}

}  // namespace
}  // namespace miralt::detail
