#pragma once
// Members of the state block owned by the text subsystem: the stroke-font stores and the
// text settings with the working state of the text engine.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace miralt::detail {

class FontFace;
class FontFaces;

struct AlphabetEntry {
  int indexStart = 0;  // first glyph record in the index store (from 1)
  int coordStart = 0;  // first point in the coordinate store (from 1)
  int positions = 0;   // N: character positions counted from code 32
  int xRef = 0;        // P: glyph units scaled to the character height horizontally
  int yRef = 0;        // Q: the same vertically
  float gap = 0.f;     // R: gap after a character, as a fraction of the height
};

struct FontStores {
  static constexpr int kIndexCapacity = 6000;
  static constexpr int kPointCapacity = 8500;

  std::vector<std::int16_t> index, x, y;  // addressed from 1: element i is [i - 1]
  bool allocated = false;
  std::array<AlphabetEntry, 6> alphabets{};
  int alphabetCount = 0;
  int indexFill = 0;
  int coordFill = 0;
  int kind = 0;            // 1 default family, 3 complex family
  float blankWidth = 0.f;  // glyph units
  int selected = 0;        // selected alphabet, 0 none (scales stale)
  int selIndexStart = 0;
  int selCoordStart = 0;
};

// The real fonts last resolved: for which output kind (a FontSource) and font name.
struct ResolvedFonts {
  int source = -1;  // none yet
  std::string fontName;
  const FontFace* main = nullptr;
  const FontFace* symbol = nullptr;
};

struct TextState {
  FontStores font;

  int height = 0;  // character height in plot points
  int angle = 0;   // degrees, counter-clockwise
  float sinAngle = 0.f, cosAngle = 1.f;
  float widthFactor = 1.f;
  float spacing = 0.f;
  int exponentMode = 0;
  char exponentChar = '[', indexChar = ']', resetChar = '$';
  float exponentSize = 0.8f;
  float exponentShift = 0.6f;

  std::shared_ptr<FontFaces> faces;  // real fonts, opened at their first use
  ResolvedFonts resolved;            // faces owned by `faces`

  // Text engine
  float penX = 0.f, penY = 0.f;  // start of the next character on the baseline
  int startHeight = 0;
  float sx = 0.f, sy = 0.f, gapPoints = 0.f;  // scales of the selected alphabet
  bool measuring = false;
  std::int32_t missingGlyph = 0;  // first character of the text without a glyph

  // Real text: the run being collected, its start and its font
  std::string run;
  float runX = 0.f, runY = 0.f;
  const FontFace* runFace = nullptr;
};

}  // namespace miralt::detail
