#pragma once
// Characters of a text: UTF-8 or single bytes in, Unicode code points out, and the glyph of
// the stroke fonts that shows each code point.
#include <cstdint>
#include <string>
#include <string_view>

namespace miralt::detail {

// The code points of the string without trailing blanks; more than nmax gives the count
// with only the first nmax stored. With utf8, a valid multi-byte sequence is one code point
// and every other byte means what it means as a single byte (byteCharacter, for an alphabet
// of that many positions); without, every byte does. Reads nothing beyond the string.
int decodeText(std::string_view s, bool utf8, int positions, std::int32_t* codes, int nmax);

// A byte as a single character: the code point of the glyph that the stroke fonts keep at
// that code (bytes up to 126 are ASCII; 127 and up the accented letters, Greek and symbols
// of the complex Roman alphabet), a blank beyond the loaded family's last position.
std::int32_t byteCharacter(int byte, int positions);

// A stroke glyph: its alphabet (1 to 6) and its code there; alphabet 0 when the loaded
// family has none for the code point. Codes below 32 are blanks.
struct StrokeGlyph {
  int alphabet;
  int code;
};
StrokeGlyph strokeGlyph(std::int32_t codePoint, int familyKind);

// The code of a character in the encoding of the PostScript Symbol font, 0 when it has none.
int symbolCode(char32_t c);
// Whether the Latin-1 encoding of the standard PostScript text fonts holds a character.
inline bool latin1Printable(char32_t c) { return (c >= 32 && c < 127) || (c >= 160 && c < 256); }

// Appends a code point to a UTF-8 string.
void appendUtf8(std::string& out, char32_t c);
// The next code point of a valid UTF-8 string from position i, which it advances.
char32_t nextUtf8(std::string_view s, std::size_t& i);

}  // namespace miralt::detail
