// Byte-stream files by unit number, and byte order of integer arrays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "miralt.h"
#include "support/console.h"
#include "support/scratch.h"

namespace miralt {
namespace {

using miralt::testing::printed;

using miralt::testing::readFile;
using BinaryFiles = miralt::testing::LibraryTest;

// A unit opened with mode 1 only writes and one opened with mode 0 only reads; a refused call sets
// its count to -1.
TEST_F(BinaryFiles, WriteReadPositionAndSkip) {
  // Each starts at 9, so every check sees a value the call itself stored.
  int istat = 9, nret = 9, npos = 9;
  // The trailing blanks are not kept in the name: the file read back below is data.bin.
  OPENFL("data.bin   ", 5, 1, istat);
  ASSERT_EQ(istat, 0);
  WRITFL(5, "0123456789", 10, nret);
  EXPECT_EQ(nret, 10);
  TELLFL(5, npos);
  EXPECT_EQ(npos, 10);
  char buf[8] = {};
  READFL(5, buf, 4, nret);  // a write-only unit reads nothing
  EXPECT_EQ(nret, -1);
  CLOSFL(5);
  EXPECT_EQ(readFile("data.bin"), "0123456789");

  OPENFL("data.bin", 0, 0, istat);
  ASSERT_EQ(istat, 0);
  READFL(0, buf, 4, nret);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // A relative move: four bytes read leave the offset at 4, and skipping 2 puts it at 6, so the
  // next read starts at '6'.
  SKIPFL(0, 2, nret);
  EXPECT_EQ(nret, 0);
  std::fill(buf, buf + 8, 'x');
  READFL(0, buf, 8, nret);  // only 4 bytes are left: the rest of the buffer is zero
  EXPECT_EQ(nret, 4);
  EXPECT_EQ(std::string(buf, 8), std::string("6789\0\0\0\0", 8));
  // At the end of the file a read returns 0 and zeroes the whole buffer.
  READFL(0, buf, 2, nret);
  EXPECT_EQ(nret, 0);
  EXPECT_EQ(std::string(buf, 2), std::string(2, '\0'));
  // An absolute offset: from 1 the read gives "12" and leaves TELLFL at 3.
  POSIFL(0, 1, nret);
  EXPECT_EQ(nret, 0);
  READFL(0, buf, 2, nret);
  EXPECT_EQ(std::string(buf, 2), "12");
  TELLFL(0, npos);
  EXPECT_EQ(npos, 3);
  // From offset 3 a skip of -10 would land at -7, so the offset is refused.
  SKIPFL(0, -10, nret);  // before the start
  EXPECT_EQ(nret, -1);
  POSIFL(0, -1, nret);
  EXPECT_EQ(nret, -1);
  WRITFL(0, "zz", 2, nret);  // a read-only unit writes nothing
  EXPECT_EQ(nret, -1);
  CLOSFL(0);
  EXPECT_EQ(readFile("data.bin"), "0123456789");
}

// Mode 2 opens without emptying the file. Writing "AB" at offset 2 overwrites "23", and the read
// then continues from offset 4.
TEST_F(BinaryFiles, ReadAndWriteModeKeepsTheFileAndWriteModeEmptiesIt) {
  std::ofstream("data.bin") << "0123456789";
  int istat = 9, nret = 9;
  OPENFL("data.bin", 99, 2, istat);
  ASSERT_EQ(istat, 0);
  POSIFL(99, 2, nret);
  WRITFL(99, "AB", 2, nret);
  char buf[3] = {};
  READFL(99, buf, 3, nret);
  EXPECT_EQ(std::string(buf, 3), "456");
  CLOSFL(99);
  EXPECT_EQ(readFile("data.bin"), "01AB456789");

  // Mode 2 also creates a file that does not exist yet.
  OPENFL("new.bin", 99, 2, istat);
  EXPECT_EQ(istat, 0);
  CLOSFL(99);
  EXPECT_TRUE(std::filesystem::exists("new.bin"));

  OPENFL("data.bin", 99, 1, istat);
  CLOSFL(99);
  EXPECT_EQ(readFile("data.bin"), "");
}

// Unit numbers that are unopened or out of range give -1 from every call, and the read still
// zeroes the caller's buffer.
TEST_F(BinaryFiles, UnitsThatAreNotOpen) {
  int nret = 9, npos = 9;
  char buf[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  READFL(42, buf, 6, nret);
  EXPECT_EQ(nret, -1);
  EXPECT_EQ(std::string(buf, 6), std::string(6, '\0'));
  WRITFL(42, "abc", 3, nret);
  EXPECT_EQ(nret, -1);
  POSIFL(1000, 0, nret);
  EXPECT_EQ(nret, -1);
  TELLFL(-5, npos);
  EXPECT_EQ(npos, -1);
}

TEST_F(BinaryFiles, Warnings) {
  std::filesystem::create_directory("folder");
  int istat = 9;
  const struct {
    std::function<void()> action;
    const char* text;
    int istat;
  } cases[] = {
      {[&] { OPENFL("a.bin", 100, 0, istat); },
       " <<<< Warning   2: Incorrect parameter in OPENFL!   ( 100)\n", -1},
      {[&] { OPENFL("a.bin", 1, 3, istat); },
       " <<<< Warning   2: Incorrect parameter in OPENFL!   (   3)\n", -1},
      {[&] { OPENFL("missing.bin", 1, 0, istat); },
       " <<<< Warning  36: File error in OPENFL!   (missing.bin: No such file or directory)\n", 1},
      {[&] { OPENFL("folder", 1, 0, istat); },
       " <<<< Warning  36: File error in OPENFL!   (folder: Is a directory)\n", 1},
      {[&] { OPENFL("", 1, 1, istat); },
       " <<<< Warning  36: File error in OPENFL!   (: No such file or directory)\n", 1},
      {[&] { CLOSFL(7); }, " <<<< Warning 164: File is not open in CLOSFL!\n", 1},
      {[&] { CLOSFL(-1); }, " <<<< Warning   2: Incorrect parameter in CLOSFL!   (  -1)\n", 1},
  };
  for (const auto& c : cases) {
    // CLOSFL takes no status, so its cases expect the 1 set here unchanged; OPENFL stores -1 for a
    // bad parameter and 1 for a file error.
    istat = 1;
    EXPECT_EQ(printed(c.action), c.text);
    EXPECT_EQ(istat, c.istat) << c.text;
  }
  // None of the refused opens left a file behind.
  EXPECT_FALSE(std::filesystem::exists("a.bin"));

  OPENFL("a.bin", 3, 1, istat);
  EXPECT_EQ(printed([&] { OPENFL("b.bin", 3, 1, istat); }),
            " <<<< Warning 163: File is already open in OPENFL!\n");
  // 2 means the unit was already open, and the second file is never created.
  EXPECT_EQ(istat, 2);
  EXPECT_FALSE(std::filesystem::exists("b.bin"));
  EXPECT_EQ(printed([] { CLOSFL(3); }), "");
  // Seven warnings from the table plus the one for the unit already open make 8.
  EXPECT_EQ(detail::state().core.warningCount, 8);
}

// The bytes of each of the first n elements are reversed; for example -2, stored as 0xfffffffe,
// becomes 0xfeffffff.
TEST(ByteOrder, SwapsEachElementInPlace) {
  std::int32_t i4[] = {0x01020304, -2, 0x7f, 5};
  SWAPI4(i4, 3);
  EXPECT_EQ(i4[0], 0x04030201);
  EXPECT_EQ(i4[1], static_cast<std::int32_t>(0xfeffffff));
  EXPECT_EQ(i4[2], 0x7f000000);
  EXPECT_EQ(i4[3], 5);  // beyond n
  std::int16_t i2[] = {0x0102, -2, 7};
  SWAPI2(i2, 2);
  EXPECT_EQ(i2[0], 0x0201);
  EXPECT_EQ(i2[1], static_cast<std::int16_t>(0xfeff));
  EXPECT_EQ(i2[2], 7);
  // A count of zero or below leaves the arrays as they are.
  SWAPI4(i4, 0);
  SWAPI2(i2, -1);
  EXPECT_EQ(i4[0], 0x04030201);
  EXPECT_EQ(i2[0], 0x0201);
}

}  // namespace
}  // namespace miralt
