#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/characters.h"

namespace miralt {
namespace {

using detail::decodeText;

std::int32_t byte(int b) { return detail::byteCharacter(b, 233); }

std::vector<std::int32_t> decoded(std::string_view s, bool utf8 = true, int positions = 233) {
  std::int32_t codes[16];
  const int n = decodeText(s, utf8, positions, codes, 16);
  return {codes, codes + std::min(n, 16)};
}

TEST(CharactersTest, Utf8SequencesAreOneCharacterAndOtherBytesKeepTheirMeaning) {
  struct Case {
    std::string text;
    std::vector<std::int32_t> codes;
  };
  const std::int32_t degreeByte = U'°';  // byte 233 holds the degree sign of the complex family
  const Case cases[] = {
      {"20 \xC2\xB0""C", {'2', '0', ' ', U'°', 'C'}},
      {"\xC2\xB5m", {U'µ', 'm'}},
      {"\xCE\xB1\xCE\xB2\xCE\xB3", {U'α', U'β', U'γ'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xE9", {degreeByte}},                  // a lone Latin-1 byte is no UTF-8
      {"\xC0\xAF", {byte(0xC0), byte(0xAF)}},  // overlong form: two bytes
      {"\xED\xA0\x80", {byte(0xED), byte(0xA0), byte(0x80)}},  // a surrogate: three bytes
      {"\xE2\x82", {byte(0xE2), byte(0x82)}},   // cut short
      {"a  ", {'a'}},                           // trailing blanks go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(decoded(c.text), c.codes);
  }
  // Single bytes: every byte one character, whatever it would form.
  EXPECT_EQ(decoded("\xC2\xB0", false), (std::vector<std::int32_t>{byte(0xC2), byte(0xB0)}));
  EXPECT_EQ(byte(0xC2), U'θ');
  // Beyond the default family's last position a byte is a blank.
  EXPECT_EQ(decoded("\xE9\x84", true, 102), (std::vector<std::int32_t>{' ', U'ü'}));
}

TEST(CharactersTest, NeverReadsPastTheString) {
  // The bytes after the view would complete the sequences; they must not be looked at.
  const char buffer[] = "a\xC3\xA9\xE2\x82\xAC";
  EXPECT_EQ(decoded(std::string_view(buffer, 2)), (std::vector<std::int32_t>{'a', byte(0xC3)}));
  EXPECT_EQ(decoded(std::string_view(buffer + 3, 2)).size(), 2u);
  // More characters than room: counted, only the room written.
  std::int32_t codes[3] = {0, 0, -7};
  EXPECT_EQ(decodeText("\xCE\xB1\xCE\xB2\xCE\xB3", true, 233, codes, 2), 3);
  EXPECT_EQ(codes[2], -7);
  std::size_t i = 0;
  EXPECT_EQ(detail::nextUtf8(std::string_view(buffer + 3, 2), i), U'?');
  EXPECT_EQ(i, 1u);
}

TEST(CharactersTest, EveryByteOfTheComplexFamilyComesBackToItsOwnGlyph) {
  // What keeps the meaning of single bytes: their character maps back to their code.
  for (int b = 32; b < 256; ++b) {
    const auto g = detail::strokeGlyph(detail::byteCharacter(b, 233), 3);
    EXPECT_EQ(g.alphabet, 1) << b;
    EXPECT_EQ(g.code, b) << b;
  }
  for (int b = 32; b <= 133; ++b) {
    const auto g = detail::strokeGlyph(detail::byteCharacter(b, 102), 1);
    EXPECT_EQ(g.code, b) << b;
  }
}

TEST(CharactersTest, CharactersFindTheGlyphsOfEachFamily) {
  struct Case {
    char32_t c;
    int complexAlphabet, complexCode, defaultAlphabet, defaultCode;
  };
  const Case cases[] = {
      {U'Ä', 1, 127, 1, 127},   {U'ß', 1, 133, 1, 133},  {U'é', 1, 154, 0, 0},
      {U'α', 1, 187, 2, 97},    {U'ω', 1, 210, 2, 120},  {U'Ω', 1, 221, 2, 88},
      {U'Α', 1, 'A', 2, 65},    {U'µ', 1, 198, 2, 108},  {U'±', 1, 222, 3, 33},
      {U'°', 1, 233, 3, 96},    {U'∃', 1, 255, 3, 118},  {U'«', 1, 263, 0, 0},
      {U'\u2212', 1, '-', 1, '-'}, {U'\x07', 1, 32, 1, 32}, {U'☃', 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    const auto complex = detail::strokeGlyph(static_cast<std::int32_t>(c.c), 3);
    EXPECT_EQ(complex.alphabet, c.complexAlphabet);
    if (c.complexAlphabet != 0) EXPECT_EQ(complex.code, c.complexCode);
    const auto plain = detail::strokeGlyph(static_cast<std::int32_t>(c.c), 1);
    EXPECT_EQ(plain.alphabet, c.defaultAlphabet);
    if (c.defaultAlphabet != 0) EXPECT_EQ(plain.code, c.defaultCode);
  }
}

TEST(CharactersTest, SymbolFontCodesAndUtf8RoundTrip) {
  EXPECT_EQ(detail::symbolCode(U'α'), 'a');
  EXPECT_EQ(detail::symbolCode(U'Ω'), 'W');
  EXPECT_EQ(detail::symbolCode(U'θ'), 'q');
  EXPECT_EQ(detail::symbolCode(U'→'), 0xAE);
  EXPECT_EQ(detail::symbolCode(U'A'), 0);
  std::string s;
  for (char32_t c : {U'a', U'°', U'∞', U'😀'}) detail::appendUtf8(s, c);
  EXPECT_EQ(s, "a\xC2\xB0\xE2\x88\x9E\xF0\x9F\x98\x80");
  std::vector<char32_t> back;
  for (std::size_t i = 0; i < s.size();) back.push_back(detail::nextUtf8(s, i));
  EXPECT_EQ(back, (std::vector<char32_t>{U'a', U'°', U'∞', U'😀'}));
}

}  // namespace
}  // namespace miralt
