#include "core/characters.h"

#include <algorithm>
#include <array>

namespace miralt::detail {

namespace {

constexpr int kFirstExtra = 127;  // first position above ASCII in alphabet 1

// Code points of the glyphs at positions 127 to 264 of the complex Roman alphabet; the
// default family's standard alphabet has the first seven of them.
constexpr std::array<char32_t, 138> kRomanExtras = {
    // accented Latin letters in the order of the PostScript re-encoding vector
    U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß', U'Å', U'Ø', U'Æ', U'å', U'ø', U'æ', U'Ñ', U'ñ',
    U'Ç', U'ç', U'Ë', U'Ï', U'ë', U'ï', U'Á', U'É', U'Í', U'Ó', U'Ú', U'á', U'é', U'í', U'ó',
    U'ú', U'À', U'È', U'Ì', U'Ò', U'Ù', U'à', U'è', U'ì', U'ò', U'ù', U'Â', U'Ê', U'Î', U'Ô',
    U'Û', U'â', U'ê', U'î', U'ô', U'û', U'Ã', U'ã', U'Õ', U'õ', U'Ý', U'ý', U'ÿ', U'¡', U'¿',
    // small Greek letters
    U'α', U'β', U'γ', U'δ', U'ε', U'ζ', U'η', U'θ', U'ι', U'κ', U'λ', U'μ', U'ν', U'ξ', U'ο',
    U'π', U'ρ', U'σ', U'τ', U'υ', U'φ', U'χ', U'ψ', U'ω',
    // the Greek capitals unlike Latin ones
    U'Γ', U'Δ', U'Θ', U'Λ', U'Ξ', U'Π', U'Σ', U'Υ', U'Φ', U'Ψ', U'Ω',
    // mathematical and special symbols
    U'±', U'∓', U'×', U'·', U'÷', U'≤', U'≥', U'≠', U'≡', U'∝', U'∞', U'°', U'√', U'∂', U'∇',
    U'∫', U'∑', U'∏', U'←', U'↑', U'→', U'↓', U'∈', U'⊂', U'⊃', U'∪', U'∩', U'⊥', U'∠', U'∴',
    U'∥', U'∼', U'ℵ', U'∃',
    // accents alone and the guillemets
    U'´', U'ˋ', U'ˆ', U'˜', U'¨', U'˚', U'¸', U'«', U'»'};

constexpr int kFirstMath = 222, kMathCount = 34;

// Where the default family keeps the symbols of positions 222 to 255: codes of its
// mathematical alphabet.
constexpr std::array<int, kMathCount> kDefaultMath = {
    33, 34, 35, 36, 120, 38, 39, 63, 64, 94, 95, 96, 98, 109, 110, 112, 59,
    58, 107, 106, 105, 108, 104, 100, 102, 101, 103, 122, 124, 126, 121, 127, 119, 118};

// Greek capitals that look like Latin ones, by letter number (alpha 0 ... omega 23).
constexpr std::array<char, 24> kLatinLikeCapital = {'A', 'B', 0, 0, 'E', 'Z', 'H', 0,
                                                    'I', 'K', 0, 'M', 'N', 0, 'O', 0,
                                                    'P', 0, 'T', 0, 0, 'X', 0, 0};

// Code points drawn with the glyph of another.
char32_t alias(char32_t c) {
  switch (c) {
    case U'\u00A0': return U' ';
    case U'\u2010': case U'\u2011': case U'\u2212': return U'-';
    case U'\u2018': case U'\u2019': return U'\'';
    case U'\u201C': case U'\u201D': return U'"';
    case U'\u22C5': return U'·';
    case U'\u00B5': return U'μ';
    case U'\u2126': return U'Ω';
    case U'\u03C2': return U'σ';
    case U'\u03D1': return U'θ';
    case U'\u03D5': return U'φ';
    default: return c;
  }
}

// Letter number 0 (alpha) to 23 (omega) of a Greek letter, -1 for anything else.
int greekLetter(char32_t c, bool& capital) {
  capital = c >= U'Α' && c <= U'Ω';
  const char32_t first = capital ? U'Α' : U'α';
  if (c < first || c > first + 24) return -1;
  const int i = static_cast<int>(c - first);
  if (i == 17) return -1;  // the final sigma's place (none among the capitals)
  return i > 17 ? i - 1 : i;
}

// Number of valid continuation bytes a lead byte asks for, with the lowest code point
// that such a sequence may encode; 0 for a byte that leads no sequence.
int sequenceLength(unsigned char b, char32_t& lowest) {
  if (b >= 0xC2 && b <= 0xDF) return lowest = 0x80, 2;
  if (b >= 0xE0 && b <= 0xEF) return lowest = 0x800, 3;
  if (b >= 0xF0 && b <= 0xF4) return lowest = 0x10000, 4;
  return 0;
}

// The code point of a valid sequence at s[i], or -1; n receives its length.
std::int32_t decodeSequence(std::string_view s, std::size_t i, int& n) {
  char32_t lowest = 0;
  n = sequenceLength(static_cast<unsigned char>(s[i]), lowest);
  if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) return -1;
  char32_t c = static_cast<unsigned char>(s[i]) & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return -1;
    c = c << 6 | (b & 0x3F);
  }
  if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  return static_cast<std::int32_t>(c);
}

// Greek letters in the Symbol font's order of the Latin alphabet (alpha 0 ... omega 23).
constexpr std::array<char, 24> kSymbolGreek = {'a', 'b', 'g', 'd', 'e', 'z', 'h', 'q',
                                               'i', 'k', 'l', 'm', 'n', 'x', 'o', 'p',
                                               'r', 's', 't', 'u', 'f', 'c', 'y', 'w'};

struct SymbolEntry {
  char32_t c;
  int code;
};
constexpr SymbolEntry kSymbolSigns[] = {
    {U'∀', 0x22}, {U'∃', 0x24}, {U'∋', 0x27}, {U'∗', 0x2A}, {U'−', 0x2D}, {U'≅', 0x40},
    {U'∴', 0x5C}, {U'⊥', 0x5E}, {U'∼', 0x7E}, {U'ϒ', 0xA1}, {U'′', 0xA2}, {U'≤', 0xA3},
    {U'⁄', 0xA4}, {U'∞', 0xA5}, {U'↔', 0xAB}, {U'←', 0xAC}, {U'↑', 0xAD}, {U'→', 0xAE},
    {U'↓', 0xAF}, {U'″', 0xB2}, {U'≥', 0xB3}, {U'∝', 0xB5}, {U'∂', 0xB6}, {U'•', 0xB7},
    {U'≠', 0xB9}, {U'≡', 0xBA}, {U'≈', 0xBB}, {U'…', 0xBC}, {U'ℵ', 0xC0}, {U'⊗', 0xC4},
    {U'⊕', 0xC5}, {U'∅', 0xC6}, {U'∩', 0xC7}, {U'∪', 0xC8}, {U'⊃', 0xC9}, {U'⊇', 0xCA},
    {U'⊂', 0xCC}, {U'⊆', 0xCD}, {U'∈', 0xCE}, {U'∉', 0xCF}, {U'∠', 0xD0}, {U'∇', 0xD1},
    {U'∏', 0xD5}, {U'√', 0xD6}, {U'⋅', 0xD7}, {U'¬', 0xD8}, {U'∧', 0xD9}, {U'∨', 0xDA},
    {U'⇔', 0xDB}, {U'⇐', 0xDC}, {U'⇑', 0xDD}, {U'⇒', 0xDE}, {U'⇓', 0xDF}, {U'∑', 0xE5},
    {U'∫', 0xF2}, {U'ϑ', 0x4A}, {U'ϕ', 0x6A}, {U'ϖ', 0x76}, {U'ς', 0x56}};

}  // namespace

int symbolCode(char32_t c) {
  bool capital = false;
  const int letter = greekLetter(c == U'\u2126' ? U'Ω' : c, capital);
  if (letter >= 0) {
    const char l = kSymbolGreek[static_cast<std::size_t>(letter)];
    return capital ? l - 'a' + 'A' : l;
  }
  for (const SymbolEntry& e : kSymbolSigns)
    if (e.c == c) return e.code;
  return 0;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t nextUtf8(std::string_view s, std::size_t& i) {
  int n = 1;
  std::int32_t c = static_cast<unsigned char>(s[i]);
  if (c >= 0x80) c = decodeSequence(s, i, n);
  if (c < 0) n = 1;
  i += static_cast<std::size_t>(n);
  return c < 0 ? U'?' : static_cast<char32_t>(c);
}

std::int32_t byteCharacter(int byte, int positions) {
  if (byte < kFirstExtra) return byte;
  if (byte - 31 > positions) return ' ';
  return static_cast<std::int32_t>(kRomanExtras[static_cast<std::size_t>(byte - kFirstExtra)]);
}

int decodeText(std::string_view s, bool utf8, int positions, std::int32_t* codes, int nmax) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  s = s.substr(0, end);
  int count = 0;
  for (std::size_t i = 0; i < s.size();) {
    int n = 0;
    std::int32_t c = utf8 && static_cast<unsigned char>(s[i]) >= 0x80 ? decodeSequence(s, i, n)
                                                                       : -1;
    if (c < 0) {
      c = byteCharacter(static_cast<unsigned char>(s[i]), positions);
      n = 1;
    }
    if (count < nmax) codes[count] = c;
    ++count;
    i += static_cast<std::size_t>(n);
  }
  return count;
}

StrokeGlyph strokeGlyph(std::int32_t codePoint, int familyKind) {
  if (codePoint < 32) return {1, 32};
  const char32_t c = alias(static_cast<char32_t>(codePoint));
  if (c < kFirstExtra) return {1, static_cast<int>(c)};
  const bool complex = familyKind == 3;
  const auto* at = std::find(kRomanExtras.begin(), kRomanExtras.end(), c);
  const int position = at == kRomanExtras.end()
                           ? 0
                           : kFirstExtra + static_cast<int>(at - kRomanExtras.begin());
  if (position != 0 && (complex || position < kFirstExtra + 7)) return {1, position};
  bool capital = false;
  const int letter = greekLetter(c, capital);
  if (complex) {
    if (letter >= 0 && capital && kLatinLikeCapital[static_cast<std::size_t>(letter)] != 0)
      return {1, kLatinLikeCapital[static_cast<std::size_t>(letter)]};
    return {0, 0};
  }
  if (letter >= 0) return {2, (capital ? 65 : 97) + letter};
  if (position >= kFirstMath && position < kFirstMath + kMathCount)
    return {3, kDefaultMath[static_cast<std::size_t>(position - kFirstMath)]};
  return {0, 0};
}

}  // namespace miralt::detail
