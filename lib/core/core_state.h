#pragma once
// Control, message and page members of the state block.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace miralt::detail {

struct CoreState {
  int level = 0;            // 0 not initialised, 1 page, 2 axis system, 3 3-D axis system
  int firstUse = 0;         // 1 once the first level check gave the first-use values
  int deviceCode = 0;       // output kind chosen by METAFL; 0 none
  std::string formatKeyword;  // METAFL keyword, upper case
  int screenMode = 0;       // 0 erase, 1 no erase, 2 reversed, 4 automatic
  int effectiveScreenMode = 0;

  // Messages
  int messageUnit = 0;      // 6 console, 7 standard error, 17 error file, 0 none
  int warningCount = 0;
  std::string routineName;  // name given to the last level check
  std::string messageBuffer;  // text of the current warning
  std::string errorFileName;  // the error file opened, named in the protocol
  std::FILE* errorFile = nullptr;

  // Plot-file naming
  int fileMode = 0;         // existing file: 0 new version, 1 delete, 2 stop with warning 169
  int versionLeadingZeros = 0;
  std::FILE* supportFile = nullptr;  // unit 16: support file opened by SOPNFL

  std::optional<std::tm> fixedClock;  // the moment DATTIM reports in place of the clock
};

struct PageState {
  // The page of the plot, taken from the run's page by MIRINI.
  float width = 0.f, height = 0.f;  // page size in plot coordinates
  float scale = 0.f;                // page scale factor
  int nxp = 0, nyp = 0;             // page extent
  std::string format;               // page-format keyword
  int lowerLeftOrigin = 0;
  int internalCall = 0;             // suppresses the lower-left mirroring inside CURVE
  int pageFit = 0;
  int rotated = 0;
  float originShiftX = 0.f, originShiftY = 0.f;  // page-origin shift
  float degToRad = 0.f;

  // The screen window or raster buffer of the plot in pixels, fixed by MIRINI.
  int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;

  // A y position counted from the lower edge as the page counts it, from the upper one;
  // positions beyond the range of int stay at its ends.
  int mirroredY(long long y) const {
    return static_cast<int>(std::clamp<long long>(nyp - y, INT_MIN, INT_MAX));
  }
  // A y position of a caller as the page counts it: mirrored with the origin at the lower
  // left, except within the library's own calls.
  int callerY(int y) const { return lowerLeftOrigin != 0 && internalCall != 1 ? mirroredY(y) : y; }
};

}  // namespace miralt::detail
