/*
 * Output choice made before MIRINI: METAFL maps a four-character keyword to a device code and
 * keeps the keyword, SCRMOD sets the screen colour mode, SETFIL sets the plot file name and FILMOD
 * sets what happens to an existing file. QQGFXT gives a device code's file extension. All but
 * FILMOD return at any level other than 0.
 */
#include "core/output_selection.h"

#include <iterator>
#include <string_view>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// METAFL keywords, each four characters and a separator, and their device codes.
constexpr std::string_view kFormats =
    "XWIN+XWI1+XWI2+XWI3+XWI4+XWI5+XWI6+XWI7+XWI8+XWND+CONS+"
    "MET1+MET2+MET3+MET4+MET5+MET6+MET7+MET8+MET9+GL  +"
    "GKSM+CGM +WMF +HPGL+HPA4+HPA3+HPA2+HPA1+"
    "POST+PSCL+EPS +PS  +PDF +TIFF+IMAG+VIRT+PNG +PPM +BMP +GIF +JAVA+SVG +IPE ";
// "CONS" would be code 101, which is stored as 80.
constexpr int kCodes[] = {
    72,  72,  73,  74,  75,  76,  77,  78,  79,  80,  80,  80,  80,  80,  80,  80,  80,
    80,  80,  80,  81,  201, 211, 221, 301, 402, 403, 404, 405, 501, 502, 503, 504, 511,
    601, 602, 603, 604, 605, 606, 607, 701, 801, 802};
// Each keyword takes five characters with its separator except the last, hence size + 1. The 44
// keywords span 219 characters, and the assertion ties that count to kCodes.
constexpr int kFormatCount = static_cast<int>((kFormats.size() + 1) / 5);
static_assert(kFormatCount == std::size(kCodes));

constexpr int kOpenGl = 81;

}  // namespace

void QQGFXT(int code, std::string& ext, int& n) {
  struct Extension {
    int code;
    const char* ext;
  };
  static constexpr Extension kExtensions[] = {
      {201, "met"}, {211, "cgm"}, {221, "wmf"}, {402, "hpg"}, {403, "hpg"}, {404, "hpg"},
      {405, "hpg"}, {501, "psc"}, {502, "psc"}, {503, "eps"}, {504, "ps"},  {511, "pdf"},
      {601, "tif"}, {602, "img"}, {604, "png"}, {605, "ppm"}, {606, "bmp"}, {607, "gif"},
      {701, "java"}, {801, "svg"}, {802, "ipe"}};
  // Codes with no entry, such as 603 or the screen codes, give an empty ext and n 0.
  ext.clear();
  for (const Extension& e : kExtensions)
    if (e.code == code) ext = e.ext;
  n = static_cast<int>(ext.size());
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void METAFL(std::string_view cfmt) {
  if (JQQLEV(0, 0, "METAFL") != 0) return;
  const int i = JQQIND(kFormats, kFormatCount, cfmt);
  if (i == 0) return;
  CoreState& c = state().core;
  // i is 1-based and keyword i starts at (i - 1) * 5. Example: "PDF", the 34th keyword, gives code
  // 511 and the stored keyword "PDF " with its blank.
  c.deviceCode = kCodes[i - 1];
  c.formatKeyword = std::string(kFormats.substr(static_cast<std::size_t>(i - 1) * 5, 4));
  // There are no OpenGL windows in this build: the plain screen window stands in.
  if (c.deviceCode == kOpenGl) {
    QQERROR(181, "OPENGL is not supported");
    c.deviceCode = 80;
  }
}

void SCRMOD(std::string_view cmode) {
  if (JQQLEV(0, 0, "SCRMOD") != 0) return;
  const int i = JQQIND("ERAS+NOER+REVE+NORE+AUTO", 5, cmode);
  if (i == 0) return;
  // "NORE" means normal colours, as "ERAS" does.
  state().core.screenMode = i == 4 ? 0 : i - 1;
}

void SETFIL(std::string_view cfile) {
  if (JQQLEV(0, 0, "SETFIL") != 0) return;
  DeviceState& d = state().device;
  // At most 256 characters are kept, then trimmed. The flag stops MIRINI from naming the file
  // MIRALT with the device extension.
  d.plotFileName = std::string(trimmed(cfile.substr(0, 256)));
  d.plotFileNameGiven = 1;
}

void FILMOD(std::string_view cmode) {
  // The check's result is not used, so FILMOD stores the mode at any level. The modes are 0 for a
  // new version, 1 for delete and reuse and 2 for refuse.
  JQQLEV(0, 3, "FILMOD");
  const int i = JQQIND("VERS+DELE+BREA", 3, cmode);
  if (i > 0) state().core.fileMode = i - 1;
}

}  // namespace miralt
