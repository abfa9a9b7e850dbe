// Setters of the run's page and output settings, and the page each plot takes from them.
#include "core/run_settings.h"

#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt::detail {

// Only format, size and origin mode are copied. MIRINI then calls DEFVAR, which derives nxp and
// nyp from this width and height divided by scale.
void takeRunPage() {
  PageState& p = state().page;
  const RunSettings& run = state().run;
  p.format = run.pageFormat;
  p.width = run.pageWidth;
  p.height = run.pageHeight;
  p.lowerLeftOrigin = run.lowerLeftOrigin;
}

namespace {

// Largest raster side: what every raster format can record (GIF keeps 16 bits).
constexpr int kMaxPixels = 65535;
// Largest page side: PostScript coordinates (two per plot unit) keep to five digits.
constexpr int kMaxPage = 49999;

// Page formats: the sheet in plot units less one, as the default "DA4L" is.
struct PageFormat {
  const char* keyword;
  float width, height;
};
// The order must match PAGFMT's keyword string, because PAGFMT indexes this table with JQQIND's
// 1-based result.
constexpr PageFormat kFormats[] = {
    {"DA4L", 2969.f, 2099.f}, {"DA4P", 2099.f, 2969.f}, {"DA3L", 4199.f, 2969.f},
    {"DA3P", 2969.f, 4199.f}, {"DA5L", 2099.f, 1479.f}, {"DA5P", 1479.f, 2099.f},
    {"USAL", 2793.f, 2158.f}, {"USAP", 2158.f, 2793.f}};

}  // namespace

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void PAGFMT(std::string_view ckey) {
  if (JQQLEV(0, 0, "PAGFMT") != 0) return;
  const int i = JQQIND("DA4L+DA4P+DA3L+DA3P+DA5L+DA5P+USAL+USAP", 8, ckey);
  if (i == 0) return;
  const PageFormat& f = kFormats[i - 1];
  RunSettings& run = state().run;
  run.pageFormat = f.keyword;
  run.pageWidth = f.width;
  run.pageHeight = f.height;
}

void PAGSIZ(int nw, int nh) {
  if (JQQLEV(0, 0, "PAGSIZ") != 0) return;
  // Both sides must lie in 2 to 49999. If either fails, nothing is stored, not even the "OWN"
  // format.
  if (JQQVAL(nw, 2, kMaxPage) != 0 || JQQVAL(nh, 2, kMaxPage) != 0) return;
  RunSettings& run = state().run;
  run.pageFormat = "OWN";
  run.pageWidth = static_cast<float>(nw);
  run.pageHeight = static_cast<float>(nh);
}

void PAGORG(std::string_view ckey) {
  if (JQQLEV(0, 0, "PAGORG") != 0) return;
  if (const int i = JQQIND("UPPE+LOWE", 2, ckey); i != 0) state().run.lowerLeftOrigin = i - 1;
}

void WINGEO(int nx, int ny, int nw, int nh) {
  if (JQQLEV(0, 0, "WINGEO") != 0) return;
  // nx and ny both -1 ask for size only. The position check is skipped, and mode 2 stores 0, 0 as
  // the position.
  const bool sizeOnly = nx == -1 && ny == -1;
  if (!sizeOnly && (JQQVAL(nx, 0, -1) != 0 || JQQVAL(ny, 0, -1) != 0)) return;
  if (JQQVAL(nw, 2, kMaxPixels) != 0 || JQQVAL(nh, 2, kMaxPixels) != 0) return;
  RunSettings& run = state().run;
  // While windowMode stays 0, setWindowGeometry ignores these fields and gives 853 pixels on the
  // long side.
  run.windowMode = sizeOnly ? 2 : 1;
  run.windowX = sizeOnly ? 0 : nx;
  run.windowY = sizeOnly ? 0 : ny;
  run.windowWidth = nw;
  run.windowHeight = nh;
}

void FILVER(int ndig, std::string_view csep) {
  if (JQQLEV(0, 0, "FILVER") != 0) return;
  // Base name, separator and number share eight characters.
  if (JQQVAL(ndig, 1, 6) != 0) return;
  // The index order gives style 0 for "_", 1 for "-" and 2 for none, as versionSeparatorStyle
  // expects.
  const int i = JQQIND("_   +-   +NONE", 3, csep);
  if (i == 0) return;
  state().run.versionDigits = ndig;
  state().run.versionSeparatorStyle = i - 1;
}

void PSBGND(std::string_view ckey) {
  if (JQQLEV(0, 0, "PSBGND") != 0) return;
  // BLAC stores 1 and NONE stores 2. Once set, the default 0 (black for PSCL only) cannot be
  // restored.
  if (const int i = JQQIND("BLAC+NONE", 2, ckey); i != 0) state().run.postScriptBackground = i;
}

void HPGINI(std::string_view ckey) {
  if (JQQLEV(0, 0, "HPGINI") != 0) return;
  if (const int on = JQQONF(ckey); on >= 0) state().run.plotterInitialisation = on;
}

void PIXSIZ(int nw, int nh) {
  if (JQQLEV(0, 0, "PIXSIZ") != 0) return;
  // With both sides limited to 2 to 65535, the default 0, meaning the window's size, cannot be set
  // again.
  if (JQQVAL(nw, 2, kMaxPixels) != 0 || JQQVAL(nh, 2, kMaxPixels) != 0) return;
  state().run.pixelWidth = nw;
  state().run.pixelHeight = nh;
}

void TRUCLR(std::string_view ckey) {
  if (JQQLEV(0, 0, "TRUCLR") != 0) return;
  if (const int on = JQQONF(ckey); on >= 0) state().run.trueColour = on;
}

void RASMOD(std::string_view ckey) {
  if (JQQLEV(0, 0, "RASMOD") != 0) return;
  // EXAC stores 0 and SMOO stores 1.
  if (const int i = JQQIND("EXAC+SMOO", 2, ckey); i > 0) state().run.smoothRaster = i - 1;
}

void TRNSPR(std::string_view ckey) {
  if (JQQLEV(0, 0, "TRNSPR") != 0) return;
  if (const int on = JQQONF(ckey); on >= 0) state().run.transparentPage = on;
}

}  // namespace miralt
