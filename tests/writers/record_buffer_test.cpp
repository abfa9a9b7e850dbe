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

// Whole words at once fill the records exactly as word by word, from every fill of the
// pending record, with words longer than a record among them.
TEST(PostScriptLineBuffer, WordsAtOnceBreakWhereWordByWordBreaks) {
  ScratchDir dir;
  const std::string longWord(85, 'x');
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += std::to_string(i * 397 % 10000) + " " + std::to_string(i) + " d ";
  const std::string texts[] = {text,
                               longWord + " " + text,
                               text + longWord + " 12 ",
                               text + longWord,
                               text + longWord + " ",
                               longWord + " " + longWord,
                               "p "};
  for (const std::string& words : texts) {
    for (int fill = 0; fill <= 81; ++fill) {
      std::string output[2];
      for (int once = 0; once < 2; ++once) {
        RecordBuffer b;
        ASSERT_TRUE(b.open(detail::createFileStream("t.ps"), RecordBuffer::Kind::TextLines));
        if (fill > 0) b.appendPostScript(std::string(static_cast<std::size_t>(fill), 'f'));
        if (once) {
          b.appendPostScriptWords(words);
        } else {
          b.appendPostScript(words);
        }
        b.close(fill % 2 == 1);  // a padded last record cuts a long pending word
        output[once] = readFile("t.ps");
      }
      EXPECT_EQ(output[1], output[0]) << "fill " << fill << ": " << words;
    }
  }
}

}  // namespace
}  // namespace miralt::testing
