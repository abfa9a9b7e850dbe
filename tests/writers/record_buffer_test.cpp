#include "device/record_buffer.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace miralt::testing {
namespace {

using detail::RecordBuffer;

TEST(PostScriptLineBuffer, CollapsesBlanksKeepsTheLastPieceAndBreaksAtWords) {
  ScratchDir dir;
  RecordBuffer b;
  ASSERT_TRUE(b.open(detail::createFileStream("t.ps"), RecordBuffer::Kind::TextLines));
  b.appendPostScript("  12   345 u ");
  b.appendPostScript("a  ");  // a lone blank that ends the text is its last piece and stays
  b.appendPostScript(" ");
  b.flushPostScript();
  for (int i = 0; i < 20; ++i) b.appendPostScript("1234 ");  // 100 characters: one break
  b.close(false);
  EXPECT_EQ(readFile("t.ps"), "12 345 u a   \n" + [] {
    std::string l;
    for (int i = 0; i < 16; ++i) l += "1234 ";
    return l + "\n1234 1234 1234 1234 \n";
  }());
}

}  // namespace
}  // namespace miralt::testing
