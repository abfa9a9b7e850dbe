/*
 * Writes a plot as PostScript or EPS text into the state's record buffer. start takes the scale
 * and page size from the state and writes the header and a prologue of short operators. The body
 * is then operands followed by those operators. Line drawing is buffered in path_ and flushed as u
 * and d words ending in p. The colour, width, fill, image, clip, text and finish calls first end
 * any pending path through DRWPSC. Coordinates go through toDevice into device units, which the
 * prologue's cm turns into points, and finish closes the page and, except for EPS, writes the
 * trailer.
 */
#include "device/postscript_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>

#include "core/characters.h"
#include "core/date_time.h"
#include "core/fixed_format.h"
#include "core/rounding.h"
#include "core/state.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Each operator converts its coordinate operands with cm, so the body writes device units. u
// starts a path, d extends it and p strokes it. e fills the box between two opposite corners in a
// colour of 0 to 255 components, and f sets that colour. clp clips to a box. text shows a string,
// centred when its last operand is above 0, and c shows one character centred. sec and tri fill a
// ring sector and a triangle. ReEncodeSmall with GermanVec gives a font accented letters.
constexpr std::string_view kPrologue[] = {
    "/cm {0.1417322835 mul} def /rgb {255 div} def /lc 1 string def",
    "/u  { /y exch cm def /x exch cm def newpath  x y moveto } def",
    "/d  { /y exch cm def /x exch cm def x y lineto } def",
    "/p  { stroke } def",
    "/e { /b exch rgb def /g exch rgb def",
    " /r exch rgb def /v exch cm def /w exch cm def /y exch cm def",
    " /x exch cm def gsave r g b setrgbcolor newpath x y moveto",
    " w y lineto w v lineto x v lineto closepath fill grestore } def",
    "/f { /b exch rgb def /g exch rgb def",
    " /r exch rgb def r g b setrgbcolor } def",
    "/clp {/v exch cm def /w exch cm def /y exch cm def",
    " /x exch cm def newpath x y moveto",
    " w y lineto w v lineto x v lineto closepath clip } def",
    "/text { /c1 exch def /a exch def /y exch cm def /x exch cm def",
    " /Name exch def gsave x y moveto x y translate a rotate c1 0 gt",
    " { Name stringwidth 2 div neg exch 2 div neg exch rmoveto }",
    " {} ifelse Name show grestore } def /font { /h exch def",
    " /s exch def s findfont h scalefont setfont } def",
    "/font2 { /h2 exch def /h1 exch def /s exch def s findfont",
    " [h2 0 0 h1 0 0] makefont setfont } def",
    "/c { /a exch def /y exch cm def /x exch cm def /i exch def",
    " gsave x y moveto x y translate a rotate lc 0 i put lc",
    " stringwidth 2 div neg exch 2 div neg exch rmoveto lc show",
    " grestore } def",
    "/sec { /b exch rgb def /g exch rgb def /r exch rgb def",
    " /a2 exch def /a exch def /r2 exch cm def /r1 exch cm def",
    " /y exch cm def /x exch cm def gsave r g b setrgbcolor newpath",
    " x y r1 a a2 arc x y r2 a2 a arcn closepath fill grestore } def",
    "/tri { /y3 exch cm def /x3 exch cm def /y2 exch cm def",
    " /x2 exch cm def /y1 exch cm def /x1 exch cm def",
    " gsave newpath x1 y1 moveto",
    " x2 y2 lineto x3 y3 lineto closepath fill grestore } def",
    // Font re-encoding
    "/Reencsmalldict 12 dict def",
    "/ReEncodeSmall",
    "{ Reencsmalldict begin",
    "  /NewCodesAndNames exch def",
    "  /NewFontName exch def",
    "  /BaseFontName exch def",
    "  /BaseFontDict",
    "  BaseFontName findfont def",
    "  /NewFont BaseFontDict",
    "  maxlength dict def",
    "  BaseFontDict",
    "  { exch dup /FID ne",
    "    { dup /Encoding eq",
    "      { exch dup length array copy",
    "        NewFont 3 1 roll put",
    "      }",
    "      { exch NewFont 3 1 roll put",
    "      } ifelse",
    "      }",
    "      {pop pop} ifelse",
    "    } forall",
    "    NewFont",
    "    /FontName NewFontName put",
    "    NewCodesAndNames aload pop",
    "    NewCodesAndNames",
    "    length 2 idiv",
    "    { NewFont /Encoding get",
    "    3 1 roll put  } repeat",
    "    NewFontName NewFont",
    "    definefont pop end } def",
    // Accented Latin letters and the Spanish punctuation marks
    " /GermanVec [ 8#177 /Adieresis",
    " 8#200 /Odieresis 8#201 /Udieresis 8#202 /adieresis",
    " 8#203 /odieresis 8#204 /udieresis 8#205 /germandbls",
    " 8#206 /Aring     8#207 /Oslash    8#210 /AE",
    " 8#211 /aring     8#212 /oslash    8#213 /ae",
    " 8#214 /Ntilde    8#215 /ntilde    8#216 /Ccedilla",
    " 8#217 /ccedilla  8#220 /Edieresis 8#221 /Idieresis",
    " 8#222 /edieresis 8#223 /idieresis 8#224 /Aacute",
    " 8#225 /Eacute    8#226 /Iacute    8#227 /Oacute",
    " 8#230 /Uacute    8#231 /aacute    8#232 /eacute",
    " 8#233 /iacute    8#234 /oacute    8#235 /uacute",
    " 8#236 /Agrave    8#237 /Egrave    8#240 /Igrave",
    " 8#241 /Ograve    8#242 /Ugrave    8#243 /agrave",
    " 8#244 /egrave    8#245 /igrave    8#246 /ograve",
    " 8#247 /ugrave      8#250 /Acircumflex 8#251 /Ecircumflex",
    " 8#252 /Icircumflex 8#253 /Ocircumflex 8#254 /Ucircumflex",
    " 8#255 /acircumflex 8#256 /ecircumflex 8#257 /icircumflex",
    " 8#260 /ocircumflex 8#261 /ucircumflex 8#262 /Atilde",
    " 8#263 /atilde 8#264 /Otilde 8#265 /otilde 8#266 /Yacute",
    " 8#267 /yacute 8#270 /ydieresis",
    " 8#271 /exclamdown 8#272 /questiondown ] def",
};

// The same factor as the prologue's cm, for where the header converts units itself.
constexpr float kPointsPerUnit = 0.14173229f;  // 72/508: device units of 0.05 mm to points

// An I5 field and its blank, without the field's leading blanks.
char* integerWord(char* p, int v) {
  // Unpadded, since runs of blanks would collapse anyway: -42 gives "-42 " and 99999 gives "99999
  // ".
  if (v > -10000 && v < 100000) {  // fits I5
    if (v < 0) *p++ = '-';
    p = writeDigits(p, static_cast<std::uint32_t>(v < 0 ? -v : v));
  } else {
    p = formatI(p, v, 5);  // the asterisks of a field too narrow
  }
  *p = ' ';
  // Returns just past the blank, so calls chain as in pointWords.
  return p + 1;
}

// "(I5,1X,I5,A)": a point with its operator, as the words that remain of it once its
// runs of blanks collapse ("1720 4626 d "), written at p (at most 14 characters); returns
// the end.
char* pointWords(char* p, int x, int y, char op) {
  p = integerWord(integerWord(p, x), y);
  p[0] = op;
  p[1] = ' ';
  return p + 2;
}
// The longest point: two words of at most 6 characters (5 columns or 5 asterisks plus a blank) and
// the operator with its blank, 6 + 6 + 2 = 14.
constexpr std::size_t kPointWords = 14;

// Each value as Iw followed by a blank: the operands of the prologue's operators.
void appendOperands(std::string& out, std::initializer_list<int> values, int w) {
  for (int v : values) {
    // The field is padded to w columns, and the padding is harmless between PostScript operands.
    appendI(out, v, w);
    out += ' ';
  }
}

}  // namespace

// code_ picks the variant: 503 writes EPS, 502 gets a black background by default, and 501 and 504
// erase the page.
PostScriptDevice::PostScriptDevice(int code) : code_(code) {}

// Sets colour depth 24 and a device scale of twice the page scale in the state for the rest of the
// program. It then caches the scale and page size, clears any path left over and writes the
// header, so every later call sees a fresh path.
bool PostScriptDevice::start() {
  State& st = state();
  st.device.colourDepth = 24;
  st.device.scale = st.page.scale * 2.f;
  out_ = &st.device.records;
  s_ = st.device.scale;
  nxp_ = st.page.nxp;
  nyp_ = st.page.nyp;
  path_.reset();
  writeHeader();
  return true;
}

// Portrait flips y about the page height: with s_ 2 and nyp_ 1000, (10, 100) becomes (20, 1800).
// Landscape swaps the axes without a flip, so (10, 100) becomes (200, 20) and the picture is
// written turned a quarter.
void PostScriptDevice::toDevice(float x, float y, float& dx, float& dy) const {
  if (landscape()) {
    dx = s_ * y;
    dy = s_ * x;
  } else {
    dx = s_ * x;
    dy = s_ * (static_cast<float>(nyp_) - y);
  }
}

void PostScriptDevice::writeHeader() {
  RecordBuffer& out = *out_;
  // Code 503 gets its own first line and no page count, and its Page comments come after the scale
  // line rather than before initgraphics.
  const bool eps = code_ == 503;
  float version = 0.f;
  GETVER(version);
  out.writeLine(eps ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-2.0");

  // In landscape the width is the page's y extent, because toDevice puts plot y on the device x
  // axis.
  const float a = static_cast<float>(landscape() ? nyp_ : nxp_);
  const float b = static_cast<float>(landscape() ? nxp_ : nyp_);
  std::string line = "%%BoundingBox: ";
  // The box starts at the 150, 200 unit offset that the translate below applies: 150 units give 21
  // points and 200 give 28. The far corner adds 1 so that truncation does not cut off the drawing.
  appendI(line, static_cast<int>(150.f * kPointsPerUnit), 8);
  appendI(line, static_cast<int>(200.f * kPointsPerUnit), 8);
  appendI(line, static_cast<int>((a * s_ + 150.f) * kPointsPerUnit + 1.f), 8);
  appendI(line, static_cast<int>((b * s_ + 200.f) * kPointsPerUnit + 1.f), 8);
  out.writeLine(line);

  line = "%%Creator: MIRALT ";
  appendF(line, version, 4, 1);
  line += landscape() ? " L" : " P";
  out.writeLine(line);

  std::string date, time;
  DATTIM(date, time);
  out.writeLine("%%CreationDate: " + date + ", " + time);
  // The page count is deferred to the trailer that finish writes.
  if (!eps) out.writeLine("%%Pages: (atend)");
  out.writeLine("%%EndComments");
  out.writeLine("%%BeginProlog");
  for (std::string_view l : kPrologue) out.writeLine(l);
  if (!eps) {
    out.writeLine("%%EndProlog");
    out.writeLine("%%Page: 1 1");
    out.writeLine("initgraphics");
  }
  // Moves the origin by the same 150 and 200 unit margin that the bounding box starts at, and
  // keeps a scale of 1.
  line = "  150 cm   200 cm translate ";
  appendF(line, 1.0, 10, 6);
  appendF(line, 1.0, 10, 6);
  line += " scale";
  out.writeLine(line);
  if (eps) {
    out.writeLine("%%EndProlog");
    out.writeLine("%%Page: 1 1");
  }

  // The page background: black for colour PostScript unless the colours are reversed, or
  // as the run asks.
  const int background = state().run.postScriptBackground;
  // A setting of 1 forces black, and 0 gives black only for code 502 when effectiveScreenMode is
  // not 2. Any other case with code 501 or 504 erases the page, and the rest write nothing.
  if (background == 1 ||
      (background == 0 && code_ == 502 && state().core.effectiveScreenMode != 2)) {
    // The box covers the whole sheet, swapped in landscape like the bounding box: a 1000 by 1400
    // portrait page at scale 2 gives corners 0 0 and 2000 2800.
    const float w = s_ * static_cast<float>(landscape() ? nyp_ : nxp_);
    const float h = s_ * static_cast<float>(landscape() ? nxp_ : nyp_);
    line.clear();
    appendOperands(line, {0, 0, rounded(w), rounded(h)}, 5);
    line += "0 0 0 e ";
    out.writeLine(line);
  } else if (code_ == 501 || code_ == 504) {
    out.writeLine("erasepage");
  }
  // Projecting square caps and bevel joins, set after the background so they govern all later
  // drawing.
  out.writeLine("2 setlinecap 2 setlinejoin");
}

// Converts the point to device units and hands it to DRWPSC, which buffers it in path_ rather than
// writing it at once.
void PostScriptDevice::draw(float x, float y, int pen) {
  float dx = 0.f, dy = 0.f;
  toDevice(x, y, dx, dy);
  DRWPSC(dx, dy, pen);
}

void PostScriptDevice::polyline(std::span<const float> x, std::span<const float> y,
                                bool continues) {
  // Points are rounded to whole device units because the u and d words carry integers.
  const auto map = [this](float px, float py, int& ix, int& iy) {
    float dx = 0.f, dy = 0.f;
    toDevice(px, py, dx, dy);
    ix = rounded(dx), iy = rounded(dy);
  };
  // path_.add maps each point through map and calls writePath whenever the buffered points must be
  // written out.
  path_.add(x, y, continues, map, [this] { writePath(); });
}

// Emits the buffered points as one run of words: the first with u, the rest with d, then p to
// stroke. An empty path writes nothing, and path_ itself is left to the caller to end or reuse.
void PostScriptDevice::writePath() {
  if (path_.size() == 0) return;
  // Room for a full buffer of kCapacity points at 14 characters each, plus "p ".
  char text[decltype(path_)::kCapacity * kPointWords + 2];
  char* p = text;
  for (int i = 0; i < path_.size(); ++i) p = pointWords(p, path_.x(i), path_.y(i), i == 0 ? 'u' : 'd');
  *p++ = 'p';
  *p++ = ' ';
  out_->appendPostScriptWords(std::string_view(text, static_cast<std::size_t>(p - text)));
}

// Every other operation calls this with (0, 0, 999) first, so strokes already drawn come out
// before the colour, width, fill or text that follows. In that case the point is ignored.
void PostScriptDevice::DRWPSC(float x, float y, int pen) {
  const auto write = [this] { writePath(); };
  if (pen == 2) return path_.lineTo(rounded(x), rounded(y), write);
  if (pen != 999) return path_.moveTo(rounded(x), rounded(y), write);
  // Written before end, since end drops the buffered points and keeps only the last one.
  writePath();
  path_.end();
}

// Only the RGB triple is used, each component in three columns before f. For example, (255, 0,
// 128) gives "255   0 128 f ".
void PostScriptDevice::colour(int /*value*/, int /*index*/, Rgb rgb) {
  DRWPSC(0.f, 0.f, 999);
  // Three 3-column fields with their blanks (12 characters) plus "f " fit in 16.
  char item[16];
  char* p = item;
  for (int c : {rgb.r, rgb.g, rgb.b}) {
    p = formatI(p, c, 3);
    *p++ = ' ';
  }
  *p++ = 'f';
  *p++ = ' ';
  out_->appendPostScript(std::string_view(item, static_cast<std::size_t>(p - item)));
}

void PostScriptDevice::lineWidth(int width) {
  // Thin lines are 5 units (0.25 mm) wide, converted to points like every coordinate; wide
  // lines come from the software strokes unless the output is asked to draw them.
  DRWPSC(0.f, 0.f, 999);
  // For example, width 4 with hardware widths gives max(8, 5) = 8 units, while width 1 still gives
  // 5.
  int w = 5;
  // Read back through drawsWidth(), which tells the caller whether to stroke wide lines in
  // software.
  drawsWidth_ = state().line.hardwareWidth == 1;
  if (drawsWidth_) w = std::max(2 * width, 5);
  std::string item;
  appendF(item, w, 8, 2);
  item += " cm setlinewidth ";
  out_->appendPostScript(item);
}

bool PostScriptDevice::fillBox(int x, int y, int w, int h, int /*value*/, Rgb rgb) {
  // Lines drawn before the box stay beneath it.
  DRWPSC(0.f, 0.f, 999);
  float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
  // e takes opposite corners in any order, so neither the flip nor the swap needs the corners
  // reordered.
  toDevice(static_cast<float>(x), static_cast<float>(y), x1, y1);
  toDevice(static_cast<float>(x + w), static_cast<float>(y + h), x2, y2);
  std::string item;
  appendOperands(item, {rounded(x1), rounded(y1), rounded(x2), rounded(y2)}, 5);
  appendOperands(item, {rgb.r, rgb.g, rgb.b}, 3);
  item += "e ";
  out_->appendPostScript(item);
  return true;
}

// Outlines the points with u and d and fills them with eofill, the even-odd rule, without a
// stroke. With n of 0 only "eofill " is written.
bool PostScriptDevice::fillPolygon(const float* x, const float* y, int n) {
  DRWPSC(0.f, 0.f, 999);
  for (int i = 0; i < n; ++i) {
    float dx = 0.f, dy = 0.f;
    toDevice(x[i], y[i], dx, dy);
    char item[kPointWords];
    const char* end = pointWords(item, rounded(dx), rounded(dy), i == 0 ? 'u' : 'd');
    out_->appendPostScriptWords(std::string_view(item, static_cast<std::size_t>(end - item)));
  }
  out_->appendPostScript("eofill ");
  return true;
}

// Writes w by h pixels of 3 bytes each as a level 2 image dictionary, scaled into the width by
// height rectangle at (x, y), with the pixel data inline as hex.
void PostScriptDevice::image(const std::uint8_t* rgb, int w, int h, float x, float y,
                             float width, float height, bool maskWhite) {
  DRWPSC(0.f, 0.f, 999);
  RecordBuffer& out = *out_;
  constexpr double kImagePointsPerUnit = 0.1417322;
  // k turns plot units straight into points, since the image is placed with translate and scale
  // rather than through cm.
  const double k = s_ * kImagePointsPerUnit;
  // A landscape page is turned: plot x runs up the sheet, plot y to the right.
  const bool rotated = landscape();
  // The lower left corner of the image is the translate point. In portrait its y is nyp_ - y -
  // height: with nyp_ 1000, y 100 and height 200, that is 700 plot units. In landscape it is the
  // swapped point (y + height, x), followed by a 90 degree rotation.
  const double tx = rotated ? (y + height) * k : x * k;
  const double ty = rotated ? x * k : (nyp_ - y - height) * k;

  std::string item;
  out.appendPostScript("/DeviceRGB setcolorspace ");
  item = "gsave ";
  appendF(item, tx, 10, 3);
  item += ' ';
  appendF(item, ty, 10, 3);
  item += " translate ";
  out.appendPostScript(item);
  if (rotated) out.appendPostScript("90 rotate ");
  item.clear();
  appendF(item, width * k, 10, 3);
  item += ' ';
  appendF(item, height * k, 10, 3);
  item += " scale ";
  out.appendPostScript(item);
  out.appendPostScript("<< ");
  // ImageType 4 with a white MaskColor leaves pure white pixels unpainted, so what lies beneath
  // shows through.
  if (maskWhite) {
    out.appendPostScript("/ImageType 4 ");
    out.appendPostScript("/MaskColor [255 255 255] ");
  } else {
    out.appendPostScript("/ImageType 1 ");
  }
  item = "/Width ";
  appendI(item, w, 8);
  out.appendPostScript(item);
  item = "/Height ";
  appendI(item, h, 8);
  out.appendPostScript(item);
  out.appendPostScript("/BitsPerComponent 8 ");
  out.appendPostScript("/Decode [0 1 0 1 0 1] ");
  // The matrix [w 0 0 -h 0 h] maps the unit square so that the first row of data is the top of the
  // picture.
  item = "/ImageMatrix [";
  appendI(item, w, 8);
  item += " 0 0 ";
  appendI(item, -h, 8);
  item += " 0 ";
  appendI(item, h, 8);
  item += "] ";
  out.appendPostScript(item);
  // The data follows the image operator in the file itself and ends at the ">" written below.
  out.appendPostScript("/DataSource currentfile /ASCIIHexDecode filter ");
  out.appendPostScript(">> image ");
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Every byte becomes two uppercase hex digits, high nibble first. The count is taken in size_t
  // as w * h * 3.
  const std::size_t n = static_cast<std::size_t>(w) * h * 3;
  for (std::size_t i = 0; i < n; ++i) {
    const char pair[2] = {kDigits[rgb[i] >> 4], kDigits[rgb[i] & 15]};
    out.appendPostScript(std::string_view(pair, 2));
  }
  // The ">" ends the hex data, and grestore undoes the translate, rotate and scale.
  out.appendPostScript("> grestore ");
}

void PostScriptDevice::clip(int x1, int y1, int x2, int y2, bool on) {
  // The pending path is finished with its end kept, so a draw after the clip continues it.
  DRWPSC(0.f, 0.f, 999);
  // initclip comes first, so each clip replaces the last one instead of nesting inside it, and
  // turning it off just lifts it.
  out_->appendPostScript("initclip ");
  if (!on) return;
  float dx1 = 0.f, dy1 = 0.f, dx2 = 0.f, dy2 = 0.f;
  toDevice(static_cast<float>(x1), static_cast<float>(y1), dx1, dy1);
  toDevice(static_cast<float>(x2), static_cast<float>(y2), dx2, dy2);
  std::string item;
  appendOperands(item, {rounded(dx1), rounded(dy1), rounded(dx2), rounded(dy2)}, 5);
  item += "clp ";
  out_->appendPostScript(item);
}

// Finds the cell's centre by going half the advance along the text direction and centreOffset
// across it. It then writes the code, centre and angle for c, which centres the glyph there. For
// example, angle 0, width 20 and offset 5 at (100, 100) give the centre (110, 105) before
// toDevice.
void PostScriptDevice::PSCHAR(int code, float x, float y, float width, float angle,
                              float centreOffset) {
  const float rad = angle * static_cast<float>(std::numbers::pi / 180.0);
  const float c = std::cos(rad), s = std::sin(rad);
  const float cx = x + 0.5f * width * c + centreOffset * s;
  const float cy = y - 0.5f * width * s + centreOffset * c;
  float dx = 0.f, dy = 0.f;
  toDevice(cx, cy, dx, dy);
  std::string item;
  // Landscape adds 90 degrees to match the page that toDevice turns.
  const float turned = landscape() ? angle + 90.f : angle;
  appendOperands(item, {code, rounded(dx), rounded(dy), rounded(turned)}, 5);
  item += "c ";
  out_->appendPostScript(item);
}

// fonts_ holds each name once, so a font's definition is written before its first text and never
// again. The Symbol font is recorded but not re-encoded.
void PostScriptDevice::defineFont(const TextFont& font) {
  for (const std::string& name : fonts_)
    if (name == font.postscript) return;
  fonts_.push_back(font.postscript);
  if (font.symbol) return;  // the Symbol font keeps its own encoding
  // Latin-1, with the ASCII hyphen, quote and grave that the standard vector lacks.
  std::string item = "/" + font.postscript + "-Latin1 /" + font.postscript +
                     " findfont dup length dict begin { 1 index /FID ne { def } { pop pop }"
                     " ifelse } forall /Encoding ISOLatin1Encoding dup length array copy"
                     " dup 45 /hyphen put dup 39 /quotesingle put dup 96 /grave put def"
                     " currentdict end definefont pop ";
  out_->appendPostScript(item);
}

bool PostScriptDevice::text(const TextRun& run) {
  float x = 0.f, y = 0.f, tx = 0.f, ty = 0.f;
  toDevice(run.x, run.y, x, y);
  // A start far off the sheet does not fit the 5-column fields, and a font scaled to 0
  // (as written, 2 decimals) makes readers refuse the file: such runs are stroked, and
  // their strokes are clipped.
  const auto fits = [](float v) { return std::isfinite(v) && v > -9999.f && v < 99999.f; };
  // The size in points: for example, scale 2 and size 100 give 200 * 0.1417, about 28.35.
  const float points = s_ * run.size * kPointsPerUnit;
  // The check comes before DRWPSC and defineFont, so a refused run leaves the output untouched.
  if (!fits(x) || !fits(y) || !(points >= 0.01f && points < 99999.f)) return false;
  DRWPSC(0.f, 0.f, 999);
  defineFont(*run.font);
  const float rad = run.angle * std::numbers::pi_v<float> / 180.f;
  // The angle comes from mapping a point 100 units along the text, so the flip and swap of
  // toDevice are folded into turn. In portrait 30 stays 30, and in landscape 30 becomes 120.
  toDevice(run.x + 100.f * std::cos(rad), run.y - 100.f * std::sin(rad), tx, ty);
  const float turn = std::atan2(ty - y, tx - x) * 180.f / std::numbers::pi_v<float>;
  // The Symbol font is used under its own name, and any other font through the -Latin1 copy that
  // defineFont made.
  std::string item = "/" + run.font->postscript + (run.font->symbol ? " " : "-Latin1 ");
  appendFStripped(item, points, 12, 2);
  item += " font (";
  // One word: blanks and every byte beyond ASCII as octal escapes.
  for (std::size_t i = 0; i < run.utf8.size();) {
    const char32_t c = nextUtf8(run.utf8, i);
    // Other fonts keep printable Latin-1 code points as their value and turn the rest into 0x80.
    // The Symbol font goes through symbolCode.
    int code = run.font->symbol ? symbolCode(c) : (latin1Printable(c) ? static_cast<int>(c) : 0x80);
    if (code == 0) code = 0x80;  // .notdef
    // Printable ASCII other than the string delimiters and the backslash goes in as is. Anything
    // else, blanks included, becomes a three-digit octal escape, so code 233 becomes \351 and a
    // blank \040.
    if (code > 32 && code < 127 && code != '(' && code != ')' && code != '\\') {
      item += static_cast<char>(code);
    } else {
      item += '\\';
      for (int shift : {6, 3, 0}) item += static_cast<char>('0' + (code >> shift & 7));
    }
  }
  item += ") ";
  appendOperands(item, {rounded(x), rounded(y)}, 5);
  appendFStripped(item, turn, 12, 2);
  // The 0 tells text not to centre, so the string starts at (x, y).
  item += " 0 text ";
  out_->appendPostScript(item);
  return true;
}

// Ends the pending path and shows the page. For every code but 503 it then writes the trailer
// promised by the header's "(atend)", each comment on its own line. Finally it closes the buffer
// and returns the result as the ending.
Ending PostScriptDevice::finish() {
  RecordBuffer& out = *out_;
  DRWPSC(0.f, 0.f, 999);
  out.appendPostScript("gsave showpage grestore ");
  if (code_ != 503) {
    // Document structure comments count only at the start of a line.
    out.flushPostScript();
    out.appendPostScript("%%Trailer ");
    out.flushPostScript();
    std::string pages = "%%Pages: ";
    appendI(pages, 1, 8);  // the writer puts everything on one page
    pages += ' ';
    out.appendPostScript(pages);
    out.flushPostScript();
    out.appendPostScript("%%EOF ");
  }
  return Ending::ofFile(out.close(true));
}

}  // namespace miralt::detail
