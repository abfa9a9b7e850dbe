/*
 * Checks the stroke-font stores that COMPLX and MIRALF fill in state().text.font. Each test
 * selects an alphabet with SALFPA, finds a code's record with glyphRecord, and reads it as a
 * length word followed by strokes, which GCONPA decodes one call at a time into runs of points
 * read through pointX and pointY. The per-alphabet start offsets, position counts and fill counts
 * must agree, so that every record of every alphabet lies inside the part of the stores that
 * alphabet loaded. A separate test reruns the Python font generator and compares its output with
 * the committed glyph tables byte for byte.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/level.h"
#include "core/state.h"
#include "miralt.h"
#include "support/scratch.h"
#include "text/stroke_font.h"
#include "text/text_engine.h"

namespace miralt {
namespace {

using detail::state;
using Point = std::pair<float, float>;
using Stroke = std::vector<Point>;

class StrokeFontTest : public testing::LibraryTest {
 protected:
  StrokeFontTest() {
    detail::giveFirstUseValues();
    // Level 1 is what initialisation leaves, and the text routines check the level. The text state
    // is reset after this, so every test starts from its first-use values.
    state().core.level = 1;
    detail::resetTextState();
  }

  // Record words and decoded strokes of one glyph of the selected alphabet.
  static std::vector<int> recordWords(int p) {
    std::vector<int> words;
    // The record's first word is its own length, counting itself, so a glyph whose first word is
    // 12 yields 12 words.
    for (int i = 0; i < detail::indexWord(p); ++i) words.push_back(detail::indexWord(p + i));
    return words;
  }
  static std::vector<Stroke> strokes(int code, int alphabet = 1) {
    detail::SALFPA(alphabet);
    const int p = detail::glyphRecord(code);
    std::vector<Stroke> out;
    // j is never advanced here: GCONPA moves it past the stroke it decodes, and the loop ends when
    // j reaches the record length.
    for (int j = 1; j < detail::indexWord(p);) {
      int first = 0, count = 0;
      float dx = 0.f, dy = 0.f;
      detail::GCONPA(p, j, 0.5f, first, count, dx, dy);
      Stroke s;
      for (int i = 0; i < count; ++i)
        s.emplace_back(detail::pointX(first + i) + dx, detail::pointY(first + i) + dy);
      out.push_back(s);
    }
    return out;
  }
  static float width(int code) {
    detail::SALFPA(1);
    const int p = detail::glyphRecord(code);
    float w = 0.f;
    // GMXCLN reads the whole record and returns the glyph's width at the current height.
    detail::GMXCLN(detail::indexWord(p), p, 0.5f, w);
    return w;
  }
  // Alphabets are numbered from 1 in every call, but they are stored from index 0.
  const detail::AlphabetEntry& alphabet(int i) { return state().text.font.alphabets[i - 1]; }
};

TEST_F(StrokeFontTest, ComplexCapitalADecodesToItsFiveStrokes) {
  COMPLX();
  detail::SALFPA(1);
  const int p = detail::glyphRecord(65);
  // The first word is the length 12. The expected strokes below are what GCONPA makes of the other
  // eleven words.
  EXPECT_EQ(recordWords(p), (std::vector<int>{12, 2, 1, 3, 3, -2, 1, 24, 2, 6, 2, 8}));
  const std::vector<Stroke> expected = {{{0, 0}, {6, 0}},
                                        {{2, 0}, {9, 21}, {16, 0}},
                                        {{12, 0}, {18, 0}},
                                        {{15, 0}, {9, 18}},
                                        {{4, 6}, {13, 6}}};
  EXPECT_EQ(strokes(65), expected);
  // h = 36: sx = 35/20, the right serif ends at 18 units.
  EXPECT_FLOAT_EQ(width(65), 31.5f);
}

TEST_F(StrokeFontTest, FamiliesCarryTheirMetrics) {
  struct Case {
    int alphabet, p, q;
    float r;
  };
  // The columns p, q and r are checked against xRef, yRef and gap. The blank width is checked
  // separately: 6 for the default family and 9 for the complex one.
  const Case defaults[] = {{1, 6, 7, 0.f}, {2, 6, 7, 0.f}, {3, 20, 21, .25f},
                           {4, 6, 7, 0.f}, {5, 20, 21, 0.f}, {6, 20, 21, .25f}};
  const Case complex[] = {{1, 20, 21, .25f}, {2, 20, 21, .25f}, {3, 20, 21, .25f},
                          {4, 20, 21, .25f}, {5, 20, 21, 0.f},  {6, 20, 21, .25f}};
  auto check = [&](const Case* cases, float blank) {
    for (int i = 0; i < 6; ++i) {
      const auto& a = alphabet(cases[i].alphabet);
      EXPECT_EQ(a.xRef, cases[i].p) << cases[i].alphabet;
      EXPECT_EQ(a.yRef, cases[i].q) << cases[i].alphabet;
      EXPECT_FLOAT_EQ(a.gap, cases[i].r) << cases[i].alphabet;
    }
    EXPECT_FLOAT_EQ(state().text.font.blankWidth, blank);
  };
  check(defaults, 6.f);
  EXPECT_EQ(alphabet(1).positions, 102);
  COMPLX();
  check(complex, 9.f);
  const int n[] = {233, 115, 96, 102, 102, 95};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(alphabet(i).positions, n[i - 1]) << i;
  // MIRALF must restore the default metrics in full, and the alphabet count stays at 6 in both
  // families.
  MIRALF();
  check(defaults, 6.f);
  EXPECT_EQ(alphabet(1).positions, 102);
  EXPECT_EQ(state().text.font.alphabetCount, 6);
}

TEST_F(StrokeFontTest, DefaultFamilyHasFixedPitchAndSevenUnitCapitals) {
  float top = 0.f;
  for (const Stroke& s : strokes('A'))
    for (const Point& pt : s) top = std::max(top, pt.second);
  EXPECT_EQ(top, 7.f);
  // Every glyph of alphabet 1 is 6 units wide: 35 points at h = 36.
  for (int code : {int{'i'}, int{'W'}, int{'.'}, 133}) EXPECT_FLOAT_EQ(width(code), 35.f) << code;
  // Alphabet 4 is alphabet 1 again; in the complex family it has records of its own.
  EXPECT_EQ(alphabet(4).indexStart, 1);
  // In the default family, alphabets 2 and 4 start at coordinate 1, on the points that alphabet 1
  // loaded.
  EXPECT_EQ(alphabet(4).coordStart, 1);
  EXPECT_EQ(alphabet(2).coordStart, 1);
  COMPLX();
  EXPECT_GT(alphabet(4).indexStart, alphabet(3).indexStart);
  EXPECT_GT(alphabet(4).coordStart, alphabet(3).coordStart);
}

TEST_F(StrokeFontTest, BlanksHaveNoRecord) {
  detail::SALFPA(1);
  // Alphabet 1 of the default family has 102 positions: the blank at 32 and codes 33 to 133. So
  // 134 is past its end, and 32 has no strokes.
  for (int code : {32, 134, 255}) EXPECT_EQ(detail::glyphRecord(code), 0) << code;
  EXPECT_NE(detail::glyphRecord(133), 0);
  COMPLX();
  detail::SALFPA(1);
  EXPECT_NE(detail::glyphRecord(255), 0);
  // With 233 positions, the last code is 233 + 31 = 264, so 265 falls outside.
  EXPECT_NE(detail::glyphRecord(264), 0);
  EXPECT_EQ(detail::glyphRecord(265), 0);
}

// Every record of every alphabet of both families stays inside its alphabet: the records
// add up to the index fill, and each stroke names points that the alphabet loaded.
TEST_F(StrokeFontTest, EveryStrokeNamesLoadedPoints) {
  for (int family = 1; family <= 2; ++family) {
    if (family == 2) COMPLX();
    const detail::FontStores& f = state().text.font;
    EXPECT_LE(f.indexFill, detail::FontStores::kIndexCapacity);
    EXPECT_LE(f.coordFill, detail::FontStores::kPointCapacity);
    for (int a = 1; a <= 6; ++a) {
      if (family == 1 && a == 4) continue;  // alphabet 1 again
      const auto& entry = alphabet(a);
      // This alphabet ends where the nearest alphabet starting above it begins, or one past the
      // fill if it is the last.
      int coordEnd = f.coordFill + 1, indexEnd = f.indexFill + 1;
      for (int b = 1; b <= 6; ++b) {
        const auto& other = alphabet(b);
        if (other.coordStart > entry.coordStart) coordEnd = std::min(coordEnd, other.coordStart);
        if (other.indexStart > entry.indexStart) indexEnd = std::min(indexEnd, other.indexStart);
      }
      if (family == 1 && a <= 2) coordEnd = alphabet(3).coordStart;  // shared by 1 and 2
      // The selection is cleared so that SALFPA(a) does not start from the alphabet selected in
      // the previous pass.
      state().text.font.selected = 0;
      detail::SALFPA(a);
      int p = entry.indexStart;
      // Records of consecutive codes lie back to back, so each code's record must begin where the
      // previous one ended.
      for (int code = 33; code <= entry.positions + 31; ++code) {
        ASSERT_EQ(detail::glyphRecord(code), p) << family << ' ' << a << ' ' << code;
        const int len = detail::indexWord(p);
        ASSERT_GE(len, 1);
        for (int j = 1; j < len;) {
          int first = 0, count = 0;
          float dx = 0.f, dy = 0.f;
          detail::GCONPA(p, j, 0.5f, first, count, dx, dy);
          // GCONPA must never move j past the end of the record it decodes.
          ASSERT_LE(j, len);
          ASSERT_GE(first, entry.coordStart);
          ASSERT_LE(first + count, coordEnd) << family << ' ' << a << ' ' << code;
        }
        p += len;
      }
      // After the last code, p must land exactly on the end bound: no gap and no overlap with the
      // next alphabet.
      EXPECT_EQ(p, indexEnd) << family << ' ' << a;
    }
  }
}

// The committed tables are what the generator makes of the font sources.
TEST(GlyphTables, GeneratorReproducesThem) {
  const std::filesystem::path source = MIRALT_SOURCE_DIR;
  const char* fonts = "/usr/share/hershey-fonts";
  // The generator's input fonts are a system package, so without them the test is skipped rather
  // than failed.
  if (!std::filesystem::exists(std::filesystem::path(fonts) / "timesr.jhf"))
    GTEST_SKIP() << "hershey-fonts-data is not installed";
  testing::ScratchDir dir;
  const std::string cmd = "python3 '" + (source / "tools/fontgen/fontgen.py").string() + "' " +
                          fonts + " generated 2>/dev/null";
  // The generator writes into the scratch directory's "generated" folder. Its stderr is discarded,
  // so only the exit status reports a failure.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source / "lib/text/glyphs")) {
    if (entry.path().extension() != ".cpp") continue;
    ++files;
    EXPECT_EQ(testing::readFile(dir.path() / "generated" / entry.path().filename()),
              testing::readFile(entry.path()))
        << entry.path().filename();
  }
  // Every committed .cpp table must have a generated twin, and exactly eight tables are expected.
  EXPECT_EQ(files, 8);
}

}  // namespace
}  // namespace miralt
